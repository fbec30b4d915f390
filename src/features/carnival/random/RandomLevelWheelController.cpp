/*
 * Answers whether a daily level's wheel reward was taken, saves a new claim through the server
 * connection and has old claims pruned. A claim is a record of the level's seed and the day it was
 * made. Each lookup that finds a claim list also gives pruning a chance to run, so callers need
 * not schedule it.
 */
#include "features/carnival/random/RandomLevelWheelController.h"

#include "features/carnival/random/RandomLevelController.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(RandomLevelWheelController);

namespace {

// The day comes first, so these strings don't sort by time when compared as text.
constexpr auto DateFormat = "dd.MM.yyyy";

EngineLocal<std::optional<std::string>> prunedProfile;

} // namespace

bool RandomLevelWheelController::IsClaimed(const std::string& levelSeed)
{
    if (levelSeed.empty()) {
        Log::Error("IsClaimed called with empty seed");
        return false;
    }
    const std::vector<ServerResponse::RandomLevelRewardClaimed>* claims
        = NetworkProvider::ConnectionMethods().RandomLevelRewardsClaimed();
    if (claims == nullptr) {
        Log::Warning("RandomLevelRewardsClaimed list is null");
        return false;
    }
    // The answer is that of the list before the pruning.
    const bool claimed
        = std::ranges::any_of(*claims, [&levelSeed](const auto& claim) { return claim.Id == levelSeed; });
    MaybePruneRewardsClaimed();
    return claimed;
}

void RandomLevelWheelController::ClaimReward(const std::string& levelSeed, Callback<> saved, FailCallback failed)
{
    if (levelSeed.empty()) {
        Log::Error("ClaimReward called with empty seed");
        return;
    }
    ServerResponse::RandomLevelRewardClaimed claim;
    claim.Id = levelSeed;
    claim.Date = RandomLevelController::Clock().Format(DateFormat);
    NetworkProvider::ConnectionMethods().SubmitRandomLevelRewardClaimed(
        saved,
        [levelSeed, failed](const ManagedError::ErrorData& error) {
            // The failure is logged here in any case, because the caller's own callback may be
            // empty; `saved` is handed on as it is.
            Log::Error("Failed to save reward claim for seed {}: {}", levelSeed, error.errorMessage);
            if (failed) {
                failed(error);
            }
        },
        claim);
}

void RandomLevelWheelController::MaybePruneRewardsClaimed()
{
    // ProfileToPrune decides from the profile kept in prunedProfile; when it says no, nothing is
    // sent.
    if (!RandomLevelController::ProfileToPrune(*prunedProfile)) {
        return;
    }
    const std::string cutOff = RandomLevelController::PruneCutOff(PruneRetentionDays);
    NetworkProvider::ConnectionMethods().PruneRandomLevelRewardsClaimed(
        nullptr,
        [](const ManagedError::ErrorData& error) {
            // Just a warning: pruning is upkeep, and no caller waits for its outcome.
            Log::Warning("Failed to prune reward claims: {}", error.errorMessage);
        },
        cutOff);
}

} // namespace tarnwick
