/*
 * Decides which achievements a player has earned and reports those the server didn't have yet.
 * They are found in two ways: LevelCompleted looks at the level just finished, while
 * CheckForUnreportedAchievements goes through the saved scores after a game update and hands its
 * finds to RecordMissing, which strikes out the completed ones. Both end in ReportAchievement,
 * which saves first and tells the platform's game service and the player once the server calls the
 * achievement new. The three-star check and the pass over the saved scores also depend on
 * m_levelsPerEpisode, which is filled by a request made in Awake.
 */
#include "features/events/AchievementsController.h"

#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/PostGamePopup.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/services/Services.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(AchievementsController);

namespace {

using Achievement = AchievementsController::GameCenterAchievements;

/// Real seconds between an update of the game and its check.
constexpr float VersionCheckDelay = 3.0f;

// The position in this list is the numeric value of the enum entry, so the two must keep the same
// order and an id can't be inserted in one alone. The list is built on first use and then stays,
// which lets AchievementsIds return references into it.
const std::vector<std::string>& Identifiers()
{
    static const std::vector<std::string> ids = {"ach_sharpshooter_vistralFTUX", "ach_popper", "ach_royalty",
        "ach_hero", "ach_diver", "ach_hotpursuit", "ach_whenbirdsfly", "ach_partycrashers", "ach_baconbeach",
        "ach_bamboomforest", "ach_wrecks_thecity", "ach_pigsinabanquet", "ach_dezadozor", "ach_offthemenu",
        "ach_piehard", "ach_vossenpiggies", "ach_midsummermayham", "ach_moonfestival", "ach_vididezo", "ach_vididezo2",
        "ach_piehard2", "ach_theswineanddinetour", "ach_starmaster1", "ach_starmaster2", "ach_starmaster3",
        "ach_starmaster4", "ach_starmaster5", "ach_starmaster6", "ach_starmaster7", "ach_starmaster8",
        "ach_starmaster9", "ach_starmaster10", "ach_starmaster11", "ach_starmaster12", "ach_starmaster13",
        "ach_starmaster14", "ach_starmaster15", "ach_starmaster16", "ach_starmaster17"};
    return ids;
}

/// The episodes whose every level at three stars earns an achievement, from `HotPursuitEpisodeCompletedThreeStars` on.
constexpr int ThreeStarEpisodes[] = {1, 2, 3, 4, 5, 6, 7, 17, 11, 12, 13, 16, 19, 20, 21, 22, 24};

/// Frames after the dialog's close, past those in which the popup below takes back the focus.
constexpr int RefocusFrames = 3;

/// The reminder on the screen, if any: achievements that come in together, as after an update, share it.
EngineLocal<Ref<MessageDialogPopup>> shownReminder;

/// Over a level's result, the controller's focus goes back to the button that the result chose.
void FocusResult()
{
    RoutineRunner::DoAfterFrames(
        [] {
            // The popup is looked up when the frames have passed, not when the dialog closes, as
            // it may have gone by then.
            if (const Ref<PostGamePopup> result = PostGamePopup::Current()) {
                EventSystemManager::SetButtonActiveForGamePad(result->GetActiveButton());
            }
        },
        RefocusFrames);
}

std::string CurrentFirstLevel()
{
    const Ref<GameController> game = GameController::Find();
    // Without a GameController the answer is "Level1".
    return game && game->EnableNewFirstEpisode() ? "TheHeist_level_01" : "Level1";
}

/// The episode's listed levels, each with a score; `threeStars` asks three stars of each as well. Scores of the
/// episode's bonus levels are kept with its own, so the listed levels are looked for rather than the records counted.
bool EpisodeCompletedBy(int episodeId, const std::vector<PlayerLevelScore>& scores, bool threeStars)
{
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId);
    if (!episode || episode->Levels.empty() || !episode->IsFinishedBy(scores)) {
        return false;
    }
    if (!threeStars) {
        return true;
    }
    // Scores below three stars are dropped, so a level finished with two stars looks like one
    // without a score, and the same IsFinishedBy test then answers for three stars.
    std::vector<PlayerLevelScore> starred;
    std::ranges::copy_if(
        scores, std::back_inserter(starred), [](const PlayerLevelScore& score) { return score.stars == 3; });
    return episode->IsFinishedBy(starred);
}

} // namespace

const std::string& AchievementsController::AchievementsIds(GameCenterAchievements achievement)
{
    // A value beyond the list throws std::out_of_range.
    return Identifiers().at(static_cast<std::size_t>(achievement));
}

std::vector<std::string> AchievementsController::AchievementIdentifiers()
{
    return Identifiers();
}

// Both possible first levels lead to the same achievement; LevelCompleted accepts it just for the
// one that is the first level at present.
const OrderedMap<std::string, std::string>& AchievementsController::LevelToAchievement()
{
    static const OrderedMap<std::string, std::string> map = {
        {"Level1", AchievementsIds(Achievement::Sharpshooter)},
        {"TheHeist_level_01", AchievementsIds(Achievement::Sharpshooter)},
        {"Level264_t_Movie", AchievementsIds(Achievement::Popper)},
        {"Level2000_247", AchievementsIds(Achievement::Royalty)},
        {"LevelX_42", AchievementsIds(Achievement::Hero)},
    };
    return map;
}

