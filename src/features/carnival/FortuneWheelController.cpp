/*
 * Holds the log of wheel prizes and ticket payouts in memory and derives from it when the next
 * spin opens, how many tickets were gained and whether the badge shows. The replies to a fetch, a
 * spin or extra tickets replace the held log, and what depends on it is then worked out again. A
 * spin is entered locally first and is confirmed or withdrawn when the server answers. An optional
 * without a value means that the log is not known yet, which keeps the badge off.
 */
#include "features/carnival/FortuneWheelController.h"

#include "framework/reminders/ReminderNotificationController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/NotificationIcon.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/ServerTimeManager.h"
#include "server/analytics/Analytics.h"
#include "server/records/FeatureConfigs.h"
#include "ui/popups/ErrorPopupConfigurations.h"

namespace tarnwick {

REGISTER_COMPONENT(FortuneWheelController);

void FortuneWheelController::Awake()
{
    SetSingletonName();
}

void FortuneWheelController::Update()
{
    // Polls only while the badge was last told that no spin waits. An optional without a value
    // does not equal false, so the first word is left to a refresh, and a badge that is on is
    // turned off by the methods that change the log.
    if (m_spinNotified == false && m_rewardLog) {
        UpdateSpinNotification();
    }
}

void FortuneWheelController::UpdateSpinNotification()
{
    const bool pending = m_rewardLog && Available();
    // An optional without a value differs from both true and false, so the first call gets past
    // this test whatever `pending` is.
    if (pending == m_spinNotified) {
        return;
    }
    m_spinNotified = pending;
    if (pending) {
        NotificationIcon::ReceiveNotification(NotificationType::SpinAvailable);
    } else {
        NotificationIcon::ClearNotification(NotificationType::SpinAvailable);
    }
}

DateTime FortuneWheelController::Clock()
{
    return ServerTimeManager::ApproximateRealUtcNow();
}

DateTime FortuneWheelController::CooldownFromTimestamp(std::int64_t unixSeconds)
{
    const DateTime time = DateTime::FromUnixSeconds(unixSeconds);
    // Adding what is left of the day lands on midnight: second 90000 is 01:00 of its day, so 23
    // hours are added and the result is second 172800. A stamp exactly at midnight gets a whole
    // day.
    return time + (TimeSpan::FromDays(1) - time.TimeOfDay());
}

const FortuneWheelController::PastReward* FortuneWheelController::LastReward() const
{
    return m_rewardLog && !m_rewardLog->empty() ? &m_rewardLog->back() : nullptr;
}

void FortuneWheelController::Synchronize(SyncCallback callback, int numRetries)
{
    m_syncStatus = false;
    const auto fetched = [this, callback](const ServerResponse::FortuneWheelLog& log) {
        TakeLog(log);
        m_syncStatus = true;
        // A spin's or a claim's tickets fly to the counters, which then show the balance; a log read anew does not.
        GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
        callback(std::nullopt);
    };
    const auto failed = [this, callback, numRetries](const ManagedError::ErrorData& error) {
        // With `numRetries` at 2 there are at most three requests, and `callback` hears only the
        // final outcome.
        if (numRetries >= 1) {
            Log::Warning("Retrying Vevizevur reward log fetching due to error: {}", error.ToString());
            Synchronize(callback, numRetries - 1);
            return;
        }
        Log::Error("Failed to retrieve Vevizevur reward log: {}", error.ToString());
        // A log held from before stays, so the cooldown, the count and the badge follow from that
        // one.
        RefreshCached();
        callback(error);
    };
    NetworkProvider::ConnectionMethods().GetFortuneWheelLog(fetched, failed);
}

void FortuneWheelController::AddReward(const ServerResponse::FortuneWheelReward& reward)
{
    PastReward entry{reward.ItemId, reward.ItemCount};
    entry.SetTimeStamp(Clock().ToUnixSeconds());
    if (!m_rewardLog) {
        m_rewardLog.emplace();
    }
    m_rewardLog->push_back(entry);
    RecalculateTicketCount();
    // Taken straight from the new entry, so that the wheel is shut before the request goes out.
    // The badge update below reads this value.
    m_cooldownEnd = CooldownFromTimestamp(entry.TimeStamp());
    UpdateSpinNotification();

    const auto recorded = [this, entry](const ServerResponse::FortuneWheelLog& log) {
        TakeLog(log);
        Log::Info("New Vevizevur reward: {} x {} @ {}", entry.ItemId, entry.ItemCount, entry.TimeStampString);
        ReminderNotificationController::RefreshNotifications();
    };
    // A prize that is not saved is not won: it leaves the log again, the wheel can be spun again, and the player is
    // told.
    const auto failed = Guarded(this, [this, entry](const ManagedError::ErrorData& error) {
        Log::Error("Failed to record Vevizevur reward: {}", error.errorMessage);
        if (m_rewardLog) {
            // The entry is looked up by its contents, because another reply may have replaced the
            // whole log meanwhile and a position or pointer into it would no longer hold.
            const auto unsaved = std::ranges::find_if(*m_rewardLog, [&](const PastReward& past) {
                return past.ItemId == entry.ItemId && past.ItemCount == entry.ItemCount
                    && past.TimeStamp() == entry.TimeStamp();
            });
            if (unsaved != m_rewardLog->end()) {
                m_rewardLog->erase(unsaved);
            }
        }
        RecalculateTicketCount();
        RecalculateCooldown();
        UpdateSpinNotification();
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
    });
    NetworkProvider::ConnectionMethods().AddFortuneWheelReward(entry, recorded, failed);
    if (reward.ItemId == Constants::Inventory::CarnivalCurrency) {
        Analytics::LogTicketGained(reward.ItemCount, TicketsSource::Vevizevur);
    }
}

void FortuneWheelController::AddExtraCarnivalTickets(int num)
{
    // Counted before the reply. A success counts afresh from the server's log, so `num` is not
    // added twice.
    m_totalTickets += num;
    const auto recorded = [this, num](const ServerResponse::FortuneWheelLog& log) {
        m_rewardLog = log.Rewards;
        Log::Info("New Vevizevur (extra) reward: CarnivalCurrency x {}", num);
        RecalculateTicketCount();
    };
    const auto failed = [](const ManagedError::ErrorData& error) {
        Log::Error("Failed to record Vevizevur reward: {}", error.errorMessage);
    };
    NetworkProvider::ConnectionMethods().AddFortuneWheelTickets(num, recorded, failed);
}

void FortuneWheelController::PayTickets(int amount, const char* what)
{
    NetworkProvider::ConnectionMethods().AddCurrencyBoxTickets(
        amount,
        [amount](const ServerResponse::FortuneWheelLog&) {
            // The method is static and the reply comes later, so the controller is looked up only
            // then.
            if (const Ref<FortuneWheelController> wheel = Find()) {
                wheel->PrependRewardEntry({Constants::Inventory::CarnivalCurrency, amount, "0"});
            }
        },
        [what](const ManagedError::ErrorData& error) { Log::Error("Failed to add {}: {}", what, error.errorMessage); });
}

void FortuneWheelController::PrependRewardEntry(const PastReward& entry)
{
    if (!m_rewardLog) {
        m_rewardLog.emplace();
    }
    // At the front, the entry leaves `LastReward` as it was, unless the log was empty.
    m_rewardLog->insert(m_rewardLog->begin(), entry);
    RefreshCached();
}

void FortuneWheelController::ReplaceRewardLog(std::vector<PastReward> log)
{
    m_rewardLog = std::move(log);
    RefreshCached();
}

void FortuneWheelController::RefreshCached()
{
    // The cooldown comes first, because `UpdateSpinNotification` reads it through `Available`.
    RecalculateCooldown();
    RecalculateTicketCount();
    UpdateSpinNotification();
}

void FortuneWheelController::TakeLog(const ServerResponse::FortuneWheelLog& log)
{
    m_rewardLog = log.Rewards;
    RefreshCached();
}

void FortuneWheelController::RecalculateCooldown()
{
    const PastReward* latest = nullptr;
    if (m_rewardLog) {
        for (const PastReward& entry : *m_rewardLog) {
            // The log need not be in order of time, so all of it is searched: stamps 0, 90000 and
            // 50000 give 90000. With nothing but zeros the cooldown ends at second 86400, which is
            // long past.
            if (latest == nullptr || entry.TimeStamp() > latest->TimeStamp()) {
                latest = &entry;
            }
        }
    }
    m_cooldownEnd = latest != nullptr ? CooldownFromTimestamp(latest->TimeStamp()) : DateTime::UnixEpoch();
}

void FortuneWheelController::RecalculateTicketCount()
{
    m_totalTickets = 0;
    if (m_rewardLog) {
        for (const PastReward& entry : *m_rewardLog) {
            m_totalTickets += entry.ItemId == Constants::Inventory::CarnivalCurrency ? entry.ItemCount : 0;
        }
    }
}

} // namespace tarnwick
