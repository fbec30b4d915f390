/*
 * Ties the timed features' configuration records to the keys of the shipped data. Each outer
 * config names one list, and its elements describe themselves in turn, down to single levels or
 * reward items. Several keys differ from their members, and it is the key that has to match the
 * data.
 */
#include "server/records/FeatureConfigs.h"

#include "platform/Engine.h"

namespace tarnwick::ServerResponse {

void ChallengeLevel::Describe(Fields& fields)
{
    fields.Add("level", LevelPath);
    fields.Add("theme", Theme);
}

void DatedChallenge::Describe(Fields& fields)
{
    fields.Add("date", Date);
    fields.Add("id", Id);
    fields.Add("levels", Levels);
}

void DailyChallengeConfig::Describe(Fields& fields)
{
    fields.Add("dailyChallenges", DailyChallenges);
}

void SpaceHogConfig::Describe(Fields& fields)
{
    // These are dated challenges, the same type as the daily ones, despite the member's name.
    fields.Add("spaceHogChallenges", WeeklyChallenges);
}

void WeeklyChallenge::Describe(Fields& fields)
{
    fields.Add("id", Id);
    fields.Add("rewardType", rewardType);
    fields.Add("value", value);
    fields.Add("levels", Levels);
}

void WeeklyChallengeConfig::Describe(Fields& fields)
{
    fields.Add("episodeId", episodeId);
    // A list, although the member bears the name of its element type.
    fields.Add("weeklyChallenges", WeeklyChallenge);
}

void FortuneWheelReward::Describe(Fields& fields)
{
    fields.Add("itemId", ItemId);
    fields.Add("itemCount", ItemCount);
    fields.Add("probability", Probability);
}

void FortuneWheelConfiguration::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
}

void CalendarReward::Describe(Fields& fields)
{
    fields.Add("date", date);
    fields.Add("rewardType", rewardType);
    fields.Add("value", value);
}

void HolidayCalendarConfig::Describe(Fields& fields)
{
    // Key and member are spelled differently, so neither can be derived from the other.
    fields.Add("calendarRewards", CalenderRewards);
}

void VudiriRidozSetRewardData::Describe(Fields& fields)
{
    fields.Add("rewardType", rewardType);
    fields.Add("value", value);
}

void VudiriRidozSetRewards::Describe(Fields& fields)
{
    fields.Add("setId", setId);
    fields.Add("rewards", Rewards);
}

void VudiriRidozConfig::Describe(Fields& fields)
{
    // Each entry is a set that has its own "rewards" list.
    fields.Add("vudiriRidozRewards", Sets);
}

void LeaderboardRewardVariationItem::Describe(Fields& fields)
{
    fields.Add("id", id);
    fields.Add("amount", amount);
}

void LeaderboardRewardVariation::Describe(Fields& fields)
{
    // Singular, yet it holds a list; the plural key belongs to the outer config's tiers.
    fields.Add("reward", rewards);
}

void LeaderboardRewardItem::Describe(Fields& fields)
{
    fields.Add("rewardType", rewardType);
    fields.Add("name", name);
    fields.Add("maxRank", maxRank);
    fields.Add("variations", variations);
}

void LeaderboardRewardConfig::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
}

} // namespace tarnwick::ServerResponse
