/*
 * Gives developers buttons that finish levels, add currency or reset state, mostly by sending
 * made-up results to the server. The level cheats share one course: scores are fetched on start,
 * Collect turns them into a list of levels with what each still lacks, a click queues submissions,
 * and SubmitQueue sends them by episode. The callbacks then correct the counts from which the
 * label is chosen. The button for the next episode follows a similar path on its own, with one
 * request for one episode. The scores have to arrive before a click on any of these has an effect.
 */
#include "debug/cheats/ProgressCheats.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "debug/toggles/DebugTogglesPerSession.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/events/EventController.h"
#include "features/shop/GoldenEggsController.h"
#include "framework/shell/SceneChanger.h"
#include "hud/tutorials/MirrorWorldsUnlockedPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "model/level/LevelSerialization.h"
#include "model/level/LoadFilesUtil.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(DebugCompletionCheat);
REGISTER_COMPONENT(DebugCompleteAreaCheat);
REGISTER_COMPONENT(DebugCompleteEggHuntCheat);
REGISTER_COMPONENT(DebugUnlockNextButton);
REGISTER_COMPONENT(DebugAddCoins);
REGISTER_COMPONENT(DebugAddTickets);
REGISTER_COMPONENT(DebugResetAchievementsButton);
REGISTER_COMPONENT(DebugClearHistoryButton);
REGISTER_COMPONENT(DebugReloginButton);
REGISTER_COMPONENT(DebugResetTutorialsButton);

namespace {

constexpr int DefaultCheatScore = 5000;
// In the Collect methods a score from this episode clears the level's need for a feather.
constexpr int GoldenEggsEpisode = 18;
constexpr int LastListedEpisode = 9999;
// In real seconds; see RunRoutine for what the pause is good for.
constexpr float PendingWait = 0.02f;
constexpr float ClearHistoryWait = 1.5f;
constexpr auto NothingLeft = "Nothing more to complete, disabling cheat button";
constexpr auto DummyLevelMark = "MC_GE_DUMMY";

IConnectionMethods& Server()
{
    // Looked up for each call, so the buttons keep no connection object of their own.
    return NetworkProvider::ConnectionMethods();
}

void ShowSaveScoreError(const ManagedError::ErrorData& error)
{
    TextArguments parameters;
    // An error that carries no code is shown with the general "unknown" one, so the message's
    // placeholder is filled in either case.
    parameters["ErrorCode"] = error.errorCode.value_or(ManagedError::CodeUnknown);
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "PLAYER_PROFILE_ERROR",
        .MessageLocalizationKey = "PLAYER_PROFILE_SAVE_SCORE_ERROR",
        .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .Params = std::move(parameters),
    });
}

/// The stars a golden-egg level is worth.
int GoldenEggStars(const ThemedLevel& level)
{
    return GoldenEggsController::GetStarCount(level);
}

std::string FilePathOf(const EpisodeItemData& episode, const ThemedLevel& level)
{
    // No separator is added, so the folder name has to bring its own where the path needs one.
    return episode.FolderName + level.Name;
}

/// The level file's gold and eagle scores; nothing, after a warning, when the file cannot be read.
std::optional<std::pair<int, int>> ReadLevelScores(const std::string& path)
{
    const std::optional<std::string> text = LoadFilesUtil::LoadResourceLevel(path);
    if (!text) {
        Log::Warning("Debug cheats: failed to load {}, skipping...", path);
        return std::nullopt;
    }
    // A malformed file makes the parser throw. Turning that into an empty result costs the run one
    // level instead of ending it.
    try {
        const LevelData data = LevelSerialization::LoadLevelRaw(*text);
        return std::pair{data.ScoreGold(), data.ScoreEagle()};
    } catch (const std::exception& error) {
        Log::Warning("Debug cheats: failed to load {}, skipping... ({})", path, error.what());
        return std::nullopt;
    }
}

} // namespace

// The episode's id travels as tournamentId. SubmitQueue groups by that field, and the button for
// the next episode uses it to find the scores to update.
LevelSubmission MakeCheatSubmission(
    int episodeId, std::string level, int levelIndex, int points, int stars, int oldScore, ScoreType type)
{
    return LevelSubmission{.level = std::move(level),
        .actualLevel = levelIndex,
        .points = points,
        .stars = stars,
        .tournamentId = episodeId,
        .oldScore = oldScore,
        .scoreType = type};
}

