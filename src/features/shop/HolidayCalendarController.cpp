/*
 * Keeps the calendar's reward days, taken from the server's configuration, beside the list of days
 * the player has claimed, and answers questions about the two. Start fills the rewards;
 * Synchronize and ClaimReward each send a request, and on success TakeLog replaces the claimed
 * list, recounts the tickets and raises the shop's ticket event. Until a log has arrived the list
 * is an empty optional, and every day counts as unclaimed. Days are matched by comparing date
 * strings, so the configuration and the log must write a date in the same way.
 */
#include "features/shop/HolidayCalendarController.h"

#include "debug/menu/DebugOverrides.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/analytics/Analytics.h"

#include <algorithm>

namespace tarnwick {
namespace {

using ServerResponse::CalendarReward;

constexpr auto LevelReward = "Level";
constexpr auto CostumeReward = "Costume";

} // namespace

REGISTER_COMPONENT(HolidayCalendarController);

void HolidayCalendarController::Awake()
{
    SetSingletonName();
}

void HolidayCalendarController::Start()
{
    m_rewards = NetworkProvider::ConnectionMethods().GetHolidayCalendarRewardsConfig().CalenderRewards;
}

void HolidayCalendarController::Synchronize(SyncCallback callback, int numRetries)
{
    const auto success = Guarded(this, [this, callback](const ServerResponse::HolidayCalendarLog& log) {
        // The log has to be taken first, because GiveMissingCostumes asks IsClaimed about the list
        // stored here.
        TakeLog(log.Claimed);
        GiveMissingCostumes();
        if (callback) {
            callback(std::nullopt);
        }
    });
    const auto fail = Guarded(this, [this, callback, numRetries](const ManagedError::ErrorData& error) {
        // The count goes down by one with each new request, so 2 allows three requests in all, and
        // 0 or less allows one. The callback hears only of the last failure, never of those that
        // led to a retry.
        if (numRetries >= 1) {
            Log::Warning("Retrying calendar reward log fetching due to error: {}", error.ToString());
            Synchronize(callback, numRetries - 1);
            return;
        }
        const std::string message = fmt::format("Failed to retrieve calendar reward log: {}", error.ToString());
        Log::Error("{}", message);
        Analytics::LogRecoverableError(message);
        if (callback) {
            callback(error);
        }
    });
    NetworkProvider::ConnectionMethods().GetHolidayCalendarLog(success, fail);
}

void HolidayCalendarController::ClaimReward(
    const CalendarReward& reward, Callback<> onSuccess, Callback<const ManagedError::ErrorData&> onFail)
{
    const auto stored = Guarded(this, [this, onSuccess](const ServerResponse::HolidayCalendarLog& log) {
        // The new log is stored before onSuccess runs, so the caller already sees the day as
        // claimed and the tickets counted.
        TakeLog(log.Claimed);
        onSuccess();
    });
    const auto refused = [onFail](const ManagedError::ErrorData& error) {
        Log::Warning("Claiming the calendar's reward failed: {}", error.ToString());
        onFail(error);
    };
    NetworkProvider::ConnectionMethods().AddHolidayCalendarLog(reward, stored, refused);
}

void HolidayCalendarController::GiveMissingCostumes()
{
    // Saves of older versions claimed a costume's day before they gave the costume, and a stop between the two lost it.
    std::vector<ServerResponse::Inventory::BatchEntryItem> missing;
    const auto& owned = Inventory::Instance()->GetInventory().NonConsumables;
    for (const CalendarReward& reward : m_rewards) {
        // A costume is missing when its day is claimed and no non-consumable item in the inventory
        // bears its name.
        if (reward.rewardType == CostumeReward && IsClaimed(reward.date)
            && std::ranges::count(owned, reward.value, &ServerResponse::Inventory::NonConsumable::Name) == 0) {
            missing.push_back({reward.value, 1, false});
        }
    }
    if (missing.empty()) {
        return;
    }
    Log::Warning("Giving {} costume(s) of claimed calendar days that were never given", missing.size());
    // A failure is only logged. Nothing records the attempt, so the next Synchronize finds the
    // costume still not owned and asks for it again.
    NetworkProvider::ConnectionMethods().AddBatchItems(
        missing, [] {},
        [](const ManagedError::ErrorData& error) {
            Log::Warning("The costume of a claimed calendar day could not be given: {}", error.ToString());
        });
}

void HolidayCalendarController::TakeLog(const std::vector<std::string>& claimed)
{
    m_claimedDays = claimed;
    // The count comes before the event, so that listeners who read TicketsGained get the new
    // number.
    RecalculateTicketCount();
    GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
}

void HolidayCalendarController::RecalculateTicketCount()
{
    // Cleared first, so each early return below leaves 0. The sum is stored only at the end:
    // claimed ticket days of "5" and "10" give 15, but one claimed value that is not a number
    // makes the whole result 0, not a part of the sum.
    m_ticketsGained = 0;
    if (!m_claimedDays) {
        return;
    }
    int tickets = 0;
    for (const CalendarReward& reward : m_rewards) {
        if (reward.rewardType != Constants::Inventory::CarnivalCurrency || !IsClaimed(reward.date)) {
            continue;
        }
        const std::optional<long long> value = Strings::ParseInteger(reward.value);
        if (!value) {
            return;
        }
        tickets += static_cast<int>(*value);
    }
    m_ticketsGained = tickets;
}

bool HolidayCalendarController::RewardAvailable(const std::string& rewardDate)
{
    // A date chosen in the debug menu takes the place of the device's clock.
    const std::optional<DateTime> chosen = DebugHolidayCalendarDropDown::ActiveDate();
    return RewardAvailableAt(rewardDate, chosen ? *chosen : WallClock::Now());
}

bool HolidayCalendarController::RewardAvailableAt(const std::string& rewardDate, const DateTime& localNow)
{
    // The day opens at the start of its own date, not a day early as whole days counted toward zero would have it.
    const std::optional<DateTime> day = DateTime::ParseExact(rewardDate, DateFormat);
    // A date that does not fit DateFormat never becomes available.
    return day && localNow >= *day;
}

bool HolidayCalendarController::IsClaimed(const std::string& date) const
{
    return m_claimedDays && std::ranges::count(*m_claimedDays, date) > 0;
}

bool HolidayCalendarController::RewardClaimed(const std::string& date)
{
    // Being static, this can be asked when no calendar exists; the answer is then false.
    const Ref<HolidayCalendarController> calendar = Find();
    return calendar && calendar->IsClaimed(date);
}

bool HolidayCalendarController::AnyRewardLevelUnlocked() const
{
    return std::ranges::any_of(m_rewards,
        [this](const CalendarReward& reward) { return reward.rewardType == LevelReward && IsClaimed(reward.date); });
}

bool HolidayCalendarController::CostumeRewardUnlocked(const std::string& skinId) const
{
    // The first day that gives this costume decides; a later day with the same costume is not
    // looked at.
    const auto costume = std::ranges::find_if(m_rewards,
        [&](const CalendarReward& reward) { return reward.rewardType == CostumeReward && reward.value == skinId; });
    return costume != m_rewards.end() && IsClaimed(costume->date);
}

int HolidayCalendarController::UnlockedRewardLevelsCount() const
{
    // Counts the level days that are not claimed yet: of three level days with one claimed, it
    // returns 2.
    return static_cast<int>(std::ranges::count_if(m_rewards,
        [this](const CalendarReward& reward) { return reward.rewardType == LevelReward && !IsClaimed(reward.date); }));
}

bool HolidayCalendarController::AnyDueRewardUnclaimed() const
{
    // Without a log nothing is known to be unclaimed, so the answer is false instead of true for
    // each day that has come.
    return m_claimedDays && std::ranges::any_of(m_rewards, [this](const CalendarReward& reward) {
        return RewardAvailable(reward.date) && !IsClaimed(reward.date);
    });
}

bool HolidayCalendarController::HasStarted() const
{
    // Only the first entry is looked at, so the configuration must list the earliest day first.
    return !m_rewards.empty() && RewardAvailable(m_rewards.front().date);
}

} // namespace tarnwick
