#pragma once

#include "features/events/QuestConfigs.h"
#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;
class RectTransform;
class Selectable;
class ShopBuyItemBurst;
class TextLabel;
class WeeklyQuestMenuButtonSpawner;
class WeeklyQuestMenuPopup;
class WeeklyQuestPage;

namespace Quests {
class WeeklyChallengeLevelsView;
}

/// One quest as its button shows it.
enum class QuestState { Locked, Claimable, Claimed };
/// What a week's page shows: a lock with a countdown, the week's quests, or its challenge levels.
enum class QuestPageState { Locked, InProgress, ChallengeLevels };

struct QuestProgress {
    QuestState State = QuestState::Locked;
    int ObjectiveTarget = 0;
    int ObjectiveProgress = 0;
};

/// A focusable element of a week's page that brings its page into view when it gets the focus.
class WeeklyQuestTimer final : public ButtonBase {
public:
    Event<int> OnButtonSelected;
    int PageNumber = 0;

    void OnSelect() override;
};

/// A quest of the week: its task, its progress and its reward, which a click claims once the quest is complete.
class WeeklyQuestMenuButton final : public ButtonBase {
public:
    Event<int> OnButtonSelected;
    std::function<void()> OnClaimedCallback;
    int PageNumber = 0;

    void Describe(Fields& fields) override;
    void RefreshButtonUI(const Quests::QuestConfig& config, const QuestProgress& progress, Ref<WeeklyQuestPage> parent);
    void SetNavigation(Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left, Ref<Selectable> right);
    void LockScale(float scale);
    void LockWiggle();

    QuestState State() const { return m_state; }
    bool IsLocked() const { return m_state == QuestState::Locked; }
    bool IsClaimable() const { return m_state == QuestState::Claimable; }
    bool IsClaimed() const { return m_state == QuestState::Claimed; }
    const Quests::QuestConfig& QuestConfig() const { return m_questConfig; }

    void OnSelect() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnClick() override;

private:
    void OnClaimed();
    void PlayClaimEffect();

    Ref<Image> rewardIcon;
    Ref<LocalizedRichTextText> objectiveText;
    Ref<TextLabel> objectiveProgress;
    Ref<TextLabel> rewardAmount;
    Ref<Image> objectiveProgressBar;
    Ref<ShopBuyItemBurst> claimSuccessEffectTemplate;
    Ref<GameObject> lockIcon;
    Ref<GameObject> checkIcon;
    Ref<GameObject> glow;
    float tweenScale = 1.4f;
    /// Degrees.
    float tweenRotate = 45.0f;
    /// Seconds.
    float tweenTime = 0.3f;

    Quests::QuestConfig m_questConfig;
    Ref<WeeklyQuestPage> m_questPage;
    QuestState m_state = QuestState::Locked;
    Tween m_lockScaleTween;
    Tween m_lockRotateTween;
};

/// One week of the winter event: locked until its date, then its four quests, and once their rewards are all
/// claimed, its challenge levels.
class WeeklyQuestPage final : public Component {
public:
    /// Seconds and canvas units of the animation that opens a week.
    static constexpr float tweenTime = 0.5f;
    static constexpr float tweenAmount = -30.0f;

    Ref<WeeklyQuestPage> NextPage;
    Ref<WeeklyQuestPage> PrevPage;
    /// The menu's spawner, which made the page.
    Ref<WeeklyQuestMenuButtonSpawner> Spawner;

    void Describe(Fields& fields) override;
    void Init(const Quests::QuestConfigSO* questConfig, int week);
    void RefreshQuestsProgression();
    void RefreshWeeklyQuestState();
    void SetPageNavigationRoutine();
    QuestProgress GetQuestProgress(int week, int quest) const;
    bool AllRewardsClaimed() const;
    /// False when the page shows its challenge levels already.
    bool AllQuestClaimedUIFlow(bool transition);
    void QuestClaimSuccess();
    void ShowLockTimer(bool show);
    void TryStartWeeklyQuest();
    void ScrollToLastActiveWeek();
    bool IsVisible() const;

    int Week() const { return m_week; }
    QuestPageState State() const { return m_state; }
    bool IsLocked() const { return m_state == QuestPageState::Locked; }
    bool IsQuests() const { return m_state == QuestPageState::InProgress; }
    bool IsChallengeLevels() const { return m_state == QuestPageState::ChallengeLevels; }
    bool IsUnlocked() const { return m_state != QuestPageState::Locked; }
    const std::vector<Ref<WeeklyQuestMenuButton>>& QuestButtons() const { return questButtons; }
    Ref<WeeklyQuestTimer> Timer() const { return timer; }
    Ref<Quests::WeeklyChallengeLevelsView> ChallengeView() const { return m_challengeLevelView; }
    Ref<GameObject> LockButton() const { return locker; }
    Ref<GameObject> DefaultButton() const;
    Ref<Selectable> TopLeftSelectable() const;
    Ref<Selectable> BottomLeftSelectable() const;
    Ref<Selectable> TopRightSelectable() const;
    Ref<Selectable> BottomRightSelectable() const;

private:
    Routine UpdateLockTimer(DateTime startsAt);
    Routine ShowQuestStartingAnimation();
    Routine QuestViewToChallengeLevelTransition();
    Routine DelayedNavigation();
    void ShowQuestButtons(bool show);
    void ShowChallengeView();
    Ref<Selectable> FirstLevelSelectable() const;
    Ref<Selectable> LastLevelSelectable() const;

    std::vector<Ref<WeeklyQuestMenuButton>> questButtons;
    Ref<WeeklyQuestTimer> timer;
    Ref<GameObject> lockTimer;
    Ref<TextLabel> lockTimerText;
    Ref<RectTransform> animationTarget;
    Ref<GameObject> topLeftButton;
    Ref<GameObject> bottomLeftButton;
    Ref<GameObject> topRightButton;
    Ref<GameObject> bottomRightButton;
    Ref<GameObject> locker;
    Ref<Quests::WeeklyChallengeLevelsView> m_challengeLevelView;

    const Quests::QuestConfigSO* m_questConfig = nullptr;
    int m_week = 1;
    QuestPageState m_state = QuestPageState::Locked;
    bool m_initCompleted = false;
    RoutineHandle m_lockRoutine;
};

} // namespace tarnwick