int CheatScore(int limit)
{
    // Both 0 and the largest int stand for "no limit given" and become 5000; a limit of 42000 is
    // returned as it is.
    return limit == 0 || limit == std::numeric_limits<int>::max() ? DefaultCheatScore : limit;
}

// The look of a cheat button

void DebugCheatButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_image", m_image);
    fields.Add("m_text", m_text);
    fields.Add("m_disabledSprite", m_disabledSprite);
}

void DebugCheatButton::Start()
{
    // Derived classes have to call this before they change the look: the sprite found here is the
    // one that ShowSprite(true) puts back. Once the disabled sprite is showing, it would be
    // remembered as the default instead.
    ButtonBase::Start();
    if (m_image) {
        m_defaultSprite = m_image->GetSprite();
    }
}

std::string DebugCheatButton::Label() const
{
    // A button without a text object has an empty label.
    return m_text ? m_text->Text() : std::string();
}

void DebugCheatButton::ShowLabel(const std::string& text, bool enabled)
{
    if (m_text) {
        m_text->SetText(text);
    }
    // The flag changes the look alone. Whether a click does anything is decided in each OnClick.
    ShowSprite(enabled);
}

void DebugCheatButton::ShowSprite(bool enabled)
{
    if (m_image) {
        m_image->SetSprite(enabled ? m_defaultSprite : m_disabledSprite);
    }
}

// What the three level cheats share

void DebugLevelCheat::Start()
{
    DebugCheatButton::Start();
    // The base Start has already remembered the normal sprite, so the disabled one can be shown
    // now.
    ShowLabel("Loading ..", false);
    Server().GetLevelScoresAndEpisodeState(
        [self = Ref(this)](const ServerResponse::BirdIslandEpisodesState&, const LevelScores& scores) {
            if (self) {
                // The order matters: Collect needs the full list to match scores against, then the
                // finished levels are dropped, and the label is chosen from the counts that
                // result.
                self->m_loaded = true;
                self->Collect(scores);
                self->DropCompleteLevels();
                self->SetLabel();
            }
        },
        [](const ManagedError::ErrorData&) {
            // m_loaded is not set on this path, so the label stays at "Loading .." and OnClick
            // goes no further.
            Log::Error("Failed to retrieve episode and level states, disabling cheat button");
        });
}

DebugLevelCheat::UncompletedLevel& DebugLevelCheat::AddLevel(const EpisodeItemData& episode, std::size_t index)
{
    const ThemedLevel& level = episode.Levels[index];
    // The reference points into m_levels, so use it before the list changes again. LevelName takes
    // the short form, which is how the scores name a level. LevelIndex is the position within the
    // episode and stays right when finished levels are dropped from the list.
    return m_levels.emplace_back(UncompletedLevel{.EpisodeId = episode.EpisodeId,
        .LevelName = LevelNameFormattingUtil::GetMinimalLevelName(level.Name),
        .FilePath = FilePathOf(episode, level),
        .LevelIndex = static_cast<int>(index)});
}

void DebugLevelCheat::DropCompleteLevels()
{
    std::erase_if(m_levels, [this](const UncompletedLevel& level) { return IsComplete(level); });
}

std::optional<std::pair<int, int>> DebugLevelCheat::ReadScores(const UncompletedLevel& level, bool goldDefault) const
{
    std::optional<std::pair<int, int>> scores = ReadLevelScores(level.FilePath);
    // Replaces missing limits in both scores. The egg hunt passes false, since it has to compare
    // against the raw gold score.
    if (scores && goldDefault) {
        scores->first = CheatScore(scores->first);
        scores->second = CheatScore(scores->second);
    }
    return scores;
}

void DebugLevelCheat::OnClick()
{
    // BeginRun comes second because it has effects of its own, such as changing the label or
    // setting a debug toggle, which must not happen before the scores are in.
    if (m_loaded && BeginRun()) {
        StartRoutine(RunRoutine());
    }
}

Routine DebugLevelCheat::RunRoutine()
{
    ShowLabel("Pending ..", false);
    // Hands control back for a moment, so that the label can be drawn before QueueRun reads level
    // files without a pause.
    co_await RealSeconds(PendingWait);
    QueueRun();
    IssueSubmissions();
    // Both the success and the failure callback lower the count, so a failed group does not hold
    // up the routine. If nothing was queued, the count is 0 and the loop is passed at once.
    while (m_submitCount > 0) {
        co_await EndOfFrame();
    }
    // Reached after any run, whether its submissions succeeded or failed.
    MirrorWorldsUnlockedPopup::SetMirrorWorldsUnlockedShown(true);
    SetLabel();
}

