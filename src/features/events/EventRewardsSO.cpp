/*
 * Hands the event reward configuration over field by field and checks it as a whole. The check
 * walks from events to weeks to bundles to items and only logs, so one bad entry does not keep the
 * rest from being looked at. A single set of bundle ids travels through the whole walk, so an id
 * has to be unique across events and not just within its week.
 */
#include "features/events/EventRewardsSO.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"

#include <algorithm>
#include <set>

namespace tarnwick {

void EventWeekRewards::Describe(Fields& fields)
{
    fields.Add("RewardBundles", RewardBundles);
}

void EventRewards::Describe(Fields& fields)
{
    fields.Add("EventId", EventId);
    fields.Add("Weeks", Weeks);
}

void EventRewardsSO::Describe(Fields& fields)
{
    fields.Add("Events", Events);
    fields.Add("EventTemplate", EventTemplate);
}

namespace {

// `number` counts from 1 and serves the messages; `bundleIds` grows with each bundle.
void ValidateWeek(
    const std::string& eventId, std::size_t number, const EventWeekRewards& week, std::set<std::string>& bundleIds)
{
    if (week.RewardBundles.size() != EventRewardsSO::BundlesPerWeek) {
        Log::Error("Event '{}' week #{} has {} rewards configured instead of expected number of {}", eventId, number,
            week.RewardBundles.size(), EventRewardsSO::BundlesPerWeek);
    }
    for (const RewardBundle& bundle : week.RewardBundles) {
        if (!bundleIds.insert(bundle.UniqueId).second) {
            Log::Error("Reward bundle ID '{}' is a duplicate", bundle.UniqueId);
        }
        for (const ItemReward& item : bundle.Items) {
            // Only consumables are looked up in the powerup table; a reward of another type passes
            // with whatever id it has.
            if (item.Type == RewardType::Consumable && !Constants::AdminPanelToPowerupType.contains(item.ItemId)) {
                Log::Error("Event '{}' week #{} reward {} grants an unknown item {}", eventId, number, bundle.UniqueId,
                    item.ItemId);
            }
            if (item.Amount <= 0) {
                Log::Error("Event '{}' week #{} reward {} grants {} of {}", eventId, number, bundle.UniqueId,
                    item.Amount, item.ItemId);
            }
        }
    }
}

} // namespace

void EventRewardsSO::Validate(const std::vector<std::string>& knownEventIds) const
{
    std::set<std::string> eventIds;
    std::set<std::string> bundleIds;
    for (const EventRewards& event : Events) {
        if (std::ranges::count(knownEventIds, event.EventId) == 0) {
            Log::Error("Event ID '{}' is not known by EventController", event.EventId);
        }
        if (!eventIds.insert(event.EventId).second) {
            Log::Error("Event ID '{}' is a duplicate", event.EventId);
        }
        if (event.Weeks.size() != WeeksPerEvent) {
            Log::Error("Event '{}' has {} weeks configured instead of expected number of {}", event.EventId,
                event.Weeks.size(), WeeksPerEvent);
        }
        // A wrong number of weeks is no reason to stop: those present are still checked.
        for (std::size_t index = 0; index < event.Weeks.size(); ++index) {
            ValidateWeek(event.EventId, index + 1, event.Weeks[index], bundleIds);
        }
    }
}

} // namespace tarnwick
