#pragma once

#include "features/events/RewardBundle.h"

namespace tarnwick {

class Fields;

struct EventWeekRewards {
    /// In the order in which the week's stamps unlock them.
    std::vector<RewardBundle> RewardBundles;

    void Describe(Fields& fields);
};

struct EventRewards {
    std::string EventId;
    std::vector<EventWeekRewards> Weeks;

    void Describe(Fields& fields);
};

/// What each week of each live event gives.
struct EventRewardsSO {
    static constexpr std::size_t WeeksPerEvent = 2;
    static constexpr std::size_t BundlesPerWeek = 2;

    std::vector<EventRewards> Events;
    /// A blank event for an author to copy.
    EventRewards EventTemplate;

    /// Logs an error for everything in the configuration that the game could not use.
    void Validate(const std::vector<std::string>& knownEventIds) const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