// The server takes one episode per call, so the queue is split by episode in the order in which
// each first appears. Entries for episodes 3, 5, 3 become two requests: one for 3 with two entries
// and one for 5 with a single entry.
void DebugLevelCheat::SubmitQueue()
{
    std::vector<std::pair<int, std::vector<LevelSubmission>>> groups;
    for (LevelSubmission& submission : m_queue) {
        auto group = std::ranges::find(groups, submission.tournamentId, &decltype(groups)::value_type::first);
        if (group == groups.end()) {
            group = groups.insert(groups.end(), {submission.tournamentId, {}});
        }
        group->second.push_back(std::move(submission));
    }
    // The entries have been moved out, so what is left in the queue is of no use and must not be
    // sent by the next run.
    m_queue.clear();
    for (auto& [episodeId, submissions] : groups) {
        // Raised before the call, so the count is right even if a callback runs at once.
        ++m_submitCount;
        Server().SubmitCheatScores(
            episodeId,
            [self = Ref(this), submissions](int stars, int feathers) {
                if (self) {
                    self->OnSubmitted(submissions, stars, feathers);
                }
            },
            [self = Ref(this)](const ManagedError::ErrorData& error) {
                if (self) {
                    self->OnSubmitFailed(error);
                }
            },
            submissions);
    }
    Log::Info("Total of {} score submissions in-flight", m_submitCount);
}

void DebugLevelCheat::OnSubmitted(const std::vector<LevelSubmission>& group, int totalStars, int totalFeathers)
{
    --m_submitCount;
    Log::Info("Score submission succeeded, {} remaining", m_submitCount);
    for (const LevelSubmission& submission : group) {
        // The search goes by name alone, so it relies on short names being unique among the listed
        // levels.
        const auto level = std::ranges::find(m_levels, submission.level, &UncompletedLevel::LevelName);
        if (level == m_levels.end()) {
            Log::Warning("Something went wrong for level {}!", submission.level);
            continue;
        }
        CountSubmitted(*level, submission);
    }
    // Levels finished by this group leave the list, so the next run goes through the unfinished
    // ones.
    DropCompleteLevels();
    // The totals are those of the server's reply, not sums made here. With several groups, the
    // reply that arrives last sets the final figures.
    VuzController::Instance()->UpdateCurrentPlayerTotals(totalStars, totalFeathers);
}

void DebugLevelCheat::OnSubmitFailed(const ManagedError::ErrorData& error)
{
    Log::Error("Score submission failed with error: {}!", error.ToString());
    --m_submitCount;
    ShowSaveScoreError(error);
    // Other groups may still be on their way, so the label comes back with the last of them.
    if (m_submitCount == 0) {
        SetLabel();
    }
}

// Every episode

void DebugCompletionCheat::Collect(const LevelScores& scores)
{
    // The totals are those of the levels that the cheat lists, episodes up to 9999: an episode of a daily challenge or
    // a space-hog week in the table, or stars that no listed level can earn, would keep it from ever finishing.
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        if (id > LastListedEpisode) {
            continue;
        }
        for (std::size_t index = 0; index < episode->Levels.size(); ++index) {
            UncompletedLevel& level = AddLevel(*episode, index);
            // A golden-egg level has its own star count and is given no feather to earn. Other
            // levels are worth three stars and a feather, and in one world that feather is marked
            // as skipped, which keeps it out of the totals and out of IsComplete.
            if (episode->World == EpisodeWorld::GoldenEgg) {
                level.StarsRemaining = GoldenEggStars(episode->Levels[index]);
            } else {
                level.StarsRemaining = 3;
                level.NeedFeather = true;
                level.FeatherSkipped = episode->World == EpisodeWorld::DadaruRavudeArea;
            }
        }
    }
    // Used for the initial total and again for each score, so that a feather which was not counted
    // is not subtracted either.
    const auto featherWanted = [](const UncompletedLevel& level) { return level.NeedFeather && !level.FeatherSkipped; };
    // The totals start at the maximum and are then lowered by what the player has earned.
    m_totalStarsRemaining = 0;
    m_totalFeathersRemaining = 0;
    for (const UncompletedLevel& level : m_levels) {
        m_totalStarsRemaining += level.StarsRemaining;
        m_totalFeathersRemaining += featherWanted(level) ? 1 : 0;
    }
    Log::Info("[DebugCompletionCheat] Maximum stars = {}", m_totalStarsRemaining);
    Log::Info("[DebugCompletionCheat] Maximum feathers = {}", m_totalFeathersRemaining);
    for (const auto& [episodeId, episodeScores] : scores) {
        for (const PlayerLevelScore& score : episodeScores.playerScores) {
            const auto level = std::ranges::find_if(m_levels, [&](const UncompletedLevel& candidate) {
                return candidate.EpisodeId == episodeId && candidate.LevelName == score.levelName;
            });
            // Scores for levels that are not listed, such as those of higher episode ids, leave
            // the totals alone.
            if (level == m_levels.end()) {
                continue;
            }
            // Taken before NeedFeather is updated; comparing the two shows whether this score has
            // just settled a counted feather.
            const bool wanted = featherWanted(*level);
            level->OldScore = score.points;
            level->OldEagleScore = score.eagleHighscore;
            level->OldStars = score.stars;
            level->NeedFeather = level->NeedFeather && episodeId != GoldenEggsEpisode && !score.totalDestruction;
            // Capped at what the level is worth, so the remainder cannot fall below zero for a
            // score with too many stars. A level worth 3 with 2 earned keeps 1; a level worth 1
            // with a score of 3 stars lowers the total by 1.
            const int earned = std::min(score.stars, level->StarsRemaining);
            level->StarsRemaining -= earned;
            m_totalStarsRemaining -= earned;
            if (wanted && !level->NeedFeather) {
                --m_totalFeathersRemaining;
            }
        }
    }
    Log::Info("[DebugCompletionCheat] Remaining stars = {}", m_totalStarsRemaining);
    Log::Info("[DebugCompletionCheat] Remaining feathers = {}", m_totalFeathersRemaining);
}

