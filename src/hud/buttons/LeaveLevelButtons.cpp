/*
 * Decides where the player goes on leaving a level: on to the next one, back to its start, or out
 * to a menu or lobby. The next button chooses by game mode and works with zero-based level
 * indexes, while level numbers count from one. Starting a following level quits the current one,
 * waits for the player's earlier score, sets up the options and then loads the game scene behind
 * any cut scene. The menu button asks first if leaving would cost a daily challenge streak.
 */
#include "hud/buttons/LeaveLevelButtons.h"

#include "cloud/VuzController.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/events/EventController.h"
#include "features/events/WeeklyChallengeController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "hud/HudTools.h"
#include "hud/menu/MenuStateController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

namespace {

constexpr float LobbyDelay = 0.1f;
/// The first half of this episode ends at the level grid, which announces the second.
constexpr int TwoPartEpisode = 33;
constexpr int LevelsInFirstPart = 20;
/// The winter event's challenge levels of one week.
constexpr int ChallengeLevelsPerWeek = Quests::WeeklyChallengeController::LevelsPerWeek;

/// Whether the event level at this place of its episode is the last of its week.
bool ClosesEventWeek(int levelIndex)
{
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    const int levelsPerWeek
        = EventController::IsEggHuntEventEpisode(episodeId) ? EventController::LevelsPerWeek : ChallengeLevelsPerWeek;
    // The index counts from zero, hence the added one. If a week had 5 levels, indexes 4 and 9
    // would give 5 and 10 and close their weeks, while index 5 would open the second.
    return (levelIndex + 1) % levelsPerWeek == 0;
}

void ReturnToLobby(SceneTag lobby)
{
    GameController::Instance()->QuitGame(false, false);
    // The callback holds just the scene tag, so it needs nothing from the level or the button when
    // it runs after the delay.
    RoutineRunner::DoAfterRealtimeDelay(LobbyDelay, [lobby] { SceneChanger::LoadSceneAfterSync(lobby, false); });
}

void LoadLevelAfterItsCutScene(int levelNumber)
{
    const std::string story = LevelCutScenePopup::NameForLevel(levelNumber);
    // Whether the story exists is asked before it plays, and the answer travels with the callback
    // as a plain flag.
    LevelCutScenePopup::PlayThen(story, [withBlocker = LevelCutScenePopup::Exists(story)] {
        SceneChanger::LoadSceneAfterSync(SceneTag::Game, withBlocker);
    });
}

// The index must lie below the number of current levels, because the entry is fetched without a
// check; the callers test this first.
Task<> StartEpisodeLevel(int index)
{
    const Ref<GameController> controller = GameController::Instance();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    GameController::SetLastPlayedLevelNumber(index + 1);
    controller->QuitGame(false, false);

    // A copy that lives as long as this coroutine, so the level stays readable after the wait for
    // the score even if the island's list changes meanwhile.
    const auto entry = *std::next(island->CurrentLevels().begin(), index);
    // A challenge's levels are known by their paths, and their scores by their names.
    const std::string file = entry.first.substr(entry.first.find_last_of('/') + 1);
    // Cuts at the first dot: "week2/Pig-07.json" becomes "Pig-07.json" and then "Pig-07". A path
    // without a slash stays whole, because the failed search plus one wraps round to position 0.
    const std::string name = file.substr(0, file.find('.'));
    const std::optional<PlayerLevelScore> previousScore = co_await island->FetchPlayerLevelScore(name);

    const LevelResource& level = entry.second;
    // The setup points into previousScore, which lives in this coroutine, so that pointer must not
    // be used after the coroutine ends. Null means no earlier score.
    LevelSetup setup{island->EpisodeID(), name, level.LevelTheme(), island->EpisodeWorld(), index,
        previousScore ? &*previousScore : nullptr};
    const Ref<SpaceHogController> spaceHog = SpaceHogController::Find();
    if (controller->GameMode() == GameMode::SpaceHog && spaceHog && spaceHog->IsZapModeActive(index + 1)) {
        setup.scoreMultiplier = SpaceHogController::ZappedScoreMultiplier;
    }
    // The old level has already been quit by now, so a missing level file or a failed setup needs
    // somewhere to go: the island scene.
    if (level.LevelJSON() && controller->SetupOptions(setup, *level.LevelJSON())) {
        LoadLevelAfterItsCutScene(index + 1);
    } else {
        SceneChanger::LoadSceneAfterSync(SceneTag::BirdIsland, false);
    }
}

void PlayNextInEpisode(int next)
{
    Log::Info("On to the episode's level {}", next + 1);
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // Index 20 is the twenty-first level, so this holds when the twentieth has just been left. It
    // is tested before the level count, so the announcement takes precedence over loading the next
    // level until the profile records it as shown.
    if (island->EpisodeID() == TwoPartEpisode && next == LevelsInFirstPart
        && !VuzController::Instance()->SelectedProfile()->BeakImpact2UnlockPopupShown) {
        GameController::Instance()->OnGoBackToMenuSelected(true);
    } else if (next < std::ssize(island->CurrentLevels())) {
        // Past the last level the player goes to the island if the episode has bonus levels,
        // otherwise to the lobby of the current world.
        StartEpisodeLevel(next);
    } else if (EpisodeMilestonesController::Instance()->HasBonusLevels(island->EpisodeID())) {
        ReturnToLobby(SceneTag::BirdIsland);
    } else {
        ReturnToLobby(SceneChanger::GetLobbyTag(EpisodeController::Instance()->GetCurrentWorld()));
    }
}

bool WouldEndStreak()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    const bool hasWon = model && model->LastGameEndReason() == GameEndReason::GoalsCompleted;
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    const Ref<DailyChallengeController> dailyChallenge = DailyChallengeController::Find();
    const bool wasLastOfDay = hasWon && options && dailyChallenge
        && options->LevelIndex + 1 >= std::ssize(dailyChallenge->GetCurrentLevels());
    // Leaving counts as a break when the level was won or the game menu is open, unless the day's
    // last level has just been won. Of five levels, a win at index 3 warns, since 4 is below 5; a
    // win at index 4 does not. A loss with the menu closed does not warn either.
    return GameController::IsDailyChallenge() && !wasLastOfDay && (MenuStateController::IsGameMenuVisible() || hasWon);
}

} // namespace

