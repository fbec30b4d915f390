#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"
#include "platform/time/DateTime.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/TournamentData.h"

#include <memory>
#include <optional>

namespace tarnwick {

struct EpisodeItemData;
struct OutputGameFinished;

/// The carnival's bird toss: a few levels that change every UTC day, whose first wins pay 1, 2 and 3 tickets. It is
/// also where the ticket balance is added up, from what every booth has paid and what costumes and avatars cost.
class DailyChallengeController final : public Singleton<DailyChallengeController> {
public:
    using DailyChallenge = ServerResponse::DailyChallenge;
    using DailyChallengeLevel = ServerResponse::DailyChallengeLevel;

    /// The level count while there is no challenge.
    static constexpr int DefaultDailyChallengeLevels = 3;
    static constexpr int FirstEpisodeId = 10000;
    static constexpr int LastEpisodeId = 49999;

    static bool IsDailyChallengeEpisode(int id) { return id >= FirstEpisodeId && id <= LastEpisodeId; }
    /// Refreshes the server time, then the end of the challenge's day, then calls back.
    static void FetchNewChallengeTime(Callback<> callback = nullptr);
    /// The time left in the server's day. Moves the stored end of the day forward.
    static TimeSpan CalculateRemainingTimeOfTheDay();
    /// Unix seconds; 0 while none was stored.
    static std::int64_t ActiveStreakEndTime();
    static void SetActiveStreakEndTime(std::int64_t seconds);
    /// Zero or less once the day is over.
    static TimeSpan RemainingTime();
    /// Shows or closes the waiting popup, and blocks the input meanwhile.
    static void SetLoadingState(bool loading);
    static std::optional<DateTime> ConvertToDateTime(const std::string& date);
    static LevelScores DailyChallengeScores(const LevelScores& scores);
    /// Tickets for a day with that many levels won: 1, 3 and 6, as if won in order; levels past the third add nothing.
    static int PointsForStrike(int count);
    /// The day of the challenge, "dd.MM.yyyy".
    static std::string Today();
    /// The challenge on `today`: the configured day of that date, else the configured days taken in turn after the
    /// last one. None before the last configured day when that date is not configured.
    static std::optional<DailyChallenge> ChallengeOn(const std::vector<DailyChallenge>& days, const std::string& today);

    /// Set while one of the day's levels is played from the list.
    static bool PlayedStreak;

    void Synchronize();
    std::optional<DailyChallenge> GetCurrentChallenge() const;
    /// By the level file's name, in play order.
    OrderedMap<std::string, DailyChallengeLevel> GetCurrentLevels() const;
    /// Today's challenge as an episode; null without one.
    std::shared_ptr<EpisodeItemData> GetEpisodeItemData() const;
    bool CurrentDayLevelsCompleted() const;
    int DailyChallengeLevelsCount() const;
    const std::vector<int>& PointsPerLevel() const { return m_pointsPerLevel; }
    /// The tickets for winning the level at that place in the day for the first time; 0 beyond the list.
    int PointsForPosition(std::size_t position) const;
    int DailyChallengeEarnedTickets() const;
    /// May be below zero.
    int GetRawTicketBalance() const;
    /// The balance as shown and spent, never below zero.
    int GetTicketsAmount();
    void RequestTicketsBalanceRestore(int balance);
    /// Shows the waiting popup while the server time is refreshed, then hands over today's episode.
    void FetchNewConfigFromLobby(Callback<std::shared_ptr<EpisodeItemData>> callback);
    void CacheTicketsGained(const OutputGameFinished& finished);
    void ResetCachedTicketCount() { m_lastTicketsGained = 0; }
    int LastTicketsGained() const { return m_lastTicketsGained; }
    void SetLastTicketsGained(int tickets) { m_lastTicketsGained = tickets; }
    const std::optional<std::vector<DailyChallenge>>& DailyChallengeData() const { return m_dailyChallengeData; }
    void SetDailyChallengeData(std::vector<DailyChallenge> data) { m_dailyChallengeData = std::move(data); }

private:
    void Awake() override;
    void Start() override;
    void LevelCompleted();
    /// Whether every earnings log that the balance adds up has been read, so that a balance below zero is real.
    static bool AllTermsLoaded();

    std::optional<std::vector<DailyChallenge>> m_dailyChallengeData;
    std::vector<int> m_pointsPerLevel{1, 2, 3};
    bool m_triedRestoreBalance = false;
    int m_lastTicketsGained = 0;
};

} // namespace tarnwick
