#pragma once

#include "features/events/RewardBundle.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class EggHuntLevelButtonView;
class Image;
class LinearLayoutGroup;
class RectTransform;
class TextLabel;

/// What the reward popup is opened with.
struct EggHuntRewardContent {
    std::string EventId;
    RewardBundle Reward;
};

/// A reward bundle on a progress bar: locked until the bar is full, then it glows until it is claimed.
class EggHuntRewardElement final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const RewardBundle& reward, bool unlocked, const std::string& eventId);
    bool IsLocked() const { return m_isLocked; }
    bool IsClaimed() const { return m_isClaimed; }
    const RewardBundle& Bundle() const { return m_rewardBundle; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnClick() override;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnRewardClaimed(const RewardBundle& bundle);
    void OnClaimRefused(const RewardBundle& bundle);
    void ScaleLock(float scale);

    std::vector<Ref<Image>> itemIcons;
    Ref<GameObject> lockIcon;
    Ref<Image> glow;
    /// Degrees a second.
    float glowRotationSpeed = -70.0f;
    float tweenScale = 1.4f;
    /// Degrees.
    float tweenRotate = 45.0f;
    /// Seconds.
    float tweenTime = 0.3f;

    bool m_isLocked = true;
    bool m_isClaimed = false;
    std::string m_eventId;
    RewardBundle m_rewardBundle;
    Tween m_scaleTween;
    Tween m_rotationTween;
};

/// Counts a week's stamps towards one bundle.
class EggHuntProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;
    /// `previous` is where this bar starts: the second bar fills from the first one's goal to its own.
    void Initialize(const RewardBundle& reward, int progress, int goal, int previous, const std::string& eventId);
    Ref<EggHuntRewardElement> ActiveElement() const { return m_rewardElement; }
    float Fill() const;
    std::string Objective() const;

private:
    Ref<Image> fillImage;
    Ref<TextLabel> objectiveText;
    Ref<GameObject> lockIcon;
    Ref<GameObject> checkIcon;
    /// Laid out for a bundle of three items; the other takes any other bundle.
    Ref<EggHuntRewardElement> rewardItem1;
    Ref<EggHuntRewardElement> rewardItem2;
    Ref<EggHuntRewardElement> m_rewardElement;
};

/// One week of the egg hunt: its levels in up to two rows, and a bar for each of its two bundles.
class EggHuntWeekPage final : public Component {
public:
    static constexpr int MaxRows = 2;
    static constexpr int ButtonsPerRow = 5;
    /// Canvas units.
    static constexpr float RowHeight = 180.0f;
    static constexpr float RowSpacing = 45.0f;

    void Describe(Fields& fields) override;
    /// Weeks count from 1.
    void Init(int week, const std::string& eventId);
    void RefreshProgress(const TournamentScores& scores);

    Ref<GameObject> LockButton() const { return lockTimer; }
    Ref<GameObject> DefaultButton() const;
    Ref<GameObject> Leftmost() const { return m_leftmost; }
    Ref<GameObject> Rightmost() const { return m_rightmost; }
    const std::vector<Ref<EggHuntLevelButtonView>>& LevelButtons() const { return m_levelButtons; }
    Ref<EggHuntProgressBar> FirstBar() const { return progress1; }
    Ref<EggHuntProgressBar> SecondBar() const { return progress2; }
    void SetNavigation() {}
    /// Raised with the page's index when one of its buttons gets the focus.
    Event<int> OnButtonSelected;

    Ref<EggHuntWeekPage> NextPage;
    Ref<EggHuntWeekPage> PrevPage;

private:
    void Refresh();
    void BuildLevelView();
    Routine CompleteAfterScoreQuery();
    const std::vector<RewardBundle>* WeekBundles() const;

    Ref<LinearLayoutGroup> rowTemplate;
    Ref<GameObject> lockTimer;
    Ref<GameObject> progressContainer;
    Ref<TextLabel> lockTimerText;
    Ref<EggHuntProgressBar> progress1;
    Ref<EggHuntProgressBar> progress2;
    Ref<RectTransform> m_levelContainer;
    Ref<EggHuntLevelButtonView> m_levelButton;

    std::string m_eventId;
    int m_week = 1;
    std::vector<Ref<EggHuntLevelButtonView>> m_levelButtons;
    Ref<GameObject> m_defaultButton;
    Ref<GameObject> m_leftmost;
    Ref<GameObject> m_rightmost;
};

} // namespace tarnwick
