#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "server/records/FeatureConfigs.h"

#include <optional>

namespace tarnwick {

class DateTime;

namespace ManagedError {
struct ErrorData;
}

/// The days of the holiday calendar, each with its reward, and which of them the player has claimed.
class HolidayCalendarController final : public Singleton<HolidayCalendarController> {
public:
    static constexpr auto DateFormat = "dd.MM.yyyy";

    using SyncCallback = std::function<void(const std::optional<ManagedError::ErrorData>&)>;

    /// Fetches the claimed days, trying again at once up to `numRetries` times.
    void Synchronize(SyncCallback callback, int numRetries);
    /// Stores the claim. On failure the error goes to `onFail` and nothing changes.
    void ClaimReward(const ServerResponse::CalendarReward& reward, Callback<> onSuccess = {},
        Callback<const ManagedError::ErrorData&> onFail = {});

    /// From the start of the reward's own day, by the device's local calendar.
    static bool RewardAvailable(const std::string& rewardDate);
    /// The same for a given local time.
    static bool RewardAvailableAt(const std::string& rewardDate, const DateTime& localNow);
    static bool RewardClaimed(const std::string& date);
    bool AnyRewardLevelUnlocked() const;
    bool CostumeRewardUnlocked(const std::string& skinId) const;
    int UnlockedRewardLevelsCount() const;
    /// Whether a day has come that has not been claimed yet.
    bool AnyDueRewardUnclaimed() const;
    /// Whether the first day has come.
    bool HasStarted() const;

    const std::vector<ServerResponse::CalendarReward>& Rewards() const { return m_rewards; }
    int TicketsGained() const { return m_ticketsGained; }
    const std::optional<std::vector<std::string>>& ClaimedDays() const { return m_claimedDays; }
    /// The claimed days have been read.
    bool IsSynchronized() const { return m_claimedDays.has_value(); }

private:
    void Awake() override;
    void Start() override;
    void TakeLog(const std::vector<std::string>& claimed);
    /// Gives the costume of every claimed day whose costume is not owned; owning it twice changes nothing.
    void GiveMissingCostumes();
    void RecalculateTicketCount();
    bool IsClaimed(const std::string& date) const;

    std::vector<ServerResponse::CalendarReward> m_rewards;
    int m_ticketsGained = 0;
    std::optional<std::vector<std::string>> m_claimedDays;
};

} // namespace tarnwick
