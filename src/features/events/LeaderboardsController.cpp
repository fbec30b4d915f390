/*
 * Runs a weekly competition by turning the clock into a week index, from which the episode, start
 * time and id follow. A finished level goes through OnLevelCompleted to SubmitScore, which looks
 * up the board and checks its dates before sending. Reading goes through
 * FetchCompetitionLeaderboard, FetchScores and ShowEntries, and yields a list whose last row is
 * the player's own. Answers arrive in callbacks that update shared members such as m_localPlayer,
 * m_pendingSubmits and m_rewardLogs, so these can change between calls. Awake sets up the local
 * game service before Start authenticates with it.
 */
#include "features/events/LeaderboardsController.h"

#include "cloud/VuzController.h"
#include "cloud/profiles/PlayerProfile.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "server/IConnectionMethods.h"
#include "server/ManagedError.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardsController);

namespace {

constexpr auto ActivationKey = "comp_activation";
// 604800 seconds. It must stay as long as CompetitionInterval, because VerifyBoard compares dates
// built from both.
constexpr std::int64_t SecondsPerWeek = 7 * 24 * 3600;

// An error raised here and not by the service has code 0; ServiceFailure keeps the service's own
// code.
ManagedError::ErrorData Failure(std::string message)
{
    return {ErrorGroups::ErrorGroup::Unknown, 0, std::move(message)};
}

ManagedError::ErrorData ServiceFailure(const ServiceStatus& status)
{
    return {ErrorGroups::ErrorGroup::Unknown, status.code, status.message};
}

/// Whole weeks since `from`, floored in whole seconds; none before it.
int WeeksSince(DateTime from, DateTime utc)
{
    // Integer division drops the part week: 604799 seconds give 0 and 604800 give 1. The sign test
    // keeps a time more than a week before the start from giving a negative index.
    const std::int64_t seconds = utc.ToUnixSeconds() - from.ToUnixSeconds();
    return seconds < 0 ? 0 : static_cast<int>(seconds / SecondsPerWeek);
}

} // namespace

std::string LeaderboardEntry::ToString() const
{
    return fmt::format("Rank: {}, Name: {}, score: {}", Rank, DisplayName, Score);
}

// Start of competition 0. Indexes, start times, competition ids and the local service's recurrence
// are all counted from here, so moving it would renumber weeks for which scores are already
// stored.
DateTime LeaderboardsController::CompetitionEpoch()
{
    return DateTime::FromUnixSeconds(1704369600);
}

// 1717675260 - 1704369600 is 13305660 seconds, which is 22 weeks of 604800 and 60 seconds more, so
// IndexAt gives 22 at this moment. IsActive can't verify a start before it.
DateTime LeaderboardsController::FirstCompetition()
{
    return DateTime::FromUnixSeconds(1717675260);
}

void LeaderboardsController::Describe(Fields& fields)
{
    Singleton::Describe(fields);
    fields.Add("m_Data", m_Data);
}

void LeaderboardsController::Awake()
{
    SetSingletonName();
    m_rewardConfig = NetworkProvider::ConnectionMethods().GetLeaderboardRewardConfig();
    // The cast gives null for another kind of game service, which is then left as it is. The local
    // one gets the same epoch, week length and clock as the calendar here, so that its boards can
    // pass the exact date check in VerifyBoard.
    if (auto* local = dynamic_cast<LocalGameService*>(&Services::Game())) {
        local->SetRecurrence(CompetitionEpoch().ToUnixSeconds(), SecondsPerWeek);
        local->SetClock([] { return Clock().ToUnixSeconds(); });
        // The device's one player goes by the selected profile's name.
        local->SetDisplayNameSource([] {
            // Read at each call and not once in Awake, so a later change of profile is picked up.
            // Without a controller or a selected profile the name is empty.
            const Ref<VuzController> cloud = VuzController::Find();
            return cloud && cloud->SelectedProfile() ? cloud->SelectedProfile()->PlayerName : std::string{};
        });
    }
}

void LeaderboardsController::Start()
{
    GameEvents::GamePlay::EpisodeLevelScore.Add(this, &LeaderboardsController::OnLevelCompleted);
    GameEvents::Levels::LevelButtonsSpawned.Add(this, &LeaderboardsController::OnLevelButtonsSpawned);
    AuthenticateGameCenter();
    CheckActivities();
}

// The one time source for the current index and for activation, shared with the local service, so
// that they agree on the week. IsActive asks separately whether server time is known before it
// records a start.
DateTime LeaderboardsController::Clock()
{
    return ServerTimeManager::ApproximateRealUtcNow();
}

