#pragma once

#include "framework/runtime/Singleton.h"
#include "server/ManagedError.h"

namespace tarnwick {

/// Whether the reward wheel of a daily level was already taken: once per level, kept in the saved state.
class RandomLevelWheelController final : public Singleton<RandomLevelWheelController> {
public:
    static constexpr int PruneRetentionDays = 2;

    bool IsClaimed(const std::string& levelSeed);
    /// `saved` runs once the claim is saved, and `failed` when it is not; both may be empty.
    void ClaimReward(const std::string& levelSeed, Callback<> saved = {}, FailCallback failed = {});
    void MaybePruneRewardsClaimed();
};

} // namespace tarnwick
