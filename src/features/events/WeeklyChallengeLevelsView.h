#pragma once

#include "platform/core/Callback.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Animator;
class EventLevelButtonView;
class HorizontalScrollController;
class Image;
class LocalizedRichTextText;
class TextLabel;
class WeeklyChallengeLevelButtonSpawner;
class WeeklyQuestPage;

namespace Quests {

enum class GiftBoxState { Locked, Claimable, Claimed };

/// The week's gift: a box that shows the stars won against the week's stars, and opens once they are all won.
class WeeklyChallengeGiftBoxButton final : public ButtonBase {
public:
    /// Seconds that the lock takes to fade before the box starts to wobble.
    static constexpr float LockFadeSeconds = 0.5f;

    Event<int> OnButtonSelected;
    int PageNumber = 0;

    void Describe(Fields& fields) override;
    void RefreshButtonUI(GiftBoxState state, const std::string& starsValue, Callback<> clickCallback);
    void SetViewState(GiftBoxState state);
    bool Claimed() const { return m_state == GiftBoxState::Claimed; }
    GiftBoxState State() const { return m_state; }

    void OnClick() override;
    void OnSelect() override;

private:
    Ref<GameObject> m_lock;
    Ref<GameObject> m_glow;
    Ref<TextLabel> m_UnlockStarsText;
    Ref<Animator> m_boxAnimator;
    Callback<> m_onButtonClicked;
    GiftBoxState m_state = GiftBoxState::Locked;
};

/// A week's challenge levels on the weekly quest menu's page, with the week's gift box, and the costume once won.
class WeeklyChallengeLevelsView final : public Component {
public:
    /// The week shown, from 1; the page sets it before the view is first shown.
    int Week = 1;
    Ref<WeeklyQuestPage> Page;

    void Describe(Fields& fields) override;
    void InitView();
    void GotoPage(int page);
    void GiftboxButtonClicked();
    bool IsGiftClaimed() const;
    void SetGiftClaimedState();
    void SetCostume();
    void ShowCostumeAnimation(const std::string& skinId);
    /// Rises into place from below as it fades in.
    void TweenIn(float tweenTime, Callback<> onComplete);

    Ref<WeeklyChallengeGiftBoxButton> GiftBoxButton() const { return m_giftBoxButton; }
    Ref<GameObject> GiftButton() const;
    bool IsGiftClaimable() const { return m_giftBoxState == GiftBoxState::Claimable; }
    GiftBoxState State() const { return m_giftBoxState; }
    const std::vector<Ref<EventLevelButtonView>>& LevelButtons() const;

private:
    void Awake() override;
    void OnDisable() override;
    void SubscribePaging();
    void FocusFirstLevel();

    Ref<HorizontalScrollController> m_scrollController;
    Ref<WeeklyChallengeGiftBoxButton> m_giftBoxButton;
    Ref<WeeklyChallengeLevelButtonSpawner> m_buttonSpawner;
    Ref<GameObject> m_giftBoxContainer;
    Ref<GameObject> m_giftBoxLock;
    Ref<GameObject> m_costumeContainer;
    Ref<Image> m_costumeIcon;
    Ref<Image> m_costumeBackground;
    Ref<LocalizedRichTextText> m_costumeLabel;
    GiftBoxState m_giftBoxState = GiftBoxState::Locked;
    /// A purchase is on its way: clicks wait for its answer, and a refusal frees the box again.
    bool m_claiming = false;
    bool m_anyGiftOpened = false;
};

/// Shows the costume that a week's gift held, with a button to wear it.
class WeeklyChallengeGiftAnimationPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void SetCallback(Callback<> equipCallback, Callback<> closeCallback);
    void OnEquipClicked();

private:
    Ref<GameObject> m_equipButton;
    Ref<Image> m_Icon;
    Ref<Image> m_Background;
    Ref<LocalizedRichTextText> m_Label;
    Ref<GameObject> m_avatarOutline;
    Callback<> m_onEquipCallback;
    Callback<> m_onCloseCallback;
};

} // namespace Quests

} // namespace tarnwick