// A competition runs from its start second up to, but not including, the start of the next. Times
// before the epoch count as competition 0.
int LeaderboardsController::IndexAt(DateTime utc)
{
    return WeeksSince(CompetitionEpoch(), utc);
}

// The inverse of IndexAt for the start of a week: index 22 gives 1704369600 + 22 * 604800 =
// 1717675200.
DateTime LeaderboardsController::StartTimeFor(int competitionIndex)
{
    return DateTime::FromUnixSeconds(
        CompetitionEpoch().ToUnixSeconds() + std::int64_t{competitionIndex} * SecondsPerWeek);
}

// Index 22 gives C7D_22. The id is also the key of the week's best scores in
// m_competitionLeaderboard, so a new format would no longer find stored weeks.
std::string LeaderboardsController::GetCompetitionId(int competitionIndex)
{
    return fmt::format("{}_{}", CompetitionPrefix, competitionIndex);
}

// 0 stands for no episode while m_Data is not set.
int LeaderboardsController::EpisodeFor(int competitionIndex) const
{
    return m_Data ? m_Data->GetEpisodeID(competitionIndex) : 0;
}

// Takes a level number counted from 1: level 3 gives Competition1_Level3. The number 1000 is
// reserved for the combined board and can't be used for a level.
std::string LeaderboardsController::GetLeaderboardId(int levelId)
{
    return levelId == CombinedLeaderboardIndex ? std::string(CombinedBoardId)
                                               : fmt::format("Competition1_Level{}", levelId);
}

// Weeks are counted from FirstCompetition here, one minute later than the regular week start. A
// time before it gives true as well, since WeeksSince returns 0 for it.
bool LeaderboardsController::IsFirstCompetitionAt(DateTime utc)
{
    return WeeksSince(FirstCompetition(), utc) == 0;
}

// The flag is stored as text, and a missing key or any text other than True reads as not verified.
bool LeaderboardsController::VerifiedActive()
{
    return KeyValueStore::GetString(ActivationKey, "False") == "True";
}

void LeaderboardsController::SetVerifiedActive(bool active)
{
    KeyValueStore::SetString(ActivationKey, active ? "True" : "False");
}

// Not a plain getter: once the opening time has passed and server time is known, it stores the
// flag. Otherwise the stored flag decides, so a device that verified the start earlier stays
// active offline, and one that never did stays inactive whatever its clock says.
bool LeaderboardsController::IsActive()
{
    if (Clock() >= FirstCompetition() && ServerTimeManager::HasServerTime()) {
        if (!VerifiedActive()) {
            Log::Info("Competition has (verifiably) started!");
        }
        SetVerifiedActive(true);
    } else if (VerifiedActive()) {
        Log::Info("Cannot verify competition start, but verification has succeeded in the past");
    }
    return VerifiedActive();
}

bool LeaderboardsController::IsUnlocked()
{
    return MainMenuButtonsPopup::IsCompetitionUnlocked();
}

// Compares start and end to the exact date, so the board must be the occurrence of this very week.
// For index 22 it must start at 1717675200 and last 604800 seconds. This keeps a score from
// landing on the next week's board if the week turns while the board is being looked up.
bool LeaderboardsController::VerifyBoard(int competitionIndex, const GameService::Leaderboard& board) const
{
    const DateTime start = StartTimeFor(competitionIndex);
    const DateTime boardStart = DateTime::FromUnixSeconds(board.startDate);
    if (boardStart != start) {
        Log::Info("Leaderboard start date ({}) does not match competition start date ({})", boardStart.ToIso(),
            start.ToIso());
        return false;
    }
    const DateTime boardEnd = DateTime::FromUnixSeconds(board.startDate + board.durationSeconds);
    if (boardEnd != start + CompetitionInterval) {
        Log::Info("Leaderboard end date ({}) does not match competition end date ({})", boardEnd.ToIso(),
            (start + CompetitionInterval).ToIso());
        return false;
    }
    return true;
}

