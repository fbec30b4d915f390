/*
 * Shared base for the carnival shop's item buttons, covering the look, the connection check, the
 * balance check and the purchase. PurchaseItemOnline is the way in: it calls the derived
 * PurchaseItem at once when online, or after a successful reconnect. PurchaseItem is expected to
 * check the balance and then call BuyThroughShop, whose success handler can call Celebrate. The
 * reconnect steps are static and pass their callbacks along, so they do not depend on the button
 * itself.
 */
#include "features/carnival/CarnivalShopButton.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/CarnivalShopPopup.h"
#include "features/carnival/CarnivalShopPurchaseEffect.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/shop/ConfirmPurchasePopup.h"
#include "features/shop/DynamicShopController.h"
#include "features/shop/NotEnoughCurrencyPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "server/ManagedError.h"
#include "server/analytics/Analytics.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

constexpr float ConfirmationFadeSeconds = 0.2f;

} // namespace

void CarnivalShopButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_icon", m_icon);
    fields.Add("m_tileBg", m_tileBg);
    fields.Add("m_priceGroup", m_priceGroup);
    fields.Add("m_priceText", m_priceText);
    fields.Add("m_activationGroup", m_activationGroup);
    fields.Add("m_activationLabel", m_activationLabel);
    fields.Add("m_activeBorder", m_activeBorder);
    fields.Add("m_contestTag", m_contestTag);
}

// Forms a loop with AttemptReconnect: trying again without a connection brings this popup back
// with the same callbacks. The loop ends when the player declines or a connection is found.
void CarnivalShopButton::ShowOfflinePopupAndReconnect(Callback<> onSuccess, Callback<> onFailure)
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "CARNIVAL_OFFLINE_TITLE",
        .MessageLocalizationKey = "CARNIVAL_OFFLINE_DESC",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = [onSuccess, onFailure] { AttemptReconnect(onSuccess, onFailure); },
        .RButtonCallback = [onFailure] { onFailure(); },
    });
}

void CarnivalShopButton::AttemptReconnect(Callback<> onSuccess, Callback<> onFailure)
{
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowOfflinePopupAndReconnect(onSuccess, onFailure);
        return;
    }
    const Ref<VuzController> cloud = VuzController::Instance();
    // With the internet back and the cloud not in offline mode there is nothing to reconnect, so
    // the purchase goes on immediately.
    if (!cloud->OfflineMode()) {
        onSuccess();
        return;
    }
    SetLoadingState(true);
    // The listener's id is captured by the callback below, which removes it; otherwise each
    // attempt would leave one more listener behind.
    const ListenerId loading = cloud->OnLoadingState.Add(cloud, &CarnivalShopButton::SetLoadingState);
    cloud->ReconnectNetwork(
        [onSuccess, onFailure, loading] {
            const Ref<VuzController> reconnected = VuzController::Instance();
            reconnected->OnLoadingState.Remove(loading);
            SetLoadingState(false);
            // The callback itself carries no result, so the offline flag decides between success
            // and failure.
            if (reconnected->OfflineMode()) {
                onFailure();
            } else {
                onSuccess();
            }
        },
        false);
}

void CarnivalShopButton::SetLoadingState(bool state)
{
    // Does nothing when the shop popup is not open, so late callbacks may call it after the shop
    // has closed.
    if (const Ref<CarnivalShopPopup> shop = PopupHost::Get<CarnivalShopPopup>()) {
        shop->SetLoadingState(state);
    }
}

bool CarnivalShopButton::CanSpendOnline()
{
    const Ref<VuzController> cloud = VuzController::Find();
    // The conditions run from left to right, so the connectivity check is made only when the
    // internet counts as reachable and the cloud is online.
    return InternetChecker::IsInternetReachable() && cloud && !cloud->OfflineMode()
        && InternetChecker::CheckInternetConnectivity();
}

void CarnivalShopButton::PurchaseItemOnline()
{
    if (CanSpendOnline()) {
        PurchaseItem();
        return;
    }
    // The success callback uses this button and is therefore wrapped in Guarded, while the failure
    // callback captures nothing. It goes straight to PurchaseItem, without a second CanSpendOnline
    // check.
    ShowOfflinePopupAndReconnect(Guarded(this, [this] { PurchaseItem(); }), [] {
        Analytics::LogRecoverableError("Attempt to spend tickets in offline mode");
        Log::Info("Failed to a purchase due to offline mode");
    });
}

