/*
 * Shows a won level in two steps. `Prepare` picks the view, characters and buttons from the
 * level's options and stores the score; the next `Update` takes that score, shows it, records it
 * for the selected profile, ranks it on the leaderboard and unlocks the next episode. After that
 * `Update` only follows the focus, so that a gamepad can return to the leaderboard entry it came
 * from. `m_options` and `m_leaderboard` are set at the start of `Prepare`, and the later steps
 * rely on them.
 */
#include "hud/results/PostGameCompletePopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/runtime/RoutineRunner.h"
#include "hud/HudTools.h"
#include "hud/results/PostGameCompleteViews.h"
#include "hud/tutorials/MirrorWorldsUnlockedPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/OutputEvents.h"
#include "model/level/LevelData.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "server/analytics/AnalyticsController.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameCompletePopup);

LeaderboardPopup::Entries PostGameCompletePopup::UpdateHighScores(
    LeaderboardPopup::Entries highScores, const PlayerProfilePtr& player, int score)
{
    // Profiles are matched by `OriginalName`. A player who is already listed keeps the listed
    // score; `score` counts only for one who is added here.
    const auto isPlayer = [&](const auto& entry) { return entry.m_profile->OriginalName == player->OriginalName; };
    if (std::ranges::none_of(highScores, isPlayer)) {
        highScores.push_back({player, score});
    }
    // Equal scores keep their order, so an added player lands below those who tie with them: 300
    // and 500 listed, plus a new 500, gives the listed 500, the new 500, then 300.
    std::ranges::stable_sort(highScores, std::greater(), &LeaderboardEntryInfo::m_score);
    return highScores;
}

void PostGameCompletePopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("m_scoreText", m_scoreText);
    fields.Add("m_newHighScoreLabel", m_newHighScoreLabel);
    fields.Add("m_scoreLabel", m_scoreLabel);
    fields.Add("m_postGameCompleteButtons", m_postGameCompleteButtons);
    fields.Add("m_leaderboardVisualState", m_leaderboardVisualState);
    fields.Add("m_nextButton", m_nextButton);
    fields.Add("m_menuButton", m_menuButton);
    fields.Add("m_defaultView", m_defaultView);
    fields.Add("m_goldenEggView", m_goldenEggView);
    fields.Add("m_varnAnimation", m_varnAnimation);
    fields.Add("m_zeskAnimation", m_zeskAnimation);
    fields.Add("m_roskAnimation", m_roskAnimation);
    fields.Add("m_defaultBgAnimation", m_defaultBgAnimation);
    fields.Add("m_spaceBgAnimation", m_spaceBgAnimation);
    fields.Add("m_roskBgAnimation", m_roskBgAnimation);
    fields.Add("m_normalNextGraphics", m_normalNextGraphics);
    fields.Add("m_vortexButtonGraphics", m_vortexButtonGraphics);
}

void PostGameCompletePopup::Prepare(const OutputGameFinished& output)
{
    // Comes first because `ShowCharacters` and both prepare methods read the options from the
    // member.
    m_options = output.model->Options();
    SetButtonsState(false);
    PopupHost::Show<CoinsPopup>();
    m_leaderboard = PopupHost::GetOrShow<LeaderboardPopup>();
    BeginResult();
    ShowCharacters();
    AnalyticsController::SetFreshFlowEnded();
    m_pendingScore = output.finalScore;

    // An eggsteroid level takes the default view even when it also counts as a golden egg's level.
    const bool isGoldenEgg = m_options->IsGoldenEggsLevel() && !m_options->IsEggsteroidLevel();
    SetShown(m_defaultView, !isGoldenEgg);
    SetShown(m_goldenEggView, isGoldenEgg);
    isGoldenEgg ? PrepareGoldenEggComplete(output) : PrepareDefaultComplete(output);
}

void PostGameCompletePopup::ShowCharacters()
{
    const bool inSpace = m_options->IsSpaceLevel || m_options->IsEggsteroidLevel();
    const bool atHome = !inSpace && !m_options->IsRoskLevel;
    m_zeskAnimation->SetActive(inSpace);
    m_spaceBgAnimation->SetActive(inSpace);
    m_varnAnimation->SetActive(atHome);
    m_defaultBgAnimation->SetActive(atHome);
    m_roskAnimation->SetActive(m_options->IsRoskLevel);
    m_roskBgAnimation->SetActive(m_options->IsRoskLevel);
    if (inSpace) {
        // The check waits a frame, so the unlock popup does not open while this one is still being
        // prepared.
        RoutineRunner::DoNextFrame(this, [] {
            if (MirrorWorldsUnlockedPopup::CanShow()) {
                PopupHost::Show<MirrorWorldsUnlockedPopup>();
            }
        });
    }
}

void PostGameCompletePopup::PrepareDefaultComplete(const OutputGameFinished& output)
{
    const GameModelTarnwick& model = *output.model;
    const LevelData& level = *m_options->LevelData;
    // The second level is the star count of the old high score. Coins are paid from there up to
    // the new count, so stars won earlier pay nothing again.
    m_defaultView->SetStarsAndCoins(model.ScoreLevel(), model.GetScoreLevel(output.highScore), false);
    // A bronze score of 0 means that none is set. The bar then starts at the worth of the original
    // goals, for example three times `PigSquashed` for three goals.
    const int bronze = level.ScoreBronze() != 0 ? level.ScoreBronze() : model.OriginalGoalCount() * Score::PigSquashed;
    m_defaultView->SetProgressBarValues(bronze, level.ScoreSilver(), level.ScoreGold(), output.finalScore);

    const bool leadsBack = m_options->IsEggsteroidLevel();
    m_normalNextGraphics->SetActive(!leadsBack);
    m_vortexButtonGraphics->SetActive(leadsBack);
    // On an eggsteroid level the transition flag alone decides whether the button shows;
    // `DisableNextLevelButton` is asked only on other levels.
    SetShown(m_nextButton,
        leadsBack ? BirdIslandController::Instance()->EggsteroidTransitionFromGameplay
                  : !m_options->DisableNextLevelButton);
}