void LeaderboardsController::OnLevelCompleted(int episodeId, int levelIndex, int score, const std::string& levelName)
{
    if (!IsActive() || !IsUnlocked()) {
        return;
    }
    // Read once and passed on, so that the level's score, the stored best and the total all belong
    // to the same week even if it turns meanwhile.
    const int index = CurrentIndex();
    if (episodeId != EpisodeFor(index)) {
        return;
    }
    // Sent before the comparison with the stored best, so the level's board also gets scores that
    // don't improve on it.
    ReportScore(index, levelIndex + 1, score);
    // Until Synchronize or SetCompetitionLeaderboard has supplied the week's scores, a total would
    // lack the other levels, so only the level's own score is sent.
    if (!m_competitionLeaderboard) {
        return;
    }
    LevelHighScoresData& competition = m_competitionLeaderboard->Competitions[GetCompetitionId(index)];
    const int* stored = competition.Scores.Find(levelName);
    // An equal score also stops here, as neither the total nor the stored record would change.
    if (stored != nullptr && *stored >= score) {
        return;
    }
    // Must precede ReportCombinedScore, which adds up this same record. With bests of 40000 and
    // 30000, a new 45000 on the first level sends 75000; in the other order it would send the old
    // 70000.
    competition.Scores[levelName] = score;
    ReportCombinedScore(index, competition);
    NetworkProvider::ConnectionMethods().SaveCompetitionBoard(*m_competitionLeaderboard, {}, {});
}

void LeaderboardsController::ReportScore(int competitionIndex, int levelId, std::int64_t score)
{
    SubmitScore(competitionIndex, score, GetLeaderboardId(levelId));
}

void LeaderboardsController::ReportCombinedScore(int competitionIndex, const LevelHighScoresData& competition)
{
    // The sum is 64-bit, so many int scores can be added without overflow.
    std::int64_t total = 0;
    for (const auto& [level, score] : competition.Scores) {
        total += score;
    }
    SubmitScore(competitionIndex, total, CombinedBoardId);
}

// Works in two asynchronous steps: it loads the board, then sends the score to it. A failed
// lookup, a missing board or a wrong week ends it with a log line and no retry, and the caller is
// not told.
void LeaderboardsController::SubmitScore(int competitionIndex, std::int64_t score, const std::string& boardId)
{
    if (boardId.empty()) {
        return;
    }
    const Owner self = this;
    Services::Game().LoadLeaderboards({boardId},
        [this, self, competitionIndex, score, boardId](
            ServiceStatus status, std::vector<GameService::Leaderboard> boards) {
            // The controller may be gone when the answer comes, so this test must come before any
            // use of a member, here and in the inner callback.
            if (!self.IsAlive()) {
                return;
            }
            if (status.code != 0) {
                Log::Warning("Failed to retrieve leaderboard instance with error {}: {}", status.code, status.message);
                return;
            }
            if (boards.empty()) {
                Log::Warning("No leaderboard found with id {}", boardId);
                return;
            }
            const GameService::Leaderboard board = boards.front();
            if (!VerifyBoard(competitionIndex, board)) {
                return;
            }
            // Counted only once the score is really being sent, so the earlier exits have nothing
            // to undo.
            ++m_pendingSubmits;
            Log::Info("Submitting score to leaderboard id:{}, started at {} with duration {}, next start at {}",
                board.id, board.startDate, board.durationSeconds, board.nextStartDate);
            Services::Game().SubmitScore(board, score, [this, self, boardId](ServiceStatus submitted) {
                if (!self.IsAlive()) {
                    return;
                }
                if (submitted.code == 0) {
                    Log::Info("### Score reported to {}", boardId);
                } else {
                    Log::Warning("Score submission failed with error {}: {}", submitted.code, submitted.message);
                }
                // Lowered after success and failure alike. If a failure skipped it,
                // AreSubmitsPending would stay true and the result screen's fetch would wait
                // without end.
                --m_pendingSubmits;
            });
        });
}

void LeaderboardsController::FetchCurrentCompetitionLeaderboard(
    int competitionIndex, Callback<const Entries&> onSuccess, FailCallback onFail)
{
    FetchCompetitionLeaderboard(
        competitionIndex, CombinedBoardId, std::move(onSuccess), std::move(onFail), RankMax, false);
}

// The index must be that of the previous week, because the board found one occurrence back is
// checked against it.
void LeaderboardsController::FetchPreviousCompetitionLeaderboard(
    int competitionIndex, Callback<const Entries&> onSuccess, FailCallback onFail)
{
    FetchCompetitionLeaderboard(
        competitionIndex, CombinedBoardId, std::move(onSuccess), std::move(onFail), RankMax, true);
}

