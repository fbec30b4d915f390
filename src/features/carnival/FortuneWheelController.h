#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/time/DateTime.h"
#include "server/ManagedError.h"
#include "server/records/RewardLogs.h"

#include <optional>

namespace tarnwick {

namespace ServerResponse {
struct FortuneWheelReward;
}

/// Told whether a synchronisation went well: no error, or the last one.
using SyncCallback = Callback<const std::optional<ManagedError::ErrorData>&>;

/// The carnival's wheel of fortune, with one free spin a UTC day, and the ledger of the tickets that the wheel and
/// other features have handed out. Those others log theirs with a time stamp of 0, which never moves the cooldown.
class FortuneWheelController final : public Singleton<FortuneWheelController> {
public:
    using PastReward = ServerResponse::FortuneWheelPastReward;

    /// The server's idea of now.
    static DateTime Clock();
    /// The next UTC midnight after that Unix second.
    static DateTime CooldownFromTimestamp(std::int64_t unixSeconds);

    bool IsSynchronized() const { return m_syncStatus; }
    DateTime CooldownEnd() const { return m_cooldownEnd; }
    int TicketsGained() const { return m_totalTickets; }
    /// The log's last entry, or null.
    const PastReward* LastReward() const;
    bool Available() const { return CooldownEnd() < Clock(); }
    const std::optional<std::vector<PastReward>>& RewardLog() const { return m_rewardLog; }

    /// Fetches the log, trying again at once up to `numRetries` times.
    void Synchronize(SyncCallback callback, int numRetries);
    /// Records a spin's prize, and puts the wheel on cooldown at once.
    void AddReward(const ServerResponse::FortuneWheelReward& reward);
    /// Records tickets that make up for a balance gone below zero.
    void AddExtraCarnivalTickets(int num);
    /// Puts an entry that was stored elsewhere at the front of the log held here.
    void PrependRewardEntry(const PastReward& entry);
    /// Pays tickets won outside the wheel (a box, a daily level's prize), which its log keeps as well, and shows them
    /// in the wheel's list once saved; `what` names the payout in the log of a failure.
    static void PayTickets(int amount, const char* what);
    void ReplaceRewardLog(std::vector<PastReward> log);
    void RefreshCached();

private:
    void Awake() override;
    /// Midnight opens the next free spin while the game runs.
    void Update() override;
    /// The carnival's wheel tab wears a badge while the day's free spin waits, once the log is known.
    void UpdateSpinNotification();
    void TakeLog(const ServerResponse::FortuneWheelLog& log);
    void RecalculateCooldown();
    void RecalculateTicketCount();

    std::optional<std::vector<PastReward>> m_rewardLog;
    DateTime m_cooldownEnd = DateTime::UnixEpoch();
    int m_totalTickets = 0;
    bool m_syncStatus = false;
    /// What the badges were last told; nothing yet at first, so that the first word is always said.
    std::optional<bool> m_spinNotified;
};

} // namespace tarnwick
