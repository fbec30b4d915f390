/*
 * Registers the fields of the milestone configuration by name, from the list of episodes down to
 * single rewards and bonus levels.
 */
#include "features/shop/EpisodeMilestonesConfigSO.h"

#include "platform/Engine.h"

namespace tarnwick {

void MilestoneReward::Describe(Fields& fields)
{
    fields.Add("type", type);
    fields.Add("value", value);
}

void MilestoneStarsReward::Describe(Fields& fields)
{
    fields.Add("starsCountReq", starsCountReq);
    fields.Add("reward", reward);
}

void MilestoneEaglesReward::Describe(Fields& fields)
{
    fields.Add("eaglesCountReq", eaglesCountReq);
    fields.Add("reward", reward);
}

void EpisodeMilestoneConfigLevel::Describe(Fields& fields)
{
    fields.Add("LevelName", LevelName);
    fields.Add("ThresholdType", ThresholdType);
    // The key repeats the member's spelling; the string and the data that uses it have to change
    // together.
    fields.Add("TrasholdCount", TrasholdCount);
    fields.Add("LevelNumberOverride", LevelNumberOverride);
}

void EpisodeMilestones::Describe(Fields& fields)
{
    fields.Add("regionId", regionId);
    fields.Add("episodeId", episodeId);
    fields.Add("star1Reward", star1Reward);
    fields.Add("star2Reward", star2Reward);
    fields.Add("star3Reward", star3Reward);
    fields.Add("eagle1Reward", eagle1Reward);
    fields.Add("eagle2Reward", eagle2Reward);
    fields.Add("eagle3Reward", eagle3Reward);
    // This field is optional. EpisodeMilestonesController treats an absent list and an empty one
    // alike, as an episode without bonus levels.
    fields.Add("levelRewards", levelRewards);
}

void EpisodeMilestonesConfigSO::Describe(Fields& fields)
{
    fields.Add("milestones", milestones);
}

} // namespace tarnwick