REGISTER_COMPONENT(PlayNextLevelButton);
REGISTER_COMPONENT(ReplayButton);
REGISTER_COMPONENT(MenuButton);

void PlayNextLevelButton::OnClick()
{
    // Without options an earlier click has left the level.
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    if (SceneChangeTransition::InTransition() || !options) {
        return;
    }
    ButtonBase::OnClick();
    const Ref<GameController> controller = GameController::Instance();
    switch (controller->GameMode()) {
    case GameMode::GoldenEggs:
        // No next level is chosen here: the island controller takes over after the quit, and
        // OnNextButtonClicked is not raised.
        controller->QuitGame(false, false);
        BirdIslandController::Instance()->GetBackToEggsteroidUnlockLevel();
        return;
    case GameMode::DailyChallenge:
    case GameMode::SpaceHog:
        OnNextButtonClicked.Raise();
        if (options->LevelIndex + 1 < std::ssize(BirdIslandController::Instance()->CurrentLevels())) {
            StartEpisodeLevel(options->LevelIndex + 1);
            return;
        }
        return ReturnToLobby(SceneTag::DailyChallengeLobby);
    case GameMode::Event:
        OnNextButtonClicked.Raise();
        // An event stops at the end of its week even when the episode has more levels, and the
        // player returns to the event lobby.
        if (!ClosesEventWeek(options->LevelIndex)
            && options->LevelIndex + 1 < std::ssize(BirdIslandController::Instance()->CurrentLevels())) {
            StartEpisodeLevel(options->LevelIndex + 1);
            return;
        }
        return ReturnToLobby(SceneTag::EventAreaLobby);
    case GameMode::BirdIsland:
    case GameMode::VudiriRidoz:
        OnNextButtonClicked.Raise();
        return PlayNextInEpisode(options->LevelIndex + 1);
    case GameMode::Core:
    case GameMode::Random:
        return controller->QuitGame(true, false);
    }
}

void LeaveLevelButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_IsSyncOn", m_IsSyncOn);
}

void ReplayButton::OnClick()
{
    ButtonBase::OnClick();
    // The daily level's result asks first, through its own buttons.
    if (PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>()) {
        return;
    }
    GameController::Instance()->RestartGame(m_IsSyncOn);
}

void MenuButton::OnClick()
{
    ButtonBase::OnClick();
    if (PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>()) {
        return;
    }
    // Copies the flag instead of capturing the button, so the dialog can call this later without
    // depending on the button.
    const auto leave = [sync = m_IsSyncOn] { GameController::Instance()->OnGoBackToMenuSelected(sync); };
    if (WouldEndStreak()) {
        PopupHost::Show<MessageDialogPopup>(
            MessageDialogPopup::MessageDialogContent{.TitleLocalizationKey = "PLAYER_PROFILE_WARNING",
                .MessageLocalizationKey = "BIRD_TOSS_STREAK_END",
                .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
                .RButtonCallback = leave,
                .ShowClose = true});
    } else {
        leave();
    }
    // Runs in both cases, so with a warning open the flag is cleared before the player has
    // answered.
    BirdIslandController::Instance()->EggsteroidTransitionFromGameplay = false;
}

} // namespace tarnwick