bool CarnivalShopButton::CheckBalance() const
{
    const int balance = DailyChallengeController::Instance()->GetTicketsAmount();
    const int price = static_cast<int>(m_itemData.Price);
    if (static_cast<float>(balance) >= m_itemData.Price) {
        return true;
    }
    // The popup is given the shortfall, not the price: with 30 tickets and a price of 50 it gets
    // 20.
    PopupHost::GetOrShow<NotEnoughCurrencyPopup>()->ShowForCurrency(
        Constants::Inventory::CarnivalCurrency, price - balance);
    GameEvents::Shop::NotEnoughPopUpActivated.Raise();
    return false;
}

void CarnivalShopButton::ShowLook(bool priceShown, bool activationShown, const char* activationKey, bool border)
{
    m_priceGroup->SetActive(priceShown);
    if (priceShown) {
        m_priceText->SetTextWithoutLocalizing(std::to_string(static_cast<int>(m_itemData.Price)));
    }
    m_activationGroup->SetActive(activationShown);
    // A null key leaves the label's text alone; callers pass it when the activation group is
    // hidden.
    if (activationShown && activationKey != nullptr) {
        m_activationLabel->SetShortLocalizationKey(activationKey);
    }
    if (m_activeBorder) {
        m_activeBorder->SetActive(border);
    }
}

void CarnivalShopButton::ShowItem(const ShopItemData& item)
{
    // Stored first because the price, the balance check, the purchase and the effect all read
    // m_itemData later.
    m_itemData = item;
    m_icon->SetSprite(item.Sprite);
    // The tile background, the contest tag and the active border are optional parts of a button,
    // hence the null checks; the icon and the price and activation groups are required.
    if (m_tileBg && item.TileBg) {
        m_tileBg->SetSprite(item.TileBg);
    }
    if (m_contestTag) {
        m_contestTag->SetActive(item.Tag == "CostumeContest");
    }
}

void CarnivalShopButton::BuyThroughShop(Callback<> onSuccess, Callback<> onClosed)
{
    // A refused purchase says so over the confirmation, which stays to try again or to cancel.
    const auto refused = [](const ManagedError::ErrorData&) {
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
    };
    DynamicShopController::Instance()->PurchaseItemWithVirtualCurrency(
        m_itemData, ConfirmPurchaseType::SingleItem, std::move(onSuccess), std::move(onClosed), refused);
    // Comes after the purchase call so that a confirmation opened by that call can be found. It
    // then stays open on confirm, and Celebrate closes it after a successful purchase.
    if (m_itemData.UseConfirmPopup) {
        if (const Ref<ConfirmPurchasePopup> confirmation = PopupHost::Get<ConfirmPurchasePopup>()) {
            confirmation->CloseOnConfirm = false;
        }
    }
}

void CarnivalShopButton::Celebrate()
{
    const Ref<ConfirmPurchasePopup> confirmation = PopupHost::Get<ConfirmPurchasePopup>();
    // The effect starts from the confirmation's tile, so an item bought without a confirmation
    // gets none.
    if (!m_itemData.UseConfirmPopup || !confirmation) {
        return;
    }
    // Collected while the confirmation is still open, since its tile background is one end of the
    // effect. The other is the button's own tile, or the whole button if it has no tile.
    CarnivalShopPurchaseEffect::ContentDescription effect{
        m_itemData, confirmation->TileBackground(), m_tileBg ? m_tileBg->GetGameObject() : GetGameObject()};
    PopupHost::Show<CarnivalShopPurchaseEffect>(effect);
    // The confirmation stays on screen during the fade, so it must stop blocking input before
    // then.
    PopupHost::ChangeBlockingType(confirmation, BlockingType::NotBlocking);
    if (const Ref<CanvasGroup> group = confirmation->GetComponentInChildren<CanvasGroup>()) {
        // Closing waits for the fade to finish; without a canvas group there is nothing to fade
        // and the popup closes at once.
        Tweens::Alpha(group, 0.0f, ConfirmationFadeSeconds)
            .SetEase(Ease::Linear)
            .OnComplete(confirmation, [confirmation] { confirmation->Close(); });
    } else {
        confirmation->Close();
    }
}

} // namespace tarnwick
