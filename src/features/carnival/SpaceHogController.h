#pragma once

#include "features/carnival/FortuneWheelController.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "server/records/FeatureConfigs.h"
#include "server/records/RewardLogs.h"

#include <array>
#include <memory>

namespace tarnwick {

struct EpisodeItemData;

/// The carnival's weekly space-hog challenge: the week's levels, the points towards its three rewards, and the zap
/// that doubles one level's score for a while. Weeks follow the device's calendar.
class SpaceHogController final : public Singleton<SpaceHogController> {
public:
    using SpaceHogChallenge = ServerResponse::SpaceHogChallenge;
    using SpaceHogLevel = ServerResponse::SpaceHogLevel;

    static constexpr int ChallengeLengthDays = 7;
    /// Minutes.
    static constexpr int ZapModeMinLength = 10;
    static constexpr int ZapCoolDownMinLength = 120;
    /// What a zapped level's score is multiplied by.
    static constexpr int ZappedScoreMultiplier = 2;
    /// Episode ids of the weeks' scores are the week's id plus this.
    static constexpr int ChallengeIdOffset = 50000;
    /// Rewards of weeks before this one were all counted as tickets.
    static constexpr int FirstChallengeOfTicketRewardsOnly = ChallengeIdOffset + 26;

    enum class ZapModeState { ReadyToActivate, WaitingForLevelSelection, ActiveForLevel, CoolingDown };
    enum class RewardId { First, Second, Last };
    enum class RewardType { VirtualCurrency, CarnivalCurrency };
    struct RewardConfig {
        RewardType Type;
        int Amount;
    };
    static constexpr std::array<RewardConfig, 3> RewardsConfig{
        {{RewardType::VirtualCurrency, 200}, {RewardType::CarnivalCurrency, 4}, {RewardType::CarnivalCurrency, 8}}};
    static constexpr std::array<float, 3> RewardsLimitPercentage{0.5f, 0.75f, 0.9f};

    static inline EngineLocal<Event<ZapModeState>> ZapModeStateChanged;
    /// The remaining time, and the zap button.
    static inline EngineLocal<Event<std::string, Ref<GameObject>>> ZapCooldownInProgress;
    static inline EngineLocal<Event<Ref<GameObject>>> ZapLevelSelected;
    static inline EngineLocal<Event<>> ZapTutorialCompleted;
    static inline EngineLocal<Event<RewardId>> ZapRewardClaimed;

    /// The week that holds `now`; after the configured weeks, one made up from the first of them.
    static std::optional<SpaceHogChallenge> ChallengeAt(const std::vector<SpaceHogChallenge>& weeks, DateTime now);
    /// The local time now.
    static DateTime Now();
    /// The tickets that a log's rewards have given.
    static int TicketsOf(const std::vector<ServerResponse::SpaceHogReward>& rewards);

    std::optional<SpaceHogChallenge> GetCurrentChallenge() const;
    int CurrentChallengeId() const;
    DateTime GetStartOfCurrentChallengeDateTime() const;
    DateTime GetEndOfChallengeDate() const { return GetStartOfCurrentChallengeDateTime().AddDays(ChallengeLengthDays); }
    TimeSpan CycleRemainingTime() const { return m_endOfCycle - Now(); }
    /// By the level file's name, in play order.
    OrderedMap<std::string, SpaceHogLevel> GetCurrentLevels() const;
    std::shared_ptr<EpisodeItemData> GetEpisodeItemData() const;
    int GetCurrentChallengeEarnedPoints() const;
    const std::vector<SpaceHogChallenge>& SpaceHogChallengeData() const { return m_challenges; }
    void SetSpaceHogChallengeData(std::vector<SpaceHogChallenge> data);

    void Synchronize(SyncCallback callback, int numRetries);
    bool IsSynchronized() const { return m_isSynchronized; }
    int TicketsGained() const { return m_ticketsGained; }
    /// When the week has changed since the claimed flags were worked out, works them out again for the new week.
    /// Answers whether it had.
    bool FollowCurrentWeek();

    ZapModeState ZapMode() const { return m_zapMode; }
    TimeSpan ZapModeRemainingTime() const { return m_zapModeEndTime - Now(); }
    bool ReadyToActivate() const { return m_zapMode == ZapModeState::ReadyToActivate; }
    bool IsZapModeActive(int levelNum) const;
    ZapModeState OnZapClicked(Ref<GameObject> zapButton);
    bool TryActivateZapMode(int levelNum, Ref<GameObject> button);
    void OnPopupOpen();
    void ActivateCoolDownMode();
    void CompleteCoolDownMode();

    bool IsRewardClaimed(RewardId id) const { return m_claimedRewards[static_cast<int>(id)]; }
    /// Claims the reward; `onFail` runs when the server refuses it.
    void SetRewardClaimed(RewardId id, FailCallback onFail = nullptr);
    bool IsRewardUnlockingAnimationShown(RewardId id) const;
    void SetRewardUnlockingAnimationShown(RewardId id);
    static std::string GetRewardKey(RewardId id, const std::string& playerId);

    static bool IsTutorialShown();
    static void SetTutorialShown();
    void OnTutorialComplete();

private:
    void Awake() override;
    void Start() override;
    void RefreshCached();
    void RefreshClaimedFlags();
    void SetZapMode(ZapModeState state);

    std::vector<SpaceHogChallenge> m_challenges;
    int m_ticketsGained = 0;
    ZapModeState m_zapMode = ZapModeState::ReadyToActivate;
    bool m_isSynchronized = false;
    DateTime m_zapModeEndTime;
    DateTime m_endOfCycle;
    /// The week that the claimed flags and the end of the cycle belong to.
    int m_flagsChallengeId = 0;
    std::vector<ServerResponse::SpaceHogReward> m_rewardsLog;
    std::int64_t m_lastZapTimestampUtcLog = 0;
    int m_zapLevelNumberLog = 0;
    std::array<bool, 3> m_claimedRewards{};
};

} // namespace tarnwick