void LeaderboardsController::FetchCompetitionLeaderboard(int competitionIndex, const std::string& boardId,
    Callback<const Entries&> onSuccess, FailCallback onFail, int rankMax, bool previous)
{
    // Both checks answer through onFail before this call returns, so a caller must be ready for
    // its callback at once. A callback that is not set is skipped.
    if (!IsAuthenticated()) {
        return onFail ? onFail(Failure("Current user hasn't been authenticated")) : void();
    }
    if (boardId.empty()) {
        return onFail ? onFail(Failure("Can't find leaderboard Id")) : void();
    }
    FetchScores(competitionIndex, boardId, std::move(onSuccess), std::move(onFail), rankMax, previous);
}

void LeaderboardsController::FetchScores(int competitionIndex, const std::string& boardId,
    Callback<const Entries&> onSuccess, FailCallback onFail, int rankMax, bool previous)
{
    const Owner self = this;
    // Wraps the optional callback so that the steps below, and ShowEntries, can call it without
    // testing it.
    const auto fail = [onFail](const ManagedError::ErrorData& error) {
        if (onFail) {
            onFail(error);
        }
    };
    // Shared end of both paths, for the current board and for the earlier occurrence.
    const auto matched = [this, self, competitionIndex, boardId, onSuccess, fail, rankMax, previous](
                             const GameService::Leaderboard& board) {
        if (!self.IsAlive()) {
            return;
        }
        if (!VerifyBoard(competitionIndex, board)) {
            // For a past week, a board of another week is no error: the caller gets a single row
            // with the player's name, rank 0 and score 0. For the current week it is a failure.
            if (previous) {
                const Entries own = {{0, 0, OwnDisplayName()}};
                return onSuccess ? onSuccess(own) : void();
            }
            return fail(Failure(
                fmt::format("Current {} leaderboard does not match competition index {}", boardId, competitionIndex)));
        }
        Log::Info("Fetching scores from leaderboard id:{}, started at {} with duration {}, next start at {}", board.id,
            board.startDate, board.durationSeconds, board.nextStartDate);
        ShowEntries(board, onSuccess, fail, rankMax);
    };
    // The service is asked for the current occurrence first even when the previous one is wanted,
    // as that is looked up from it. These callbacks use no member themselves; matched does, and it
    // tests self first.
    Services::Game().LoadLeaderboards({boardId},
        [boardId, matched, fail, previous](ServiceStatus status, std::vector<GameService::Leaderboard> boards) {
            if (status.code != 0) {
                return fail(ServiceFailure(status));
            }
            if (boards.empty()) {
                return fail(Failure("Leaderboard id:" + boardId + " not found"));
            }
            if (!previous) {
                return matched(boards.front());
            }
            Services::Game().LoadPreviousOccurrence(boards.front(),
                [matched, fail, boardId](ServiceStatus earlier, std::optional<GameService::Leaderboard> board) {
                    if (earlier.code != 0) {
                        return fail(ServiceFailure(earlier));
                    }
                    // The lookup can succeed and still bring no earlier occurrence, which needs
                    // its own failure.
                    if (!board) {
                        return fail(Failure("Leaderboard id:" + boardId + " not found"));
                    }
                    matched(*board);
                });
        });
}

void LeaderboardsController::ShowEntries(
    const GameService::Leaderboard& board, Callback<const Entries&> onSuccess, FailCallback onFail, int rankMax)
{
    const Owner self = this;
    Services::Game().LoadEntries(board, rankMax,
        [this, self, onSuccess, onFail](
            ServiceStatus status, std::optional<GameService::Entry> local, std::vector<GameService::Entry> entries) {
            if (!self.IsAlive()) {
                return;
            }
            if (status.code != 0) {
                // Called without a test, so the caller must pass a callback that is set, as
                // FetchScores does with its wrapper.
                return onFail(ServiceFailure(status));
            }
            Log::Info("Local player score: {}", local ? local->score : 0);
            // Highest score first; equal scores keep the order the service gave. The ranks are the
            // service's own and are not renumbered.
            std::ranges::stable_sort(entries, std::greater<>(), &GameService::Entry::score);
            // The player's own row is added last in every case, even if it is already among the
            // others. The list is therefore never empty and can hold one row more than rankMax:
            // 100 ranks give up to 101 rows.
            Entries list;
            for (const GameService::Entry& entry : entries) {
                list.push_back({entry.rank, entry.score, entry.displayName});
            }
            // A player without a score on the board has rank 0 and score 0.
            list.push_back({local ? local->rank : 0, local ? local->score : 0, OwnDisplayName()});
            if (onSuccess) {
                onSuccess(list);
            }
        });
}

