/*
 * Sends a purchase and reports its outcome, holding a busy flag and a loading popup for as long as
 * it is pending. Both PurchaseItem overloads meet in one template, so they share the flag and
 * block each other. Either outcome first does the handler's own work, then clears the flag, then
 * runs the caller's callback.
 */
#include "features/shop/DynamicShopNetworkHandler.h"

#include "features/shop/ShopItemData.h"
#include "framework/shell/Constants.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {
namespace {

constexpr auto SingleQuantity = "1";
constexpr auto VirtualCurrencyPurchaseType = "0";

void CloseLoadingPopup()
{
    // Does nothing when the popup is no longer there.
    if (const Ref<ShopLoadingPopup> loading = PopupHost::Get<ShopLoadingPopup>()) {
        loading->Close();
    }
}

} // namespace

void DynamicShopNetworkHandler::PurchaseItem(
    const std::string& bundleId, Callback<> onSuccessAction, FailAction onFailAction)
{
    Purchase(bundleId, std::move(onSuccessAction), std::move(onFailAction));
}

void DynamicShopNetworkHandler::PurchaseItem(
    const ShopItemData& data, Callback<> onSuccessAction, FailAction onFailAction)
{
    Purchase(data, std::move(onSuccessAction), std::move(onFailAction));
}

template <class Product>
void DynamicShopNetworkHandler::Purchase(const Product& product, Callback<> onSuccessAction, FailAction onFailAction)
{
    if (m_purchaseInProgress) {
        if (onFailAction) {
            onFailAction(ManagedError::ErrorData(ManagedError::CodeUnknown, "Another purchase is pending"));
        }
        return;
    }
    PopupHost::GetOrShow<ShopLoadingPopup>();
    // Set before sending, because a send that throws runs fail at once, and fail has to be the
    // last to touch the flag.
    m_purchaseInProgress = true;
    const auto success = [this, onSuccessAction](const ServerResponse::Purchase& purchase) {
        OnVirtualCurrencyPurchaseSuccess(purchase);
        // Cleared before the callback runs, so the callback can start the next purchase without
        // being turned away as pending. By then the inventory is updated and the loading popup
        // closed.
        m_purchaseInProgress = false;
        if (onSuccessAction) {
            onSuccessAction();
        }
    };
    const auto fail = [this, onFailAction](const ManagedError::ErrorData& error) {
        OnVirtualCurrencyPurchaseFail(error);
        m_purchaseInProgress = false;
        if (onFailAction) {
            onFailAction(error);
        }
    };
    try {
        // Product is either a bundle id or an item, and its type selects the overload called here.
        NetworkProvider::ConnectionMethods().PurchaseShopItemsWithVirtualCurrency(
            Constants::Shop::ApiV2, success, fail, product, SingleQuantity, VirtualCurrencyPurchaseType);
    } catch (const std::exception& exception) {
        // A product that the shop does not know: the same as a refused purchase.
        fail(ManagedError::ErrorData(ManagedError::ProductWasNotFound, exception.what()));
    }
}

void DynamicShopNetworkHandler::OnVirtualCurrencyPurchaseSuccess(const ServerResponse::Purchase& purchase)
{
    Inventory::Instance()->UpdateInventory(purchase.m_inventory);
    CloseLoadingPopup();
}

void DynamicShopNetworkHandler::OnVirtualCurrencyPurchaseFail(const ManagedError::ErrorData& errorData)
{
    Log::Error("Virtual currency purchase error {}", errorData.errorMessage);
    CloseLoadingPopup();
}

} // namespace tarnwick
