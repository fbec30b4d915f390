#pragma once

#include "framework/runtime/Singleton.h"

namespace tarnwick {

/// Whether the reward wheel of a daily level was already taken: once per level, kept in the saved state.
class RandomLevelWheelController final : public Singleton<RandomLevelWheelController> {
public:
    static constexpr int PruneRetentionDays = 2;

    bool IsClaimed(const std::string& levelSeed);
    void ClaimReward(const std::string& levelSeed);
    void MaybePruneRewardsClaimed();
};

} // namespace tarnwick