void LeaderboardsController::FetchOwnRank(
    int levelId, int episodeId, Callback<const LeaderboardEntry&> onSuccess, FailCallback onFail)
{
    const int index = CurrentIndex();
    if (episodeId != EpisodeFor(index)) {
        return onFail ? onFail(Failure("Wrong competition episode id")) : void();
    }
    // Asking for one rank is enough, as the own row comes in addition to the ranks. It is the last
    // of the list, which is why back() is used and can't meet an empty list.
    FetchCompetitionLeaderboard(
        index, GetLeaderboardId(levelId),
        [onSuccess](const Entries& list) {
            if (onSuccess) {
                onSuccess(list.back());
            }
        },
        std::move(onFail), 1, false);
}

// Static, so callers need no instance; without a live controller the data is dropped.
void LeaderboardsController::SetCompetitionLeaderboard(const CompetitionLeaderboardData& data)
{
    if (const Ref<LeaderboardsController> live = Find()) {
        live->m_competitionLeaderboard = data;
    }
}

ServerResponse::LeaderboardsRewardDO LeaderboardsController::GetReward(std::int64_t rank, int week) const
{
    if (rank < RankMin) {
        return {};
    }
    // Takes the first band whose maxRank reaches the rank, so the config must list bands in
    // ascending order. With bands up to 1, 10 and 100, rank 7 falls in the second, and rank 101
    // has none and gives an empty reward.
    const auto band = std::ranges::find_if(m_rewardConfig.Rewards,
        [rank](const ServerResponse::LeaderboardRewardItem& item) { return item.maxRank >= rank; });
    if (band == m_rewardConfig.Rewards.end() || band->variations.empty()) {
        return {};
    }
    // Variations rotate by week: with 4 of them, week 22 gives 22 % 4 = 2. The test above rules
    // out a division by zero, and week must not be negative, or the index would be too.
    const int variation = week % static_cast<int>(band->variations.size());
    return {*band, band->variations[static_cast<std::size_t>(variation)].rewards, variation};
}

void LeaderboardsController::SaveReward(
    const std::string& id, const ServerResponse::LeaderboardsRewardDO& data, Callback<> onSuccess, FailCallback onFail)
{
    const ServerResponse::LeaderboardsRewardEntry entry{.WeekId = id,
        .RewardType = data.reward.rewardType,
        .RewardName = data.reward.name,
        .RewardVariation = data.variationIndex};
    const auto saved = [this, onSuccess](const ServerResponse::LeaderboardsRewardLog& log) {
        // The answer's list replaces the local log as a whole and is stored before onSuccess runs,
        // so the callback already sees it through RewardLogs.
        m_rewardLogs = log.Rewards;
        for (const ServerResponse::LeaderboardsRewardEntry& claimed : log.Rewards) {
            Log::Info("### {}", claimed.WeekId);
        }
        if (onSuccess) {
            onSuccess();
        }
    };
    const auto refused = [onFail](const ManagedError::ErrorData& error) {
        Log::Warning("### Error:{}, {}", error.errorCode.value_or(0), error.errorMessage);
        if (onFail) {
            onFail(error);
        }
    };
    NetworkProvider::ConnectionMethods().AddLeaderboardsReward(
        entry, data.items, Guarded(this, saved), Guarded(this, refused));
}

// An empty rank takes the last rank's colour. An entry's rank of 0 is still a value and goes to
// m_Data as it is, so pass an empty optional for no rank.
Color LeaderboardsController::GetRankColor(std::optional<std::int64_t> rank) const
{
    if (!m_Data) {
        return Color::White();
    }
    return rank ? m_Data->GetRankColor(*rank) : m_Data->LastRankColor();
}

Asset<Sprite> LeaderboardsController::GetRewardSprite(std::optional<std::int64_t> rank) const
{
    return rank && m_Data ? m_Data->GetRewardSprite(*rank) : nullptr;
}

void LeaderboardsController::AuthenticateGameCenter()
{
    if (IsAuthenticated()) {
        Log::Info("Game service player {} ({})", m_localPlayer->playerId, m_localPlayer->displayName);
        return;
    }
    Services::Game().Authenticate(
        Guarded(this, [this](ServiceStatus status, std::optional<GameService::Player> player) {
            if (status.code != 0) {
                Log::Warning("Game service authentication failed with error {}: {}", status.code, status.message);
                return;
            }
            m_localPlayer = std::move(player);
            // A successful status may still come without a player or with one who isn't
            // authenticated, so this is tested before the player is read.
            if (IsAuthenticated()) {
                Log::Info("Game service player {} ({})", m_localPlayer->playerId, m_localPlayer->displayName);
            }
        }));
}

