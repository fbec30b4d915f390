#pragma once

#include "menus/episodes/EpisodeWorld.h"

#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;

namespace Milestones {

enum class MilestoneId { Stars1, Stars2, Stars3, Eagle1, Eagle2, Eagle3 };
enum class State { Locked, Claimable, Claimed };
/// What opens a bonus level.
enum class UnlockThresholdType { Stars, Eagles };
enum class MilestoneRewardType {
    CarnivalCurrency,
    VirtualCurrency,
    PowerPotion,
    BoomBox,
    BirdQuake,
    KingSling,
    SlingScope,
    Vedoroz,
    FlockOfVudid,
    PigPuffer,
    SpaceEgg,
    Hammer
};

} // namespace Milestones

struct MilestoneReward {
    Milestones::MilestoneRewardType type = Milestones::MilestoneRewardType::VirtualCurrency;
    int value = 0;

    void Describe(Fields& fields);
};

struct MilestoneStarsReward {
    int starsCountReq = 0;
    MilestoneReward reward;

    void Describe(Fields& fields);
};

struct MilestoneEaglesReward {
    int eaglesCountReq = 0;
    MilestoneReward reward;

    void Describe(Fields& fields);
};

/// A bonus level: a level of "Levels/Bonus/" that so many stars or feathers of its episode open.
struct EpisodeMilestoneConfigLevel {
    std::string LevelName;
    Milestones::UnlockThresholdType ThresholdType = Milestones::UnlockThresholdType::Stars;
    int TrasholdCount = 0;
    /// What the level's button shows for its number.
    std::string LevelNumberOverride;

    void Describe(Fields& fields);
};

/// One episode's six milestones, three for stars and three for feathers, and its bonus levels.
struct EpisodeMilestones {
    EpisodeWorld regionId = EpisodeWorld::Bird;
    int episodeId = 0;
    MilestoneStarsReward star1Reward;
    MilestoneStarsReward star2Reward;
    MilestoneStarsReward star3Reward;
    MilestoneEaglesReward eagle1Reward;
    MilestoneEaglesReward eagle2Reward;
    MilestoneEaglesReward eagle3Reward;
    /// In play order; absent for an episode without any.
    std::optional<std::vector<EpisodeMilestoneConfigLevel>> levelRewards;

    std::vector<MilestoneStarsReward> GetStarMilestones() const { return {star1Reward, star2Reward, star3Reward}; }
    std::vector<MilestoneEaglesReward> GetEagleMilestones() const { return {eagle1Reward, eagle2Reward, eagle3Reward}; }
    void Describe(Fields& fields);
};

struct EpisodeMilestonesConfigSO {
    std::vector<EpisodeMilestones> milestones;

    void Describe(Fields& fields);
};

} // namespace tarnwick
