#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/lobbies/InputBlock.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace tarnwick {

class VudiriRidozLevelButtonView;
class VudiriRidozMapScrollManager;
class RectTransform;
class VudiriRidozRewardButtonView;

/// The VudiriRidoz map: its levels in rows of five that wind back and forth, each row a set with its reward button.
/// A level stays locked until the one before it is beaten, and rewards are claimed one goal at a time.
class VudiriRidozLevelButtonSpawner final : public Singleton<VudiriRidozLevelButtonSpawner> {
public:
    static constexpr int LevelsPerRow = 5;

    /// Raised after every claim that was stored.
    static inline EngineLocal<Event<>> OnRewardClaimed;
    static inline EngineLocal<Event<>> OnViewInitializedEvent;

    void Describe(Fields& fields) override;

    void InitializeLevelView();
    void StartRefreshButtonLocksRoutine();
    void OnScoreChanged();
    void OnRewardButtonClicked(Ref<VudiriRidozRewardButtonView> button);
    void EvaluateAndPlayInitialAnimations();
    /// Whether the button lies wholly within the map's view.
    bool RewardButtonVisible(Ref<VudiriRidozRewardButtonView> button) const;
    void ShowRewardButtonUnlockAnimation(Ref<VudiriRidozRewardButtonView> button, float delay);
    void UpdateView();
    void ShowOfflinePopup();
    void AttemptReconnect();
    /// On a change to the controller, the map goes back to its first level.
    void InputModeChanged();
    void SyncAndRefresh();
    void SetLoadingState(bool enable);
    /// The level button at that place of that row, or null.
    Ref<GameObject> GetLevelButton(int row, int index) const;
    const std::vector<Ref<VudiriRidozRewardButtonView>>& RewardButtons() const { return m_rewardButtons; }
    /// The level that the map focuses first: the last one played when this map has it, else the first.
    static int FocusedLevelIndex(int lastLevelPlayed, int levelCount);

private:
    void Awake() override;
    void Start() override;
    Routine BuildOnceScoresArrive();
    void FocusLevel();
    void SelectLevel(Ref<GameObject> levelButton);
    /// The map's path: a bar along each row, and a link down from each of the first rows to the next.
    Ref<RectTransform> AddLine(Ref<GameObject> row) const;
    void AddHorizontalLine(Ref<GameObject> row, bool reverse) const;
    void AddVerticalLine(Ref<GameObject> row, bool reverse) const;

    Ref<GameObject> m_content;
    Ref<GameObject> m_rowTemplate;
    Ref<VudiriRidozLevelButtonView> m_levelButtonTemplate;
    Ref<VudiriRidozRewardButtonView> m_rewardButtonTemplate;
    Ref<GameObject> m_LoadingSpinner;
    Ref<VudiriRidozMapScrollManager> m_mapScroller;
    Color m_FlatColor = Color::White();
    Color m_GradientColor = Color::White();

    OrderedMap<std::string, Ref<VudiriRidozLevelButtonView>> m_levelButtonViews;
    std::vector<std::vector<Ref<VudiriRidozLevelButtonView>>> m_levelButtons;
    std::vector<Ref<VudiriRidozRewardButtonView>> m_rewardButtons;
    std::vector<Ref<GameObject>> m_rows;
    InputBlock m_unlockBlock;
    bool m_useLocks = false;
    bool m_savingLog = false;
};

} // namespace tarnwick