const OrderedMap<std::string, std::string>& AchievementsController::LastLevelOfEpisodeAchievement()
{
    static const OrderedMap<std::string, std::string> map = [] {
        const char* levels[] = {"Level22", "Level259_t_Movie", "Level264_t_Movie", "LevelP5_343", "Level275_BirdDay7",
            "Level747", "Level2000_247", "Level_PigsDaySandplay", "Level2000_408", "LevelH567",
            "Eggsfiles_TripodAttack", "LevelBtS_16", "LevelD_15", "LevelP5_396", "LevelHH_975", "plovarLevel15",
            "Level_SouthernMigration027"};
        OrderedMap<std::string, std::string> byLevel;
        // The levels take consecutive enum rows from HotPursuitEpisodeCompleted on, so their order
        // in the array is their link to an achievement: the first gets that row, the second the
        // next. A level added in the middle would shift those after it.
        int row = static_cast<int>(Achievement::HotPursuitEpisodeCompleted);
        for (const char* level : levels) {
            byLevel[level] = AchievementsIds(static_cast<Achievement>(row++));
        }
        return byLevel;
    }();
    return map;
}

std::optional<std::string> AchievementsController::GetThreeStarsAchievementId(int episodeId)
{
    const auto* found = std::ranges::find(ThreeStarEpisodes, episodeId);
    if (found == std::end(ThreeStarEpisodes)) {
        return std::nullopt;
    }
    // The episode's position in the array, not its number, is added to the first three-star row.
    // Episode 17 stands at position 7 and so gets the eighth row; an episode not in the array has
    // no such achievement.
    const auto row = static_cast<int>(Achievement::HotPursuitEpisodeCompletedThreeStars) + (found - ThreeStarEpisodes);
    return AchievementsIds(static_cast<Achievement>(row));
}

void AchievementsController::Awake()
{
    SetSingletonName();
    GameEvents::GamePlay::LevelCompleted.Add(
        this, [](const std::string& level, int episode) { LevelCompleted(level, episode); });
    GameEvents::GamePlay::EagleIslandUnlocked.Add(this, [] { OnEagleIslandUnlocked(); });
    GameEvents::GameVersionUpdated.Add(this, [] { OnVersionUpdate(); });
    SceneManager::SceneLoaded.Add(this, [this](const std::string& scene, LoadSceneMode) { OnSceneLoaded(scene); });
    const auto listed = [this](const ServerResponse::BirdIslandEpisodes& episodes) {
        for (const ServerResponse::EpisodeInfo& episode : episodes.Episodes) {
            // Until this reply arrives the map is empty, and an episode missing from it is passed
            // over both for its three-star achievement and in the check after an update.
            m_levelsPerEpisode[episode.Id] = static_cast<int>(episode.Levels.size());
        }
    };
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Error("Unexpected failure of GetBirdIslandEpisodes: {}", error.ToString());
    };
    NetworkProvider::ConnectionMethods().GetBirdIslandEpisodes(Guarded(this, listed), failed);
}

void AchievementsController::OnSceneLoaded(const std::string& scene)
{
    if (scene == SceneChanger::GetSceneByTag(SceneTag::Lobby)
        || scene == SceneChanger::GetSceneByTag(SceneTag::SpecialLobby)) {
        CheckForUnlockedAchievements();
    }
}

// One level can earn up to three achievements here: its own, that for the last level of an episode
// and the three-star one. "Level2000_247", for example, is in both level tables. Nothing remembers
// what was reported before, so replaying a level reports it again and ReportAchievement sorts out
// the repeats.
void AchievementsController::LevelCompleted(const std::string& levelName, int episodeId)
{
    // Levels of these modes earn none of the achievements below, even if their name or episode
    // would match.
    if (GameController::IsDailyChallenge() || GameController::IsSpaceHog() || GameController::IsWeeklyEvent()
        || GameController::IsRandomLevel()) {
        return;
    }
    if (const std::string* achievement = LevelToAchievement().Find(levelName)) {
        const bool isSharpshooter = *achievement == AchievementsIds(Achievement::Sharpshooter);
        if (!isSharpshooter || levelName == CurrentFirstLevel()) {
            ReportAchievement(*achievement);
        }
    }
    if (const std::string* achievement = LastLevelOfEpisodeAchievement().Find(levelName)) {
        ReportAchievement(*achievement);
    }
    const std::optional<std::string> threeStars = GetThreeStarsAchievementId(episodeId);
    // The event handler calls this without an instance, so the controller that holds the episode
    // map has to be looked up and may be absent.
    const Ref<AchievementsController> self = Find();
    if (!threeStars || !self || !self->m_levelsPerEpisode.contains(episodeId)) {
        return;
    }
    // The scores come from the cache without a request; an episode that has none there earns
    // nothing now.
    const TournamentScores* scores = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(episodeId);
    if (scores != nullptr && EpisodeCompletedBy(episodeId, scores->playerScores, true)) {
        ReportAchievement(*threeStars);
    }
}