bool DebugCompletionCheat::IsComplete(const UncompletedLevel& level) const
{
    // A skipped feather does not keep a level on the list.
    return (!level.NeedFeather || level.FeatherSkipped) && level.StarsRemaining == 0;
}

void DebugCompletionCheat::SetLabel()
{
    if (m_totalStarsRemaining < 1 && m_totalFeathersRemaining < 1) {
        Log::Info(NothingLeft);
        ShowLabel("Completed!", false);
    } else if (m_totalStarsRemaining <= StarLimit && m_totalFeathersRemaining <= FeatherLimit) {
        ShowLabel("Complete 100%", true);
    } else {
        ShowLabel("Complete 99%", true);
    }
}

bool DebugCompletionCheat::BeginRun()
{
    if (m_levels.empty()) {
        ShowLabel("Completed!", false);
        return false;
    }
    return true;
}

void DebugCompletionCheat::QueueRun()
{
    // The job takes two stages. While either total is above its limit, a run leaves about that
    // limit's worth undone; once both are within their limits, a run aims at all that remains.
    const bool lastStage = m_totalStarsRemaining <= StarLimit && m_totalFeathersRemaining <= FeatherLimit;
    // If the feathers alone are above their limit, this target is zero or less and no star entries
    // are queued. The same holds the other way round.
    int starTarget = lastStage ? m_totalStarsRemaining : m_totalStarsRemaining - StarLimit;
    int featherTarget = lastStage ? m_totalFeathersRemaining : m_totalFeathersRemaining - FeatherLimit;
    for (const UncompletedLevel& level : m_levels) {
        const std::optional<std::pair<int, int>> scores = ReadScores(level, true);
        if (!scores) {
            continue;
        }
        const auto [gold, eagle] = *scores;
        // The full count for the level, not the gain: 1 old star and 2 remaining are sent as 3.
        const int stars = level.OldStars + level.StarsRemaining;
        if (starTarget > 0 && level.StarsRemaining > 0) {
            m_queue.push_back(
                MakeCheatSubmission(level.EpisodeId, level.LevelName, level.LevelIndex, gold, stars, level.OldScore));
            // Levels are finished whole, so the target can be overshot: with 1 star to go and a
            // level that lacks 3, it ends at -2.
            starTarget -= level.StarsRemaining;
        }
        if (featherTarget > 0 && level.NeedFeather) {
            // The feather target does not include skipped feathers, so queuing one would use up
            // the place of a feather that counts.
            if (level.FeatherSkipped) {
                continue;
            }
            // The feather is a submission of its own, with the eagle score and its score type. A
            // level that lacks both stars and feather can therefore appear twice in the queue.
            m_queue.push_back(MakeCheatSubmission(level.EpisodeId, level.LevelName, level.LevelIndex, eagle, stars,
                level.OldEagleScore, ScoreType::TotalDestruction));
            --featherTarget;
        }
        // Ends the walk early and spares reading the remaining level files.
        if (starTarget <= 0 && featherTarget <= 0) {
            break;
        }
    }
}

