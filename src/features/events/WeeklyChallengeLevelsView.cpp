/*
 * Shows one week's challenge levels and takes the week's gift from a locked box to an owned
 * costume. InitView derives the box's state from the stars won and from whether the reward skin is
 * owned, so a finished claim is read back from the skins. A click on a claimable box buys the skin
 * through the shop; success swaps the box for the costume and opens a popup, whose callbacks equip
 * the skin and move the focus on. Selecting the box or a level button raises its page number,
 * which scrolls the menu to this week.
 */
#include "features/events/WeeklyChallengeLevelsView.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/CarnivalShopPurchaseEffect.h"
#include "features/carnival/SkinsController.h"
#include "features/events/EggHuntRewardPopup.h"
#include "features/events/WeeklyChallengeController.h"
#include "features/events/WeeklyQuestPage.h"
#include "features/shop/DynamicShopController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "menus/lobbies/EventLevelButtonView.h"
#include "menus/lobbies/WeeklyChallengeLevelButtonSpawner.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "server/ManagedError.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick::Quests {

REGISTER_COMPONENT(WeeklyChallengeGiftBoxButton);
REGISTER_COMPONENT(WeeklyChallengeLevelsView);
REGISTER_COMPONENT(WeeklyChallengeGiftAnimationPopup);

namespace {

constexpr int FramesBeforePaging = 2;
/// World units below its place from which the view rises.
constexpr float TweenInDrop = 10.8f;
constexpr float TweenInWidthScale = 0.5f;

// Available and Activated both count as owned, so a costume that is being worn keeps its gift
// claimed. Without a skins controller the status falls back to Unknown and the answer is false.
bool IsOwned(const std::string& skinId)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    const SkinsController::Status status = skins ? skins->GetSkinStatus(skinId) : SkinsController::Status::Unknown;
    return status == SkinsController::Status::Available || status == SkinsController::Status::Activated;
}

const ShopItemData* SkinItem(const std::string& skinId)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    return skins ? skins->GetShopData(skinId) : nullptr;
}

} // namespace

void WeeklyChallengeGiftBoxButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_lock", m_lock);
    fields.Add("m_glow", m_glow);
    fields.Add("m_UnlockStarsText", m_UnlockStarsText);
    fields.Add("m_boxAnimator", m_boxAnimator);
}

void WeeklyChallengeGiftBoxButton::RefreshButtonUI(
    GiftBoxState state, const std::string& starsValue, Callback<> clickCallback)
{
    m_state = state;
    m_UnlockStarsText->SetText(starsValue);
    m_onButtonClicked = std::move(clickCallback);
    SetViewState(state);
}

// Switches everything off first, so that each state turns on just what it needs and nothing
// lingers from the state before. Claimed therefore leaves the lock, the glow and the animator off.
void WeeklyChallengeGiftBoxButton::SetViewState(GiftBoxState state)
{
    m_glow->SetActive(false);
    m_lock->SetActive(false);
    m_boxAnimator->SetEnabled(false);
    if (state == GiftBoxState::Locked) {
        m_lock->SetActive(true);
    } else if (state == GiftBoxState::Claimable) {
        // The lock is shown again so that its fade can be seen; the box starts to move once the
        // fade is complete.
        m_lock->SetActive(true);
        const Ref<CanvasGroup> fade = m_lock->GetOrAddComponent<CanvasGroup>();
        // An earlier fade leaves the lock's alpha at 0, so it goes back to 1 before a new one
        // starts.
        fade->SetAlpha(1.0f);
        Tweens::Alpha(fade, 0.0f, LockFadeSeconds).OnComplete(this, [this] {
            m_lock->SetActive(false);
            m_boxAnimator->SetEnabled(true);
            m_boxAnimator->Play("Wobble");
        });
    }
}

// A locked box still calls back: it is GiftboxButtonClicked in the view that turns away clicks on
// a box that is not claimable.
void WeeklyChallengeGiftBoxButton::OnClick()
{
    ButtonBase::OnClick();
    if (m_state != GiftBoxState::Claimed) {
        m_onButtonClicked();
    }
}

