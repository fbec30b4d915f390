#pragma once

#include "features/carnival/FortuneWheelController.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/RewardLogs.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

/// The five goals of each set of five VudiriRidoz levels (every level won with one star, two, three, then also with
/// total destruction, then also without power-ups), which of them were claimed, and what each claim pays.
class VudiriRidozRewardsController final : public Singleton<VudiriRidozRewardsController> {
public:
    using LevelSet = ServerResponse::VudiriridozLevelSet;
    using ClaimedState = ServerResponse::VudiriridozLevelSetClaimedState;
    using SetRewards = ServerResponse::VudiriRidozSetRewards;
    using RewardData = ServerResponse::VudiriRidozSetRewardData;

    static constexpr int LEVELS_PER_SET = 5;
    static constexpr auto RoskCostumeId = "Carnival_Rosk";

    /// The highest goal that the set's five levels reach, from their scores in the order of `levelNames`.
    static ClaimedState GoalReached(const std::vector<std::string>& levelNames, const TournamentScores& scores);
    /// Whether the VudiriRidoz costume of Rosk is owned.
    static bool RoskClaimed();

    const std::vector<SetRewards>& LevelSetsRewardConfig() const { return m_config; }
    void SetLevelSetsRewardConfig(std::vector<SetRewards> config) { m_config = std::move(config); }
    int TicketsGained() const { return m_ticketsGained; }
    bool IsSynchronized() const { return m_isSynchronized; }
    int TOTALGOALS() const;

    void Synchronize(SyncCallback callback, int numRetries);
    /// Writes the set's new claimed state; `onSuccess` runs once it is stored, `onFail` when it could not be.
    void UpdateLevelSetState(const LevelSet& levelSet, const std::optional<RewardData>& reward, Callback<> onSuccess,
        FailCallback onFail = nullptr);
    void UpdateTicketCount(const std::optional<ServerResponse::VudiriridozLog>& log);
    void RecalculateTicketCount();
    /// The logged set, or one with nothing claimed.
    LevelSet GetLevelSetState(int setNumber) const;
    /// The reward of the set's next claim.
    std::optional<RewardData> GetSetReward(const LevelSet& levelSet) const;
    /// The highest goal that set has reached, from the scores of the loaded episode.
    ClaimedState GetLevelSetClaimableState(int setNumber) const;
    bool SetWithSameOrGreaterState(const LevelSet& levelSet) const;
    void EvaluateRewardBtnAnim(int setNumber);
    /// 0 while the goal is not shown as reached, 1 while its unlocking is still to be shown, 2 after that.
    int GetRewardButtonAnimState(int setNumber, int goal) const;
    void SetRewardButtonAnimState(int setNumber, int goal, int value);
    /// Forgets every profile's animation flags.
    void ClearRewardAnimPrefs();
    /// Of every configured goal, how many are claimed; 0 when none is configured.
    int RoskUnlockPercentage() const;
    void DebugLogSets() const;

private:
    void Awake() override;
    void Start() override;
    const LevelSet* FindLogged(int setNumber) const;

    std::vector<SetRewards> m_config;
    std::vector<LevelSet> m_levelSets;
    int m_ticketsGained = 0;
    bool m_isSynchronized = false;
};

} // namespace tarnwick
