#pragma once

#include "platform/services/ServiceStatus.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarnwick {

/// The platform's player account: achievements, its own screen and the button that opens it, and the age check.
class GameService {
public:
    struct Achievement {
        std::string identifier;
        bool isCompleted = false;
    };

    struct Player {
        std::string playerId;
        std::string displayName;
        bool isAuthenticated = false;
    };

    /// One occurrence of a recurring leaderboard; times in Unix seconds.
    struct Leaderboard {
        std::string id;
        std::int64_t startDate = 0;
        std::int64_t durationSeconds = 0;
        std::int64_t nextStartDate = 0;
    };

    struct Entry {
        std::string displayName;
        std::int64_t score = 0;
        /// 0 for none.
        std::int64_t rank = 0;
    };

    virtual ~GameService() = default;

    virtual void Authenticate(ServiceCompletion<std::optional<Player>> done) = 0;
    /// The current occurrence of each board that is known.
    virtual void LoadLeaderboards(const std::vector<std::string>& ids, ServiceCompletion<std::vector<Leaderboard>> done)
        = 0;
    virtual void LoadPreviousOccurrence(const Leaderboard& board, ServiceCompletion<std::optional<Leaderboard>> done)
        = 0;
    /// Ranks 1 to `rankMax` of that occurrence, and the local player's entry, which is empty without a score.
    virtual void LoadEntries(
        const Leaderboard& board, int rankMax, ServiceCompletion<std::optional<Entry>, std::vector<Entry>> done)
        = 0;
    /// Into the occurrence that was loaded.
    virtual void SubmitScore(const Leaderboard& board, std::int64_t score, ServiceCompletion<> done) = 0;

    virtual void LoadAchievements(ServiceCompletion<std::vector<Achievement>> done) = 0;
    /// The completion's flag, not its code, tells whether the report was accepted.
    virtual void ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done) = 0;
    virtual void ResetAchievements(ServiceCompletion<> done) = 0;

    virtual void ToggleAccessPoint(bool isActive, int corner) = 0;
    virtual void TriggerAccessPoint() = 0;
    virtual bool IsPresenting() const = 0;
    virtual bool IsPlayerUnderage() const = 0;
};

/// Keeps the completed achievements and the leaderboards with the stored settings; it has no screen and knows no age.
/// Its one player stands for the device. A board is made on first use; occurrence k of every board runs from the
/// epoch plus k periods for one period, and each board keeps its two latest occurrences.
class LocalGameService final : public GameService {
public:
    /// Unix seconds.
    using Clock = std::function<std::int64_t()>;

    /// Unix seconds.
    void SetRecurrence(std::int64_t epoch, std::int64_t periodSeconds);
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    /// The name that the player goes by, asked at each use.
    void SetDisplayNameSource(std::function<std::string()> source) { m_displayName = std::move(source); }

    void Authenticate(ServiceCompletion<std::optional<Player>> done) override;
    void LoadLeaderboards(
        const std::vector<std::string>& ids, ServiceCompletion<std::vector<Leaderboard>> done) override;
    void LoadPreviousOccurrence(const Leaderboard& board, ServiceCompletion<std::optional<Leaderboard>> done) override;
    void LoadEntries(const Leaderboard& board, int rankMax,
        ServiceCompletion<std::optional<Entry>, std::vector<Entry>> done) override;
    void SubmitScore(const Leaderboard& board, std::int64_t score, ServiceCompletion<> done) override;
    void LoadAchievements(ServiceCompletion<std::vector<Achievement>> done) override;
    void ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done) override;
    void ResetAchievements(ServiceCompletion<> done) override;

    void ToggleAccessPoint(bool, int) override {}
    void TriggerAccessPoint() override {}
    bool IsPresenting() const override { return false; }
    bool IsPlayerUnderage() const override { return false; }

private:
    std::int64_t Occurrence(std::int64_t startDate) const;
    Leaderboard OccurrenceOf(const std::string& id, std::int64_t occurrence) const;
    std::string DisplayName() const { return m_displayName ? m_displayName() : std::string{}; }

    std::int64_t m_epoch = 0;
    std::int64_t m_period = 7 * 24 * 3600;
    Clock m_clock;
    std::function<std::string()> m_displayName;
};

} // namespace tarnwick