void AchievementsController::OnEagleIslandUnlocked()
{
    ReportAchievement(AchievementsIds(Achievement::Diver));
}

void AchievementsController::OnVersionUpdate()
{
    RoutineRunner::DoAfterRealtimeDelay(VersionCheckDelay, [] { CheckForUnreportedAchievements(); });
}

// Rebuilds from the saved scores what should have been earned: the Eagle Island achievement, and
// for each finished episode that of its last level and, if all its levels have three stars, the
// three-star one. The single-level achievements of LevelToAchievement are not gathered here.
void AchievementsController::CheckForUnreportedAchievements()
{
    const auto fetched = [](const ServerResponse::BirdIslandEpisodesState&, const LevelScores& scores) {
        // Looked up when the reply arrives, since the controller may have gone in the meantime.
        // Without it the loop skips every episode and just the Eagle Island achievement can be
        // found.
        const Ref<AchievementsController> self = Find();
        std::vector<std::string> earned;
        if (EpisodeController::Instance()->IsEagleIslandUnlocked()) {
            earned.push_back(AchievementsIds(Achievement::Diver));
        }
        for (const auto& [episodeId, episodeScores] : scores) {
            if (!self || !self->m_levelsPerEpisode.contains(episodeId)
                || !EpisodeCompletedBy(episodeId, episodeScores.playerScores, false)) {
                continue;
            }
            // The completed episode leads to its achievement through the name of its last listed
            // level, the same key that LevelCompleted uses. If that name isn't in the table, the
            // episode can still earn its three-star achievement.
            const EpisodeItemDataPtr episode = EpisodeController::Instance()->FindEpisode(episodeId);
            // An episode without levels has no last level whose achievement it could earn.
            const std::string* last = episode && !episode->Levels.empty()
                ? LastLevelOfEpisodeAchievement().Find(episode->Levels.back().Name)
                : nullptr;
            if (last != nullptr) {
                earned.push_back(*last);
            }
            const std::optional<std::string> threeStars = GetThreeStarsAchievementId(episodeId);
            if (threeStars && EpisodeCompletedBy(episodeId, episodeScores.playerScores, true)) {
                earned.push_back(*threeStars);
            }
        }
        RecordMissing(std::move(earned));
    };
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Error("Failed to check unreported achievements: {}", error.errorMessage);
    };
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(fetched, failed);
}

void AchievementsController::RecordMissing(std::vector<std::string> earned)
{
    // With nothing earned, the request for the saved achievements is spared.
    if (earned.empty()) {
        return;
    }
    // The lambda is mutable because it strikes names from its own copy of the list. If two were
    // earned and the server has the first as complete, just the second is reported.
    const auto saved = [earned](const ServerResponse::SavedAchievements& document) mutable {
        for (const ServerResponse::AchievementData& achievement : document.Achievements) {
            const auto match = std::ranges::find(earned, achievement.Name);
            // A record that is saved but not complete doesn't strike its name, so that achievement
            // goes through ReportAchievement again.
            if (achievement.IsComplete && match != earned.end()) {
                earned.erase(match);
            }
        }
        for (const std::string& name : earned) {
            ReportAchievement(name);
        }
    };
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Error("Error getting unlocked achievements: {}", error.errorMessage);
    };
    NetworkProvider::ConnectionMethods().GetUnlockedAchievements(saved, failed);
}

// Everything after the save happens in its callback, so an achievement that could not be saved is
// neither reported to the game service nor shown to the player. The name is captured by value
// because the callback may outlive the argument.
void AchievementsController::ReportAchievement(const std::string& achievementName)
{
    const ServerResponse::AchievementData data{.Name = achievementName, .IsComplete = false};
    const auto saved = [achievementName](bool isNew) {
        // An achievement the server already had stops here, which makes repeated calls for the
        // same name harmless to the player: no second reminder appears.
        if (!isNew) {
            return;
        }
        // Done before the look at the reminder, so achievements that share one dialog are still
        // reported one by one. The result of the service is ignored.
        Services::Game().ReportAchievement(achievementName, [](ServiceStatus, bool) {});
        // A dialog that is already closing doesn't count as shown, so a new one opens for an
        // achievement that arrives then. The early return also skips the status update below,
        // which the first achievement has already sent.
        if (*shownReminder && !(*shownReminder)->IsDisappearing()) {
            return;
        }
        *shownReminder = PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
            .TitleLocalizationKey = "GAMECENTER_REMINDER_TITLE",
            .MessageLocalizationKey = "GAMECENTER_REMINDER_MESSAGE",
            .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
            .CloseCallback = &FocusResult,
        });
        NetworkProvider::ConnectionMethods().UpdateReminderStatus(false, {},
            [](const ManagedError::ErrorData&) { Log::Error("Fail to update game center reminder status"); });
    };
    const auto failed = [](const ManagedError::ErrorData&) { Log::Error("Error adding the achievement"); };
    NetworkProvider::ConnectionMethods().SaveUnlockedAchievements(data, saved, failed);
}

} // namespace tarnwick
