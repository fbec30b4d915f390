#pragma once

#include <string>
#include <vector>

namespace tarnwick {
class Fields;
}

namespace tarnwick::ServerResponse {

// What ships under "Responses/" to configure the timed features. Dates are "dd.MM.yyyy".

struct ChallengeLevel {
    std::string LevelPath;
    std::string Theme;

    void Describe(Fields& fields);
};
using DailyChallengeLevel = ChallengeLevel;
using WeeklyChallengeLevel = ChallengeLevel;
using SpaceHogLevel = ChallengeLevel;

struct DatedChallenge {
    std::string Date;
    int Id = 0;
    std::vector<ChallengeLevel> Levels;

    void Describe(Fields& fields);
};
using DailyChallenge = DatedChallenge;
using SpaceHogChallenge = DatedChallenge;

struct DailyChallengeConfig {
    std::vector<DailyChallenge> DailyChallenges;

    void Describe(Fields& fields);
};

struct SpaceHogConfig {
    std::vector<SpaceHogChallenge> WeeklyChallenges;

    void Describe(Fields& fields);
};

struct WeeklyChallenge {
    /// The number of its week.
    int Id = 0;
    std::string rewardType;
    std::string value;
    std::vector<WeeklyChallengeLevel> Levels;

    void Describe(Fields& fields);
};

struct WeeklyChallengeConfig {
    int episodeId = 0;
    std::vector<ServerResponse::WeeklyChallenge> WeeklyChallenge;

    void Describe(Fields& fields);
};

struct FortuneWheelReward {
    std::string ItemId;
    int ItemCount = 0;
    /// A weight among the wheel's prizes.
    int Probability = 0;

    void Describe(Fields& fields);
};

struct FortuneWheelConfiguration {
    std::vector<FortuneWheelReward> Rewards;

    void Describe(Fields& fields);
};

struct CalendarReward {
    std::string date;
    /// "Level", "Costume", or the name of an inventory item.
    std::string rewardType;
    std::string value;

    void Describe(Fields& fields);
};

struct HolidayCalendarConfig {
    std::vector<CalendarReward> CalenderRewards;

    void Describe(Fields& fields);
};

struct VudiriRidozSetRewardData {
    std::string rewardType;
    std::string value;

    void Describe(Fields& fields);
};

struct VudiriRidozSetRewards {
    int setId = 0;
    /// One for each step of the set's claimed state.
    std::vector<VudiriRidozSetRewardData> Rewards;

    void Describe(Fields& fields);
};

struct VudiriRidozConfig {
    std::vector<VudiriRidozSetRewards> Sets;

    void Describe(Fields& fields);
};

struct LeaderboardRewardVariationItem {
    std::string id;
    int amount = 0;

    void Describe(Fields& fields);
};

struct LeaderboardRewardVariation {
    std::vector<LeaderboardRewardVariationItem> rewards;

    void Describe(Fields& fields);
};

struct LeaderboardRewardItem {
    std::string rewardType;
    std::string name;
    /// The worst rank that still earns this tier.
    int maxRank = 0;
    std::vector<LeaderboardRewardVariation> variations;

    void Describe(Fields& fields);
};

struct LeaderboardRewardConfig {
    std::vector<LeaderboardRewardItem> Rewards;

    void Describe(Fields& fields);
};

/// A competition reward on its way to the popup that gives it.
struct LeaderboardsRewardDO {
    LeaderboardRewardItem reward;
    std::vector<LeaderboardRewardVariationItem> items;
    int variationIndex = 0;
};

} // namespace tarnwick::ServerResponse
