/*
 * Binds the logs of claimed rewards and progress to their stored keys and converts the time stamps
 * they hold as text. Describe passes those texts on unparsed, so a malformed one surfaces when an
 * accessor such as TimeStamp() calls ParseTimeStamp, not while the members are listed. Several
 * keys differ from their member's name, and units differ between records: the fortune wheel counts
 * seconds, while the space hog and zephrok times are milliseconds.
 */
#include "server/records/RewardLogs.h"

#include "platform/Engine.h"

namespace tarnwick::ServerResponse {

void FortuneWheelPastReward::Describe(Fields& fields)
{
    fields.Add("itemId", ItemId);
    fields.Add("itemCount", ItemCount);
    fields.Add("timeStamp", TimeStampString);
}

void FortuneWheelLog::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
}

void HolidayCalendarLog::Describe(Fields& fields)
{
    fields.Add("claimed", Claimed);
}

void VudiriridozLevelSet::Describe(Fields& fields)
{
    fields.Add("id", id);
    // Stored as the number of a VudiriridozLevelSetClaimedState, for example 3 for THREE_STAR.
    // Reordering the enumerators would change the meaning of saved logs.
    fields.Add("state", state);
}

void VudiriridozLog::Describe(Fields& fields)
{
    fields.Add("levelSets", LevelSets);
}

void SpaceHogReward::Describe(Fields& fields)
{
    fields.Add("challengeId", ChallengeId);
    fields.Add("rewardId", RewardId);
    fields.Add("itemId", ItemId);
    fields.Add("itemCount", ItemCount);
}

void SpaceHogLog::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
    fields.Add("lastZapLevel", LastZapLevel);
    fields.Add("lastZapTimeStampStr", LastZapTimeStampStr);
}

void QuestReward::Describe(Fields& fields)
{
    // The item's id, under a shorter key than the "itemId" of the other reward records.
    fields.Add("id", ItemId);
    fields.Add("count", ItemCount);
}

void QuestProgress::Describe(Fields& fields)
{
    fields.Add("count", Count);
    fields.Add("target", Target);
    fields.Add("reward", Reward);
}

void QuestsProgress::Describe(Fields& fields)
{
    fields.Add("progress", Progress);
}

void LeaderboardsRewardEntry::Describe(Fields& fields)
{
    fields.Add("weekId", WeekId);
    fields.Add("rewardType", RewardType);
    fields.Add("rewardName", RewardName);
    fields.Add("rewardVariation", RewardVariation);
}

void LeaderboardsRewardLog::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
}

void EventsRewardLog::Describe(Fields& fields)
{
    // A map from bundle id to a flag, not a list of entries as in the other reward logs.
    fields.Add("rewards", Rewards);
}

void MilestonesRewardEntry::Describe(Fields& fields)
{
    // The episode's id; it identifies a milestone only together with rewardId, as Key() pairs
    // them.
    fields.Add("id", episodeId);
    fields.Add("rewardId", RewardId);
    fields.Add("itemId", ItemId);
    fields.Add("itemCount", ItemCount);
}

void MilestonesRewardLog::Describe(Fields& fields)
{
    fields.Add("rewards", Rewards);
}

void ZephrokState::Describe(Fields& fields)
{
    fields.Add("bigSardineAvailable", m_bigSardineAvailable);
    // The next three keys do not resemble their members, so match them by this list and not by
    // name.
    fields.Add("lastRewardClaimed", m_lastZephrok);
    fields.Add("spaceSardineTimestamp", m_lastZurirIdidi);
    fields.Add("lastBigBucketClaimed", m_lastSkarra);
}

// Throws JsonError instead of falling back to 0, because "0" is itself a valid stored value: it is
// the default of the zephrok times.
std::int64_t ParseTimeStamp(const std::string& text)
{
    const auto time = Strings::ParseInteger(text);
    if (!time) {
        throw JsonError(fmt::format("'{}' is no time stamp", text));
    }
    return *time;
}

std::string VudiriridozLevelSet::ToString() const
{
    return fmt::format("SetId:{}, State:{}", id, state);
}

} // namespace tarnwick::ServerResponse