void DebugCompletionCheat::CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission)
{
    // A level's two kinds of entry are settled separately: this one touches the feather and leaves
    // the stars to the other.
    if (submission.scoreType == ScoreType::TotalDestruction) {
        level.OldEagleScore = submission.points;
        level.NeedFeather = false;
        --m_totalFeathersRemaining;
        return;
    }
    // Must come before StarsRemaining is cleared, since that is the amount by which the total
    // falls.
    m_totalStarsRemaining -= level.StarsRemaining;
    level.OldScore = submission.points;
    level.OldStars = submission.stars;
    level.StarsRemaining = 0;
}

// The space area

void DebugCompleteAreaCheat::Collect(const LevelScores& scores)
{
    // Unlike the other star count, this one runs upwards, from nothing to StarLimit.
    totalSpaceAreaStars = 0;
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        if (episode->World != EpisodeWorld::SpaceArea) {
            continue;
        }
        for (std::size_t index = 0; index < episode->Levels.size(); ++index) {
            AddLevel(*episode, index).StarsRemaining = 3;
        }
    }
    for (const auto& [episodeId, episodeScores] : scores) {
        for (const PlayerLevelScore& score : episodeScores.playerScores) {
            const auto level = std::ranges::find_if(m_levels, [&](const UncompletedLevel& candidate) {
                return candidate.EpisodeId == episodeId && candidate.LevelName == score.levelName;
            });
            if (level != m_levels.end()) {
                level->OldScore = score.points;
                level->OldEagleScore = score.eagleHighscore;
                level->OldStars = score.stars;
                level->NeedFeather = episodeId != GoldenEggsEpisode && !score.totalDestruction;
                // Three stars less those earned, but not below zero: a score of 2 leaves 1, and a
                // score of 3 lets the level be dropped.
                level->StarsRemaining = std::max(level->StarsRemaining - score.stars, 0);
                totalSpaceAreaStars += score.stars;
            }
        }
    }
}

bool DebugCompleteAreaCheat::IsComplete(const UncompletedLevel& level) const
{
    // Feathers are recorded in Collect but have no say here.
    return level.StarsRemaining == 0;
}

void DebugCompleteAreaCheat::SetLabel()
{
    if (totalSpaceAreaStars >= StarLimit) {
        Log::Info(NothingLeft);
        ShowLabel("Completed!", false);
    } else {
        ShowLabel("199 Space Stars", true);
    }
}

bool DebugCompleteAreaCheat::BeginRun()
{
    if (totalSpaceAreaStars == StarLimit) {
        ShowLabel("Completed!", false);
        return false;
    }
    // Set on the click, before any score is sent, and not taken back if a submission fails.
    DebugTogglesPerSession::Instance()->SetDebugToggle(DebugToggleType::UnlockSpaceAreaEpisode, true);
    return true;
}

void DebugCompleteAreaCheat::QueueRun()
{
    int starsNeeded = StarLimit - totalSpaceAreaStars;
    for (UncompletedLevel& level : m_levels) {
        const std::optional<std::pair<int, int>> scores = ReadScores(level, true);
        if (!scores || starsNeeded < 1 || level.StarsRemaining == 0) {
            continue;
        }
        // The last level may give fewer stars than it has left, so that the sum meets the limit.
        // With 2 stars needed and a level that lacks 3 and has none, the remainder is cut to 2 and
        // 2 stars are sent. The cut is stored in the level because CountSubmitted adds that figure
        // to the total.
        level.StarsRemaining = std::min(level.StarsRemaining, starsNeeded);
        m_queue.push_back(MakeCheatSubmission(level.EpisodeId, level.LevelName, level.LevelIndex, scores->first,
            level.OldStars + level.StarsRemaining, level.OldScore));
        starsNeeded -= level.StarsRemaining;
    }
}

void DebugCompleteAreaCheat::CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission)
{
    // Read before it is cleared below; it holds the number of stars that QueueRun decided to add.
    totalSpaceAreaStars += level.StarsRemaining;
    level.OldScore = submission.points;
    level.OldStars = submission.stars;
    level.StarsRemaining = 0;
}

// The egg hunt