void LeaderboardsController::RefreshLocalPlayer()
{
    // Needed because AuthenticateGameCenter returns early for a player who is already
    // authenticated. Until the answer comes, IsAuthenticated is false and OwnDisplayName is empty.
    m_localPlayer.reset();
    AuthenticateGameCenter();
}

void LeaderboardsController::Synchronize(
    Callback<const std::optional<ManagedError::ErrorData>&> callback, int numRetries)
{
    RefreshLocalPlayer();
    const auto loaded = [this, callback](const CompetitionLeaderboardData& board) {
        m_competitionLeaderboard = board;
        if (callback) {
            callback(std::nullopt);
        }
    };
    const auto failed = [this, callback, numRetries](const ManagedError::ErrorData& error) {
        // Counts the tries that are left: numRetries 2 allows three attempts in all, each started
        // at once after the failure. The callback runs only at the end, with the last error or
        // with none. Each retry also refreshes the player and asks for the reward log again.
        if (numRetries >= 1) {
            Log::Warning("Retrying competition leaderboard fetching due to error: {}", error.ToString());
            Synchronize(callback, numRetries - 1);
            return;
        }
        Log::Warning("Failed to fetch competition leaderboard: {}", error.ToString());
        if (callback) {
            callback(error);
        }
    };
    NetworkProvider::ConnectionMethods().LoadCompetitionBoard(Guarded(this, loaded), Guarded(this, failed));
    // Runs beside the board request, and the callback does not wait for it. If it fails, the
    // previous logs stay.
    NetworkProvider::ConnectionMethods().GetLeaderboardsRewardLog(
        Guarded(this, [this](const ServerResponse::LeaderboardsRewardLog& log) { m_rewardLogs = log.Rewards; }), {});
}

// Takes a level number counted from 1 and opens that level directly if it is known to be
// reachable, or else the episode's level selection.
void LeaderboardsController::OnWantsToPlayLevel(int level)
{
    Log::Info("### Player wants to play level: {} of current competition", level);
    const Ref<LeaderboardsController> live = Find();
    const int episodeId = live ? live->CurrentEpisode() : 0;
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    if (!episodes->IsEpisodeAccessible(episodeId)) {
        Log::Warning("### Cannot open a level from episode {} as it is not accessible yet", episodeId);
        return;
    }
    const EpisodeItemDataPtr episode = episodes->FindEpisode(episodeId);
    // An unknown episode counts as having no levels, so any number is out of bounds and the
    // episode is not read further down.
    const int count = episode ? episode->LevelCount() : 0;
    if (level < 1 || level > count) {
        Log::Info("### Open LevelSelectionView as level {} is out of bounds (1 - {})", level, count);
        return OpenLevelSelectionView(episodeId);
    }
    // The first level has no level before it, so it must be handled before the lookup of the
    // previous score.
    if (level == 1) {
        Log::Info("### Open first level of episode with no extra checks");
        BirdIslandController::Instance()->LoadLevelDirect(episodeId, 1, false);
        return;
    }
    const std::vector<PlayerLevelScore>* scores = NetworkProvider::ConnectionMethods().TryGetEpisodeScores(episodeId);
    const std::string previous = BirdIslandController::ShortLevelName(episode->Level(level - 1).Name);
    // Scores are matched by short level name, hence the shortening above. A null list is treated
    // like a missing score and leads to the selection view.
    if (scores != nullptr && std::ranges::count(*scores, previous, &PlayerLevelScore::levelName) > 0) {
        Log::Info("### Found existing score for previous level, open level {} directly", level);
        BirdIslandController::Instance()->LoadLevelDirect(episodeId, level, false);
    } else {
        Log::Info("### Level {} is locked, open level selection view instead", level);
        OpenLevelSelectionView(episodeId);
    }
}

void LeaderboardsController::OpenLevelSelectionView(int episodeId)
{
    GameController::Instance()->LastSelectedEpisodeId = episodeId;
    BirdIslandController::Instance()->OpenBirdIslandMenu(EpisodeController::Instance()->FindEpisode(episodeId));
}

void LeaderboardsController::OnLevelButtonsSpawned()
{
    const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>();
    // While the competition is locked or inactive, the button is left as it is and not hidden.
    // Otherwise it shows only on the current competition's episode.
    if (IsUnlocked() && IsActive() && buttons) {
        buttons->SetCompetitionButtonVisible(BirdIslandController::Instance()->EpisodeID() == CurrentEpisode());
    }
}

} // namespace tarnwick
