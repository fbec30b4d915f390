/*
 * Shows how far the player has come towards a costume, lets them claim it at full progress, and
 * plays the claim's effects. The popup works out one of three states from the rewards controller
 * and hands it to the status container, which sets the picture, the percentage and the button. A
 * press on the claim button goes through the shop's purchase; on success it starts the costume
 * effect and raises OnSkinClaimed. The popup listens to that event and to the map's
 * OnRewardClaimed, and both lead back to the same panel refresh.
 */
#include "features/carnival/VudiriRidozPopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/CarnivalShopPurchaseEffect.h"
#include "features/carnival/SkinsController.h"
#include "features/carnival/VudiriRidozLevelButtonSpawner.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/carnival/VudiriRidozSpeechBubble.h"
#include "features/shop/DynamicShopController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "menus/lobbies/CarnivalViewButtons.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "server/ManagedError.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(ValentineRoskStatusContainer);
REGISTER_COMPONENT(VudiriRidozSkinClaimButton);
REGISTER_COMPONENT(VudiriRidozPopup);

namespace {

// The costume stays locked below this: 99 still shows a percentage, 100 can be claimed.
constexpr int FullPercentage = 100;
constexpr float CostumeTrailDelay = 0.1f;
constexpr Color UnclaimableTint{0.62f, 0.62f, 0.68f, 1.0f};

} // namespace

void ValentineRoskStatusContainer::Describe(Fields& fields)
{
    fields.Add("m_glow", m_glow);
    fields.Add("m_image", m_image);
    fields.Add("m_locked", m_locked);
    fields.Add("m_unlocked", m_unlocked);
    fields.Add("m_percent", m_percent);
    fields.Add("m_button", m_button);
}

// Unlocked has the glow and a button that can be pressed; Claimed keeps the unlocked picture
// without either. The percentage is shown, and its text updated, for Locked alone.
void ValentineRoskStatusContainer::SetPanel(RoskUnlockStatus status)
{
    const bool locked = status == RoskUnlockStatus::Locked;
    m_glow->SetActive(status == RoskUnlockStatus::Unlocked);
    m_percent->GetGameObject()->SetActive(locked);
    m_image->SetSprite(locked ? m_locked : m_unlocked);
    if (locked) {
        m_percent->SetTextWithoutLocalizing(
            fmt::format("{}%", VudiriRidozRewardsController::Instance()->RoskUnlockPercentage()));
    }
    const bool claimable = status == RoskUnlockStatus::Unlocked;
    m_button->SetButtonInteractableOverride(claimable);
    // A button that cannot be pressed looks greyed out.
    if (const Ref<GameObject> face = m_button->GetButtonGraphicsRoot()) {
        if (const Ref<Image> image = face->GetComponent<Image>()) {
            image->SetColor(claimable ? Color::White() : UnclaimableTint);
        }
    }
}

void VudiriRidozSkinClaimButton::OnClick()
{
    ButtonBase::OnClick();
    // A press after the costume has been claimed is dropped here, before any purchase is started.
    if (VudiriRidozRewardsController::RoskClaimed()) {
        return;
    }
    const ShopItemData* costume = SkinsController::Instance()->GetShopData(VudiriRidozRewardsController::RoskCostumeId);
    if (costume == nullptr) {
        return;
    }
    // Copied so that the purchase does not depend on a pointer into the controller's data.
    const ShopItemData item = *costume;
    const auto claimed = [this] {
        ShowCostumeAnimation(VudiriRidozRewardsController::RoskCostumeId, GetGameObject());
        Log::Info("Skin unlocked:{}",
            EnumName(SkinsController::Instance()->GetSkinStatus(VudiriRidozRewardsController::RoskCostumeId)));
        OnSkinClaimed->Raise();
    };
    // A refused claim leaves the costume to claim, and says so.
    const auto refused = [](const ManagedError::ErrorData&) {
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
    };
    // The success callback uses this button and is guarded for it; the refusal captures nothing
    // and needs no guard.
    DynamicShopController::Instance()->PurchaseItemWithVirtualCurrency(
        item, ConfirmPurchaseType::SingleItem, Guarded(this, claimed), nullptr, refused);
}

void VudiriRidozSkinClaimButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_receivableTrailTemplate", m_receivableTrailTemplate);
    fields.Add("m_ticketsIcon", m_ticketsIcon);
}

void VudiriRidozSkinClaimButton::ShowCostumeAnimation(const std::string& costumeId, Ref<GameObject> start)
{
    const ShopItemData* costume = SkinsController::Instance()->GetShopData(costumeId);
    if (costume == nullptr) {
        return;
    }
    // Input is switched off after the costume has been found, so the early return above leaves it
    // on. The effect's close callback switches it on again.
    EventSystemManager::SetStateOfInputModule(false);
    const Ref<CarnivalShopPurchaseEffect> effect = PopupHost::Show<CarnivalShopPurchaseEffect>(
        CarnivalShopPurchaseEffect::ContentDescription{*costume, start, GetGameObject()});
    effect->onClose.push_back(Guarded(this, [this, start] {
        const Ref<OpenCarnivalShopButton> shop = GameObject::FindObjectOfType<OpenCarnivalShopButton>();
        // The trail needs both ends: the shop button may not exist, and the start may be gone by
        // the time the effect closes. Input and focus are restored with or without it.
        if (shop && start) {
            RoutineExtensions::RunRoutine(
                RoutineRunner::Instance(), TrailFrom(start->GetTransform(), shop->GetTransform(), CostumeTrailDelay));
        }
        EventSystemManager::SetStateOfInputModule(true);
        if (const Ref<OpenVudiriRidozButton> tab = GameObject::FindObjectOfType<OpenVudiriRidozButton>()) {
            EventSystemManager::SetButtonActiveForGamePad(tab->GetGameObject());
        }
    }));
}

Routine VudiriRidozSkinClaimButton::TrailFrom(Ref<Transform> source, Ref<Transform> target, float initialDelay)
{
    co_await RealSeconds(initialDelay);
    // Checked after the wait, because either end may have disappeared during it. Returning here
    // also skips the sound that goes with the trail.
    if (!source || !target || !m_receivableTrailTemplate) {
        co_return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/UI/CoinAppear");
    FlyingReceivableTrail::Create(
        m_receivableTrailTemplate, GetTransform()->Parent(), target, m_ticketsIcon,
        [](int) { AudioWrapper::Instance()->PostEvent("SFX/UI/CoinGain"); }, source->Position());
}

void VudiriRidozPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_roskContainer", m_roskContainer);
}

void VudiriRidozPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenOpen");
    // The events below report later changes, so the panel needs this first refresh to show the
    // present state on opening.
    UpdateRoskPanel();
    VudiriRidozSkinClaimButton::OnSkinClaimed->Add(this, &VudiriRidozPopup::UpdateRoskPanel);
    VudiriRidozLevelButtonSpawner::OnRewardClaimed->Add(this, &VudiriRidozPopup::UpdateRoskPanel);
}

void VudiriRidozPopup::Close()
{
    if (const Ref<VudiriRidozSpeechBubble> bubble = GetComponentInChildren<VudiriRidozSpeechBubble>()) {
        // The overlay is taken down before the base class closes the popup, while the bubble can
        // still be reached among its children.
        bubble->HideTutorialOverlay();
    }
    Popup::Close();
}

void VudiriRidozPopup::UpdateRoskPanel()
{
    using Status = ValentineRoskStatusContainer::RoskUnlockStatus;
    const int percentage = VudiriRidozRewardsController::Instance()->RoskUnlockPercentage();
    // Progress is tested before the claim: below 100 the panel is Locked whatever RoskClaimed
    // says, and from 100 on the claim decides between Claimed and Unlocked.
    if (percentage < FullPercentage) {
        m_roskContainer->SetPanel(Status::Locked);
    } else {
        m_roskContainer->SetPanel(VudiriRidozRewardsController::RoskClaimed() ? Status::Claimed : Status::Unlocked);
    }
}

} // namespace tarnwick
