#pragma once

#include "features/shop/EpisodeMilestonesConfigSO.h"
#include "framework/runtime/Singleton.h"
#include "menus/episodes/AreasMenuButtonData.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"
#include "server/records/EpisodeRecords.h"
#include "server/records/RewardLogs.h"

#include <set>

namespace tarnwick {

class LevelResource;

namespace ManagedError {
struct ErrorData;
}

/// A milestone that has been reached and not claimed.
struct UnclaimedReward {
    int EpisodeId = 0;
    tarnwick::EpisodeWorld EpisodeWorld = tarnwick::EpisodeWorld::Bird;
    Milestones::MilestoneId MilestoneId = Milestones::MilestoneId::Stars1;

    bool operator==(const UnclaimedReward&) const = default;
};

/// Each configured episode's milestones for stars and feathers, which of them the player has reached and claimed,
/// and the episode's bonus levels.
class EpisodeMilestonesController final : public Singleton<EpisodeMilestonesController> {
public:
    static constexpr auto BonusLevelPath = "Levels/Bonus/";

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Reads the claims and the episodes' states again, and works out every claimable milestone anew.
    void Synchronize();
    Milestones::State GetMilestoneState(int episodeId, Milestones::MilestoneId milestone);
    std::optional<MilestoneReward> GetMilestoneReward(int episodeId, Milestones::MilestoneId milestone) const;
    /// Stores the claim, which grants the reward, and only then lets the milestone read as claimed. A failed claim
    /// leaves the milestone claimable and is reported to `onFail`.
    void ClaimReward(int episodeId, Milestones::MilestoneId milestone, Callback<> onSuccess = {},
        Callback<const ManagedError::ErrorData&> onFail = {});

    /// The inventory item of a reward type's name; any other text as it is.
    static std::string InventoryNameForReward(std::string_view rewardName);
    static std::string MilestoneIdString(Milestones::MilestoneId milestone);
    /// The carnival tickets of the claimed milestones.
    int TicketsGained() const;
    const std::vector<ServerResponse::MilestonesRewardEntry>& RewardLogs() const { return m_rewardLogs; }
    void SetRewardLogs(std::vector<ServerResponse::MilestonesRewardEntry> logs);
    /// The claims have been read.
    bool IsSynchronized() const { return m_logLoaded; }

    /// An empty entry for an unconfigured episode.
    EpisodeMilestones GetEpisodeMilestones(int episodeId) const;
    /// (0, 0) for an episode that the last state did not list.
    std::pair<int, int> GetEarnedStarsAndFeathers(int episodeId) const;
    bool HasUnclaimedRewardsForEpisode(int episodeId) const;
    bool HasUnclaimedRewardsForWorld(AreaType area) const;
    const std::vector<UnclaimedReward>& UnclaimedRewards() const { return m_unclaimedRewards; }
    static Milestones::MilestoneId MilestoneIdByStarIndex(int index);
    static Milestones::MilestoneId MilestoneIdByFeatherIndex(int index);

    bool HasBonusLevels(int episodeId) const;
    std::vector<EpisodeMilestoneConfigLevel> GetBonusLevels(int episodeId) const;
    int GetExtendedLevelsCount(int episodeId) const;
    bool IsBonusLevel(int episodeId, int levelNumber) const;
    bool IsLockedBonusLevel(int episodeId, int levelNumber) const;
    std::string GetLevelName(int episodeId, int levelNumber) const;
    std::string GetLevelNumberOverride(int episodeId, int levelNumber) const;
    static LevelResource GetBonusLevelResource(int episodeId, const std::string& levelName);
    int GetBonusStarsForEpisode(int episodeId) const;
    int GetBonusFeathersForEpisode(int episodeId) const;

    /// Takes the episodes' states as the last known ones, and lists what they reach.
    void CalculateProgress(const std::vector<ServerResponse::EpisodeCurrentState>& states);

private:
    void Awake() override;
    /// Throws when an episode is configured twice.
    void IndexConfiguration();
    void CheckForUnclaimedRewards();
    void OnLevelCompleted(const std::string& levelName, int episodeId);
    void EpisodeStateUpdated(int episodeId);
    bool CheckAllMilestones(
        const EpisodeMilestones& entry, int episodeId, const ServerResponse::EpisodeCurrentState& state);
    bool CheckAndAddReward(
        const EpisodeMilestones& entry, int episodeId, Milestones::MilestoneId milestone, int required, int actual);
    bool AddUnclaimedReward(int episodeId, EpisodeWorld world, Milestones::MilestoneId milestone);
    bool IsLogged(int episodeId, Milestones::MilestoneId milestone) const;
    const EpisodeMilestones* ConfigOf(int episodeId) const { return m_episodeConfigsById.Find(episodeId); }
    static int RegularLevelCount(int episodeId);
    /// The bonus level of that number, or null with the warning that `what` names.
    const EpisodeMilestoneConfigLevel* BonusLevelAt(int episodeId, int levelNumber, std::string_view what) const;

    Asset<EpisodeMilestonesConfigSO> m_episodeMilestonesConfig;
    OrderedMap<int, EpisodeMilestones> m_episodeConfigsById;
    std::vector<ServerResponse::MilestonesRewardEntry> m_rewardLogs;
    std::optional<std::set<std::pair<int, std::string>>> m_cachedClaimedRewards;
    mutable std::optional<int> m_cachedTicketsGained;
    std::vector<ServerResponse::EpisodeCurrentState> m_episodeCurrentStates;
    std::vector<UnclaimedReward> m_unclaimedRewards;
    bool m_logLoaded = false;
};

} // namespace tarnwick