void WeeklyChallengeGiftBoxButton::OnSelect()
{
    OnButtonSelected.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void WeeklyChallengeLevelsView::Describe(Fields& fields)
{
    fields.Add("m_giftBoxButton", m_giftBoxButton);
    fields.Add("m_buttonSpawner", m_buttonSpawner);
    fields.Add("m_giftBoxContainer", m_giftBoxContainer);
    fields.Add("m_giftBoxLock", m_giftBoxLock);
    fields.Add("m_costumeContainer", m_costumeContainer);
    fields.Add("m_costumeIcon", m_costumeIcon);
    fields.Add("m_costumeBackground", m_costumeBackground);
    fields.Add("m_costumeLabel", m_costumeLabel);
    fields.Method("GiftboxButtonClicked", this, &WeeklyChallengeLevelsView::GiftboxButtonClicked);
}

void WeeklyChallengeLevelsView::Awake()
{
    InitView();
}

Ref<GameObject> WeeklyChallengeLevelsView::GiftButton() const
{
    return m_giftBoxButton->GetGameObject();
}

const std::vector<Ref<EventLevelButtonView>>& WeeklyChallengeLevelsView::LevelButtons() const
{
    return m_buttonSpawner->Buttons();
}

void WeeklyChallengeLevelsView::InitView()
{
    // Scheduled ahead of the claimed check, because the level buttons of a claimed week still have
    // to scroll the menu.
    RoutineRunner::DoAfterFrames(
        this, [this] { SubscribePaging(); }, FramesBeforePaging);
    if (IsGiftClaimed()) {
        SetGiftClaimedState();
        return;
    }
    const Ref<WeeklyChallengeController> challenge = WeeklyChallengeController::Instance();
    const int obtained = challenge->WeekStarsObtained(Week);
    const int total = challenge->WeekStarsTotal(Week);
    // The gift needs the full number of stars: 23 of 24 gives Locked with the text "23 / 24",
    // while 24 of 24 gives Claimable.
    m_giftBoxState = obtained == total ? GiftBoxState::Claimable : GiftBoxState::Locked;
    m_giftBoxButton->RefreshButtonUI(
        m_giftBoxState, fmt::format("{} / {}", obtained, total), Guarded(this, [this] { GiftboxButtonClicked(); }));
    m_giftBoxLock->SetActive(obtained != total);
}

// Pages count from 0 and weeks from 1, so week 3 raises page 2. The loop covers the buttons that
// exist at this moment; one that the spawner added later would get neither a page number nor a
// handler.
void WeeklyChallengeLevelsView::SubscribePaging()
{
    m_scrollController = GameObject::FindObjectOfType<HorizontalScrollController>();
    m_giftBoxButton->PageNumber = Week - 1;
    m_giftBoxButton->OnButtonSelected.Add(this, &WeeklyChallengeLevelsView::GotoPage);
    for (const Ref<EventLevelButtonView>& button : LevelButtons()) {
        button->PageNumber = Week - 1;
        button->OnButtonSelected.Add(this, &WeeklyChallengeLevelsView::GotoPage);
    }
}

void WeeklyChallengeLevelsView::OnDisable()
{
    m_giftBoxButton->OnButtonSelected.RemoveAll(this);
    for (const Ref<EventLevelButtonView>& button : LevelButtons()) {
        button->OnButtonSelected.RemoveAll(this);
    }
}

void WeeklyChallengeLevelsView::GotoPage(int page)
{
    if (m_scrollController) {
        m_scrollController->ScrollToLevelPage(page);
    }
}

bool WeeklyChallengeLevelsView::IsGiftClaimed() const
{
    return IsOwned(WeeklyChallengeController::Instance()->RewardSkinId(Week));
}

// The new state also makes GiftboxButtonClicked turn away further clicks and IsGiftClaimable
// answer false, so the menu no longer picks this page as one with a reward.
void WeeklyChallengeLevelsView::SetGiftClaimedState()
{
    m_giftBoxState = GiftBoxState::Claimed;
    m_giftBoxContainer->SetActive(false);
    m_costumeContainer->SetActive(true);
    SetCostume();
}

void WeeklyChallengeLevelsView::SetCostume()
{
    const ShopItemData* item = SkinItem(WeeklyChallengeController::Instance()->RewardSkinId(Week));
    if (item == nullptr) {
        return;
    }
    m_costumeIcon->SetSprite(item->Sprite);
    m_costumeBackground->SetSprite(item->TileBg);
    m_costumeLabel->SetShortLocalizationKey(item->DescriptionLocalizationKey);
}

// Starts one purchase at a time. m_claiming covers the span from the click to the shop's answer,
// and the three callbacks below end it: on success, when the confirmation closes with no purchase
// under way, or on an error.
void WeeklyChallengeLevelsView::GiftboxButtonClicked()
{
    if (m_claiming || m_giftBoxState != GiftBoxState::Claimable) {
        return;
    }
    const Ref<WeeklyChallengeController> challenge = WeeklyChallengeController::Instance();
    const std::string skinId = challenge->RewardSkinId(Week);
    const ShopItemData* item = SkinItem(skinId);
    if (item == nullptr) {
        Log::Warning("The costume {} of week {} is not in the shop", skinId, Week);
        // The box stays as it is, to be pressed again once the shop has the costume.
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
        return;
    }
    m_claiming = true;
    // Read before the purchase, so that the gift now being opened cannot count as an earlier one;
    // ShowCostumeAnimation uses it to choose what follows the popup.
    m_anyGiftOpened = challenge->AnyGiftOpened();
    const ShopItemData bought = *item;
    DynamicShopController::Instance()->PurchaseItemWithVirtualCurrency(bought, ConfirmPurchaseType::SingleItem,
        Guarded(this,
            [this, skinId, itemId = bought.ItemId] {
                m_claiming = false;
                AudioWrapper::Instance()->PostEvent("SFX/UI/WinterEvent/QuestClaim");
                SetGiftClaimedState();
                ShowCostumeAnimation(skinId);
                // Winning the costume does not put it on: it is disabled here, and the popup's
                // equip button activates it.
                SkinsController::Instance()->DisableSkin(itemId, {});
            }),
        // The confirmation closes after a purchase too: only one that was never sent frees the box here.
        Guarded(this,
            [this] {
                if (!DynamicShopController::Instance()->NetworkHandler().PurchaseInProgress()) {
                    m_claiming = false;
                }
            }),
        Guarded(this, [this](const ManagedError::ErrorData&) {
            m_claiming = false;
            ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
        }));
}

void WeeklyChallengeLevelsView::ShowCostumeAnimation(const std::string& skinId)
{
    const ShopItemData* item = SkinItem(skinId);
    if (item == nullptr) {
        return;
    }
    const Ref<WeeklyChallengeGiftAnimationPopup> popup = PopupHost::Show<WeeklyChallengeGiftAnimationPopup>(
        CarnivalShopPurchaseEffect::ContentDescription{*item, {}, {}});
    if (!popup) {
        return;
    }
    // Copied so that the equip callback needs just the number and never touches the view; unlike
    // the close callback it is therefore not wrapped in Guarded.
    const int week = Week;
    popup->SetCallback(
        [week] {
            const std::string costume = WeeklyChallengeController::Instance()->RewardSkinId(week);
            SkinsController::Instance()->ActivateSkin(costume, {});
        },
        Guarded(this, [this] {
            if (Page) {
                Page->SetPageNavigationRoutine();
            }
            // The popup runs this callback before its own Popup::Close, so the next step waits a
            // frame rather than opening or focusing something while the popup is still closing.
            RoutineRunner::DoNextFrame(this, [this] {
                // If a gift had been opened before, the focus goes straight to the levels. For the
                // first one, an info popup about the costume comes in between and hands the focus
                // over when it closes.
                if (m_anyGiftOpened) {
                    FocusFirstLevel();
                    return;
                }
                if (const Ref<ChallengeCostumeInfoPopup> info = PopupHost::Show<ChallengeCostumeInfoPopup>()) {
                    info->SetCostume(WeeklyChallengeController::Instance()->RewardSkinId(Week));
                    info->SetCloseCallback(Guarded(this, [this] { FocusFirstLevel(); }));
                }
            });
        }));
}

void WeeklyChallengeLevelsView::FocusFirstLevel()
{
    if (!LevelButtons().empty()) {
        EventSystemManager::SetButtonActiveForGamePad(LevelButtons().front()->GetGameObject());
    }
}

void WeeklyChallengeLevelsView::TweenIn(float tweenTime, Callback<> onComplete)
{
    GetGameObject()->SetActive(true);
    const Ref<CanvasGroup> fade = GetGameObject()->GetOrAddComponent<CanvasGroup>();
    const Ref<RectTransform> rect = RectTransform::Of(GetGameObject());
    const Vec2 place = rect->AnchoredPosition();
    // The drop is in the world's units, so it is measured on the canvas through the scale above the view.
    const Ref<Transform> parent = GetTransform()->Parent();
    const float parentScale = parent ? parent->LossyScale().y : 1.0f;
    // With a parent scale of 0.01 the drop is 10.8 / 0.01 = 1080 canvas units. A scale of zero or
    // below gives no drop, which avoids a division by zero.
    const float drop = parentScale > 0.0f ? TweenInDrop / parentScale : 0.0f;
    fade->SetAlpha(0.0f);
    rect->SetAnchoredPosition({place.x, place.y - drop});
    GetTransform()->SetLocalScale(Vec3{TweenInWidthScale, 1.0f, 1.0f});
    Tweens::MoveAnchored(rect, place, tweenTime).SetEase(Ease::InCubic);
    Tweens::Scale(GetGameObject(), Vec3{1.0f}, tweenTime).SetEase(Ease::InCubic);
    // The three tweens share their time and ease, so the end of the fade stands for the end of the
    // whole entrance and onComplete hangs on it alone.
    Tweens::Alpha(fade, 1.0f, tweenTime).SetEase(Ease::InCubic).OnComplete(this, [onComplete] { onComplete(); });
}

void WeeklyChallengeGiftAnimationPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_equipButton", m_equipButton);
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Label", m_Label);
    fields.Add("m_avatarOutline", m_avatarOutline);
    fields.Method("OnEquipClicked", this, &WeeklyChallengeGiftAnimationPopup::OnEquipClicked);
}

void WeeklyChallengeGiftAnimationPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, content);
    // The pointer form of any_cast gives null for another content type instead of throwing; the
    // popup then keeps the icon, background and label it has.
    const auto* description = std::any_cast<CarnivalShopPurchaseEffect::ContentDescription>(&content);
    if (description != nullptr) {
        const ShopItemData& item = description->ItemData;
        m_Icon->SetSprite(item.Sprite);
        m_Background->SetSprite(item.TileBg);
        m_Label->SetShortLocalizationKey(item.DescriptionLocalizationKey);
        m_avatarOutline->SetActive(item.Type == "Avatar");
    }
    EventSystemManager::SetButtonActiveForGamePad(m_equipButton);
}

void WeeklyChallengeGiftAnimationPopup::SetCallback(Callback<> equipCallback, Callback<> closeCallback)
{
    m_onEquipCallback = std::move(equipCallback);
    m_onCloseCallback = std::move(closeCallback);
}

// Closes as well, so equipping runs both callbacks, while a plain close runs the close callback
// alone and leaves the costume off.
void WeeklyChallengeGiftAnimationPopup::OnEquipClicked()
{
    m_onEquipCallback();
    Close();
}

void WeeklyChallengeGiftAnimationPopup::Close()
{
    // The callback is emptied before it runs, so a second Close, even one made from inside it,
    // cannot run it again.
    std::exchange(m_onCloseCallback, {})();
    Popup::Close();
}

} // namespace tarnwick::Quests
