#pragma once

#include "platform/core/Callback.h"

#include <string>

namespace tarnwick {

struct ShopItemData;

namespace ServerResponse {
struct Purchase;
}
namespace ManagedError {
struct ErrorData;
}

/// Sends the shop's purchases to the game server, one at a time for every shop screen together.
class DynamicShopNetworkHandler {
public:
    /// A request made while another is pending is dropped, and its callback never runs.
    void PurchaseItem(const std::string& bundleId, Callback<> onSuccessAction);
    void PurchaseItem(const ShopItemData& data, Callback<> onSuccessAction);

    static void OnVirtualCurrencyPurchaseSuccess(const ServerResponse::Purchase& purchase);
    static void OnVirtualCurrencyPurchaseFail(const ManagedError::ErrorData& errorData);

    bool PurchaseInProgress() const { return m_purchaseInProgress; }

private:
    template <class Product>
    void Purchase(const Product& product, Callback<> onSuccessAction);

    bool m_purchaseInProgress = false;
};

} // namespace tarnwick
