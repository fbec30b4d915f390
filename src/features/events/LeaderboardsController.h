#pragma once

#include "features/events/CompetitionDataSO.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/services/GameService.h"
#include "platform/time/DateTime.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/LevelLeaderboardData.h"
#include "server/records/RewardLogs.h"

#include <optional>

namespace tarnwick {

namespace ManagedError {
struct ErrorData;
}

/// One row of a fetched board.
struct LeaderboardEntry {
    /// 0 for no rank.
    std::int64_t Rank = 0;
    std::int64_t Score = 0;
    std::string DisplayName;

    std::string ToString() const;
};

/// The weekly competition: which one runs now and on which episode, the scores that finished levels send to its
/// boards, the device's best scores of each week, the boards' top ranks and the player's own, and the rewards of the
/// final ranks.
class LeaderboardsController final : public Singleton<LeaderboardsController> {
public:
    using Entries = std::vector<LeaderboardEntry>;
    using FailCallback = Callback<const ManagedError::ErrorData&>;

    static constexpr auto CompetitionPrefix = "C7D";
    static constexpr TimeSpan CompetitionInterval = TimeSpan::FromDays(7);
    static constexpr int CombinedLeaderboardIndex = 1000;
    static constexpr int RankMin = 1;
    static constexpr int RankMax = 100;
    static constexpr auto CombinedBoardId = "Competition1_Global";
    /// Thursday 2024-01-04 at 12:00 UTC.
    static DateTime CompetitionEpoch();
    /// One minute after competition 22 starts, 2024-06-06 12:01 UTC.
    static DateTime FirstCompetition();

    void Describe(Fields& fields) override;

    // Calendar, on `Clock`
    static DateTime Clock();
    static int IndexAt(DateTime utc);
    static int CurrentIndex() { return IndexAt(Clock()); }
    static int PreviousIndex() { return std::max(CurrentIndex() - 1, 0); }
    static int CompetitionsSinceStart() { return PreviousIndex(); }
    static DateTime StartTimeFor(int competitionIndex);
    static DateTime GetCompetitionEnd() { return StartTimeFor(CurrentIndex()) + CompetitionInterval; }
    static std::string GetCompetitionId(int competitionIndex);
    static std::string GetCurrentCompetitionId() { return GetCompetitionId(CurrentIndex()); }
    static std::string GetPreviousCompetitionId() { return GetCompetitionId(PreviousIndex()); }
    int EpisodeFor(int competitionIndex) const;
    int CurrentEpisode() const { return EpisodeFor(CurrentIndex()); }
    int PreviousEpisode() const { return EpisodeFor(PreviousIndex()); }
    bool IsCurrentCompetition(int episodeId) const { return episodeId == CurrentEpisode(); }
    static std::string GetLeaderboardId(int levelId);
    static bool IsFirstCompetitionAt(DateTime utc);
    static bool IsFirstCompetition() { return IsFirstCompetitionAt(Clock()); }
    /// Once the start has been verified against network time, it stays active on the device.
    static bool IsActive();
    static bool IsUnlocked();
    static bool VerifiedActive();
    static void SetVerifiedActive(bool active);
    bool IsAuthenticated() const { return m_localPlayer && m_localPlayer->isAuthenticated; }
    bool ConfirmGameCenterLogin() const { return IsAuthenticated(); }
    std::string OwnDisplayName() const { return IsAuthenticated() ? m_localPlayer->displayName : std::string{}; }
    bool AreSubmitsPending() const { return m_pendingSubmits > 0; }
    const std::optional<std::vector<ServerResponse::LeaderboardsRewardEntry>>& RewardLogs() const
    {
        return m_rewardLogs;
    }
    void SetRewardLogs(std::vector<ServerResponse::LeaderboardsRewardEntry> logs) { m_rewardLogs = std::move(logs); }
    const std::optional<CompetitionLeaderboardData>& CompetitionBoard() const { return m_competitionLeaderboard; }

    // Scores and boards
    void OnLevelCompleted(int episodeId, int levelIndex, int score, const std::string& levelName);
    void ReportScore(int competitionIndex, int levelId, std::int64_t score);
    void ReportCombinedScore(int competitionIndex, const LevelHighScoresData& competition);
    void SubmitScore(int competitionIndex, std::int64_t score, const std::string& boardId);
    void FetchCurrentCompetitionLeaderboard(
        int competitionIndex, Callback<const Entries&> onSuccess, FailCallback onFail);
    void FetchPreviousCompetitionLeaderboard(
        int competitionIndex, Callback<const Entries&> onSuccess, FailCallback onFail);
    void FetchCompetitionLeaderboard(int competitionIndex, const std::string& boardId,
        Callback<const Entries&> onSuccess, FailCallback onFail, int rankMax, bool previous);
    /// The player's own entry on a level's board of the current competition.
    void FetchOwnRank(int levelId, int episodeId, Callback<const LeaderboardEntry&> onSuccess, FailCallback onFail);
    static void SetCompetitionLeaderboard(const CompetitionLeaderboardData& data);

    // Rewards and players
    /// Below rank 1 there is no band.
    ServerResponse::LeaderboardsRewardDO GetReward(std::int64_t rank, int week) const;
    void SaveReward(const std::string& id, const ServerResponse::LeaderboardsRewardDO& data, Callback<> onSuccess = {},
        FailCallback onFail = {});
    Color GetRankColor(std::optional<std::int64_t> rank) const;
    Asset<Sprite> GetRewardSprite(std::optional<std::int64_t> rank) const;
    void AuthenticateGameCenter();
    /// Asks the game service for the player again, who may go by another profile's name by now.
    void RefreshLocalPlayer();
    void Synchronize(Callback<const std::optional<ManagedError::ErrorData>&> callback, int numRetries);
    void CheckActivities() {}
    static void OnWantsToPlayLevel(int level);
    static void OpenLevelSelectionView(int episodeId);
    void OnLevelButtonsSpawned();

private:
    void Awake() override;
    void Start() override;
    bool VerifyBoard(int competitionIndex, const GameService::Leaderboard& board) const;
    void FetchScores(int competitionIndex, const std::string& boardId, Callback<const Entries&> onSuccess,
        FailCallback onFail, int rankMax, bool previous);
    void ShowEntries(
        const GameService::Leaderboard& board, Callback<const Entries&> onSuccess, FailCallback onFail, int rankMax);

    Asset<CompetitionDataSO> m_Data;
    std::optional<CompetitionLeaderboardData> m_competitionLeaderboard;
    ServerResponse::LeaderboardRewardConfig m_rewardConfig;
    int m_pendingSubmits = 0;
    std::optional<GameService::Player> m_localPlayer;
    std::optional<std::vector<ServerResponse::LeaderboardsRewardEntry>> m_rewardLogs;
};

} // namespace tarnwick