void DebugCompleteEggHuntCheat::Collect(const LevelScores& scores)
{
    const Ref<EventController> events = EventController::Find();
    const std::string event = EventController::GetActiveOrUpcomingEvent();
    const std::shared_ptr<EpisodeItemData> episode = events && !event.empty() ? events->GetEpisodeData(event) : nullptr;
    // Without an event or its episode there are no stamps to miss, so the label says that the hunt
    // is completed.
    if (!episode) {
        m_missingStamps = 0;
        return;
    }
    for (std::size_t index = 0; index < episode->Levels.size(); ++index) {
        AddLevel(*episode, index).NeedStamp = true;
    }
    // Starts with a stamp missing for each level and goes down by one for each that was earned.
    m_missingStamps = static_cast<int>(m_levels.size());
    const TournamentScores* episodeScores = scores.Find(episode->EpisodeId);
    // The conditional yields a vector by value, which the loop keeps alive while it runs. An
    // episode without scores gives an empty one, so the stamps all stay missing.
    for (const PlayerLevelScore& score :
        episodeScores ? episodeScores->playerScores : std::vector<PlayerLevelScore>()) {
        const auto level = std::ranges::find(m_levels, score.levelName, &UncompletedLevel::LevelName);
        if (level == m_levels.end()) {
            continue;
        }
        level->OldScore = score.points;
        level->OldEagleScore = score.eagleHighscore;
        level->OldStars = score.stars;
        level->NeedStamp = !score.earnedStamp;
        m_missingStamps -= score.earnedStamp ? 1 : 0;
    }
}

bool DebugCompleteEggHuntCheat::IsComplete(const UncompletedLevel& level) const
{
    return !level.NeedStamp;
}

void DebugCompleteEggHuntCheat::SetLabel()
{
    if (m_missingStamps == 0) {
        Log::Info(NothingLeft);
        ShowLabel("Egg Hunt Completed", false);
    } else {
        ShowLabel("100% Egg Hunt", true);
    }
}

bool DebugCompleteEggHuntCheat::BeginRun()
{
    if (m_missingStamps == 0) {
        ShowLabel("Completed!", false);
        return false;
    }
    return true;
}

void DebugCompleteEggHuntCheat::QueueRun()
{
    for (const UncompletedLevel& level : m_levels) {
        // The raw scores are wanted here, because the stamp below is decided by the file's own
        // gold limit.
        const std::optional<std::pair<int, int>> scores = ReadScores(level, false);
        if (!scores || !level.NeedStamp) {
            continue;
        }
        // A level without star limits is recorded with a score that no sum of points overflows on.
        LevelSubmission submission = MakeCheatSubmission(level.EpisodeId, level.LevelName, level.LevelIndex,
            CheatScore(scores->first), level.OldStars, level.OldScore);
        // A limit of 42000 is sent unchanged and just meets itself; a limit of 0 is sent as 5000
        // and passes as well.
        submission.stamp = submission.points >= scores->first;
        m_queue.push_back(std::move(submission));
    }
}

void DebugCompleteEggHuntCheat::IssueSubmissions()
{
    const Ref<GameController> game = GameController::Instance();
    // The submissions are issued in event mode, and the former mode returns as soon as they are on
    // their way. Answers that arrive later find the former mode again, so the callbacks must not
    // count on event mode.
    const GameMode previous = game->GameMode();
    game->SetGameMode(GameMode::Event);
    SubmitQueue();
    game->SetGameMode(previous);
}

void DebugCompleteEggHuntCheat::CountSubmitted(UncompletedLevel& level, const LevelSubmission& submission)
{
    level.OldScore = submission.points;
    level.OldStars = submission.stars;
    level.NeedStamp = false;
    --m_missingStamps;
}

// The next episode

void DebugUnlockNextButton::Start()
{
    DebugCheatButton::Start();
    // Shown as disabled until the scores are in and ChooseEpisode has found something to do.
    ShowSprite(false);
    Server().GetLevelScoresAndEpisodeState(
        [self = Ref(this)](const ServerResponse::BirdIslandEpisodesState&, const LevelScores& scores) {
            if (self) {
                self->m_levelScores = scores;
                self->ChooseEpisode();
            }
        },
        [self = Ref(this)](const ManagedError::ErrorData&) {
            Log::Error("Failed to retrieve episode and level states, disabling cheat button");
            if (self) {
                // With no scores held, OnClick returns without sending anything.
                self->m_levelScores.reset();
            }
        });
}

