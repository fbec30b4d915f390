#pragma once

#include "platform/content/Resources.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;
class SeededRandom;
class Sprite;

struct WheelRewardItem {
    Asset<Sprite> Icon;
    /// An inventory item, or "Powerup" for one from the power-up pool.
    std::string ItemId;
    int Count = 0;
    /// Its weight in the draws; 0 or less is never drawn by weight.
    float Chance = 0.0f;
    /// Copies that must be among the three star rewards.
    int Min = 0;
    /// Copies among the star rewards beyond which the weighted star draws skip it.
    int Max = 0;
    /// Copies on the wheel beyond which the draws of the other sectors skip it; 0 for no limit.
    int MaxAppearancesOnWheel = 0;

    void Describe(Fields& fields);
};

struct WheelPowerupItem {
    Asset<Sprite> Icon;
    std::string ItemId;
    int Count = 0;

    void Describe(Fields& fields);
};

/// What the reward wheel of the daily levels may hold.
struct RandomLevelWheelConfigSO {
    std::vector<WheelRewardItem> RewardItems;
    std::vector<WheelPowerupItem> PowerupPool;

    void Describe(Fields& fields);
};

/// The seeded parts of the wheel: which sectors hold what, where it lands and how it turns on the way.
namespace RandomLevelWheelRules {

inline constexpr int NumSectors = 8;
inline constexpr auto PowerupToken = "Powerup";
inline constexpr float MaximumSpinTime = 5.0f;
inline constexpr float MaximumSpinSpeed = 2160.0f;
inline constexpr float MinimumSpinSpeed = 400.0f;
inline constexpr int StarRewards = 3;

/// The index of an eligible item drawn by weight, or -1 when no eligible item has any.
int WeightedPick(
    SeededRandom& rng, const std::vector<WheelRewardItem>& items, const std::function<bool(int)>& eligible);
/// The eight sectors of a seed. Sector (a-1), a and (a+1) hold the star rewards, a being the prize sector.
std::array<WheelRewardItem, NumSectors> BuildSectorRewards(const RandomLevelWheelConfigSO* config, int seed);
/// The sector that the spin of this seed lands on.
int PrizeSector(int seed);
/// The sectors won with that many stars (at least one), in star order.
std::vector<int> WonSectors(int prizeSector, int stars);

struct SpinPlan {
    /// Degrees to turn by, from the current angle.
    float angle = 0.0f;
    float duration = 0.0f;
};
/// How a spin at `velocity` degrees a second from `currentAngle` reaches the prize sector within the spin time.
SpinPlan PlanSpin(int prizeSector, float currentAngle, float velocity);

} // namespace RandomLevelWheelRules

} // namespace tarnwick