void PostGameCompletePopup::PrepareGoldenEggComplete(const OutputGameFinished& output)
{
    m_goldenEggView->SetStarsAndCoins(output.model->ScoreLevel(), output.model->GetScoreLevel(output.highScore));
    // With this button hidden, `GetActiveButton` falls back to the menu button.
    SetShown(m_nextButton, false);
}

void PostGameCompletePopup::Update()
{
    // The exchange empties the member, so each `Prepare` leads to one `DoSetScore`. The test is
    // for presence and not for value: a score of 0 is still shown and recorded.
    if (const std::optional<int> score = std::exchange(m_pendingScore, std::nullopt)) {
        DoSetScore(*score);
    }
    RememberWayIntoLeaderboard();
}

void PostGameCompletePopup::DoSetScore(int score)
{
    m_scoreText->SetCurrentScore(score);
    const Ref<VuzController> cloud = VuzController::Instance();
    const std::string levelName = m_options->MinimalLevelName();
    // The top score must be read before `AddScore` below, so that this result is compared with
    // earlier ones. It covers all listed profiles, not just the selected one, and a tie is no high
    // score.
    ShowHighscore(LevelLeaderboardManager::GetLevelTopScore(levelName, cloud->ListedProfiles()) < score);
    if (const PlayerProfilePtr player = cloud->SelectedProfile()) {
        LevelLeaderboardManager::AddScore(player->OriginalName, levelName, score);
        ShowLeaderboard(levelName, player, score);
    }
    // Runs without a selected profile too; only the recording and the leaderboard depend on one.
    UnlockNextEpisode(*m_options);
}

void PostGameCompletePopup::ShowHighscore(bool visible)
{
    m_newHighScoreLabel->SetActive(visible);
    m_scoreLabel->SetActive(!visible);
    if (visible) {
        AudioWrapper::Instance()->PostEvent("UI/LevelScores/Space/HighScore");
    }
}

void PostGameCompletePopup::ShowLeaderboard(const std::string& levelName, const PlayerProfilePtr& player, int score)
{
    using VisualState = LeaderboardPopup::DefaultVisualState;
    const PlayerProfiles& profiles = VuzController::Instance()->ListedProfiles();
    // Adds the player if the listed profiles lack them, so the list has at least one entry and
    // `front()` below is valid.
    const auto entries
        = UpdateHighScores(LevelLeaderboardManager::GetLevelHighscore(levelName, profiles), player, score);
    m_leaderboard->InitEntries(entries);
    m_leaderboard->SetControllerNavigationType(LeaderboardPopup::ControllerNavigationType::PostGameComplete);
    const bool leads = entries.front().m_profile->OriginalName == player->OriginalName;
    // `OpenOnHighScore` is applied only when the player is first; otherwise the leaderboard keeps
    // the state it has. Any other state is applied whatever the rank.
    if (m_leaderboardVisualState != VisualState::OpenOnHighScore || leads) {
        m_leaderboard->SetVisualState(m_leaderboardVisualState);
    }
    // The two links mirror each other, so moving right and then left comes back to the same
    // button. They depend on which buttons are active now, since `RightMostButton` passes over
    // hidden ones.
    UIExtensions::SetRightNavigation(RightMostButton(), m_leaderboard->ShowHideArrowButton());
    UIExtensions::SetLeftNavigation(m_leaderboard->ShowHideArrowButton(), RightMostButton());
}

void PostGameCompletePopup::RememberWayIntoLeaderboard()
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    // A frame without a selection leaves `m_lastSelected` alone, so a short gap in the focus does
    // not lose where it came from.
    if (!selected || !m_leaderboard) {
        return;
    }
    // While the focus rests, previous and current are the same object. The condition below
    // therefore holds only in the frame in which the focus arrives at the next button from inside
    // the leaderboard, and moving right then leads back to the button it left.
    const Ref<GameObject> previous = std::exchange(m_lastSelected, selected);
    if (selected == m_nextButton->GetGameObject() && previous && previous->GetComponentInParent<LeaderboardPopup>()) {
        UIExtensions::SetRightNavigation(m_nextButton, previous->GetComponent<Button>());
    }
}

Ref<GameObject> PostGameCompletePopup::GetActiveButton() const
{
    return (m_nextButton->GetGameObject()->ActiveSelf() ? m_nextButton : m_menuButton)->GetGameObject();
}

Ref<Button> PostGameCompletePopup::RightMostButton() const
{
    // The last active button wins, because the list runs from left to right. The result is null
    // when none is active.
    Ref<Button> last;
    for (const Ref<ButtonBase>& button : m_postGameCompleteButtons) {
        last = button->GetGameObject()->ActiveSelf() ? button->GetButton() : last;
    }
    return last;
}

} // namespace tarnwick