std::vector<std::string> DebugUnlockNextButton::UnpassedLevels(const EpisodeItemData& episode) const
{
    // An episode without scores gives null, and then all its levels but the dummies count as
    // unpassed.
    const TournamentScores* scores = m_levelScores ? m_levelScores->Find(episode.EpisodeId) : nullptr;
    std::vector<std::string> names;
    for (const ThemedLevel& level : episode.Levels) {
        std::string name = LevelNameFormattingUtil::GetMinimalLevelName(level.Name);
        const PlayerLevelScore* score = scores ? scores->Find(name) : nullptr;
        // One star is enough, and so is any eagle score without stars. Dummy levels are left out
        // below, since otherwise they would keep an episode from being finished.
        const bool passed = score && (score->stars >= 1 || score->eagleHighscore > 0);
        if (!passed && name.find(DummyLevelMark) == std::string::npos) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

void DebugUnlockNextButton::ChooseEpisode()
{
    // The ids have gaps and the table keeps them in the order in which they were listed, so the walk takes the ids in
    // rising order and goes on with the next higher one that the table holds, up to the last ordinary episode.
    std::vector<int> ids;
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        // The walk begins at the episode chosen last, so lower ones are not looked at again.
        if (id >= m_nextEpisodeToComplete && id <= LastListedEpisode) {
            ids.push_back(id);
        }
    }
    std::ranges::sort(ids);
    for (const int id : ids) {
        // The ids were taken from this same table, so the lookup finds its entry.
        const std::size_t unpassed = UnpassedLevels(**EpisodeController::Instance()->EpisodeInfoList.Find(id)).size();
        if (unpassed > 0) {
            // Remembered for OnClick, which acts on this episode. The label tells what the click
            // will do: "Almost Complete" leaves one level open, and "Complete" closes the last
            // one.
            m_nextEpisodeToComplete = id;
            ShowLabel(
                unpassed > 1 ? fmt::format("Almost Complete Episode #{}", id) : fmt::format("Complete Episode #{}", id),
                true);
            return;
        }
    }
    Log::Info(NothingLeft);
    ShowSprite(false);
}

void DebugUnlockNextButton::OnClick()
{
    const auto& episodes = EpisodeController::Instance()->EpisodeInfoList;
    const EpisodeItemDataPtr* found = episodes.Find(m_nextEpisodeToComplete);
    if (found == nullptr || !m_levelScores) {
        return;
    }
    EpisodeItemData& episode = **found;
    TournamentScores& scores = (*m_levelScores)[episode.EpisodeId];
    std::vector<std::string> names = UnpassedLevels(episode);
    // With several levels open, the last is held back: of five, four are sent now and the fifth by
    // the next click. A single open level is sent as it is.
    if (names.size() > 1) {
        names.pop_back();
    }
    for (const std::string& name : names) {
        // The names come from these same levels by the same shortening, so the search finds one
        // for each.
        const auto level = std::ranges::find_if(episode.Levels, [&](const ThemedLevel& candidate) {
            return LevelNameFormattingUtil::GetMinimalLevelName(candidate.Name) == name;
        });
        const PlayerLevelScore* score = scores.Find(name);
        const int stars = episode.World == EpisodeWorld::GoldenEgg ? GoldenEggStars(*level) : 3;
        episode.Stars += stars;
        const std::optional<std::pair<int, int>> limits = ReadLevelScores(FilePathOf(episode, *level));
        // An unreadable file or a limit below 1 gives 5000 here, so the level is still sent,
        // whereas the level cheats skip a level whose file cannot be read.
        const int gold = limits && limits->first >= 1 ? CheatScore(limits->first) : DefaultCheatScore;
        m_queue.push_back(MakeCheatSubmission(episode.EpisodeId, name, static_cast<int>(level - episode.Levels.begin()),
            gold, stars, score ? score->points : 0));
    }
    // No open level is left in this episode, so the next one is chosen without a request.
    if (m_queue.empty()) {
        ChooseEpisode();
        return;
    }
    ShowSprite(false);
    Server().SubmitCheatScores(
        episode.EpisodeId,
        [self = Ref(this)](int stars, int feathers) {
            if (self) {
                self->OnSubmitted(stars, feathers);
            }
        },
        [self = Ref(this)](const ManagedError::ErrorData& error) {
            Log::Error("Score submission failed!");
            ShowSaveScoreError(error);
            if (self) {
                // The next click builds the queue afresh, so entries left from the failed request
                // would be sent twice.
                self->m_queue.clear();
                self->ShowSprite(true);
            }
        },
        m_queue);
}

void DebugUnlockNextButton::OnSubmitted(int totalStars, int totalFeathers)
{
    // The sent results are merged into the held scores, because ChooseEpisode judges by those and
    // would otherwise offer the same levels again. Taking the larger value keeps a better score
    // that was already there.
    for (const LevelSubmission& submission : m_queue) {
        TournamentScores& scores = (*m_levelScores)[submission.tournamentId];
        if (PlayerLevelScore* score = scores.Find(submission.level)) {
            score->points = std::max(score->points, submission.points);
            score->stars = std::max(score->stars, submission.stars);
        } else {
            scores.playerScores.push_back(PlayerLevelScore{
                .levelName = submission.level, .points = submission.points, .stars = submission.stars});
        }
    }
    VuzController::Instance()->UpdateCurrentPlayerTotals(totalStars, totalFeathers);
    m_queue.clear();
    Log::Info("Episode scores cheated successfully!");
    // Chooses the same episode again if one level was held back, and otherwise the next with open
    // levels.
    ChooseEpisode();
}

// Currencies

void DebugAddCoins::Describe(Fields& fields)
{
    DebugCheatButton::Describe(fields);
    fields.Add("m_coins", m_coins);
}

void DebugAddCoins::Start()
{
    DebugCheatButton::Start();
    ShowLabel(fmt::format("{} coins", m_coins), true);
}

void DebugAddCoins::OnClick()
{
    ButtonBase::OnClick();
    // Copied so that the callbacks need nothing from the button, which may be gone when the answer
    // comes.
    const int coins = m_coins;
    Server().PurchaseBirdCoins([coins](const ServerResponse::Inventory&) { Log::Info("{} coins added", coins); },
        [coins](const ManagedError::ErrorData&) { Log::Warning("error adding {}", coins); }, coins);
}

void DebugAddTickets::Describe(Fields& fields)
{
    DebugCheatButton::Describe(fields);
    fields.Add("m_tickets", m_tickets);
}

void DebugAddTickets::Start()
{
    DebugCheatButton::Start();
    ShowLabel(fmt::format("{} tickets", m_tickets), true);
}

void DebugAddTickets::OnClick()
{
    ButtonBase::OnClick();
    const int tickets = m_tickets;
    Server().AddFortuneWheelTickets(
        tickets,
        [tickets](const ServerResponse::FortuneWheelLog& log) {
            Log::Info("{} tickets added!", tickets);
            // The reply carries the reward log as it now stands. It is handed to the wheel if
            // there is one; otherwise the tickets are just logged.
            if (const Ref<FortuneWheelController> wheel = FortuneWheelController::Find()) {
                wheel->ReplaceRewardLog(log.Rewards);
            }
        },
        [tickets](const ManagedError::ErrorData&) { Log::Warning("Failed to add {} tickets", tickets); });
}

// Achievements and restarts

void DebugResetAchievementsButton::OnClick()
{
    // Neither callback refers to the button, so the result is shown even if the button has gone in
    // the meantime.
    CloudKitConnectorProvider::PublicZoneInstance()->ResetAchievements(
        [] {
            PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
                .TitleLocalizationKey = "RESET_ACHIEVEMENT_DONE", .MessageLocalizationKey = "RESET_ACHIEVEMENT_DONE"});
        },
        [](int code, const std::string& description) {
            TextArguments parameters;
            parameters["ErrorCode"] = code;
            parameters["ErrorDescription"] = description;
            PopupHost::Show<MessageDialogPopup>(
                MessageDialogPopup::MessageDialogContent{.TitleLocalizationKey = "RESET_ACHIEVEMENT_FAIL",
                    .MessageLocalizationKey = "RESET_ACHIEVEMENT_FAIL_MESSAGE",
                    .Params = std::move(parameters)});
        });
}

void DebugClearHistoryButton::Start()
{
    ButtonBase::Start();
    Destroy(GetGameObject());
}

void DebugClearHistoryButton::OnClick()
{
    StartRoutine(ClearRoutine());
}

Routine DebugClearHistoryButton::ClearRoutine()
{
    Log::Warning("Clear All History!");
    // Clears the whole key-value store, not just entries made by cheats, so the settings that
    // SeenRecord keeps there go too. After a wait of 1.5 seconds the loading scene starts the game
    // again without them.
    KeyValueStore::DeleteAll();
    co_await Seconds(ClearHistoryWait);
    SceneChanger::LoadSceneByTag(SceneTag::Loading);
}

void DebugReloginButton::Start()
{
    ButtonBase::Start();
    Destroy(GetGameObject());
}

void DebugReloginButton::OnClick()
{
    SceneChanger::LoadSceneByTag(SceneTag::Loading);
}

} // namespace tarnwick
