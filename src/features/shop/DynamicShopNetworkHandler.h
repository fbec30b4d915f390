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
    /// What a refused or failed purchase is told.
    using FailAction = Callback<const ManagedError::ErrorData&>;

    /// A request made while another is pending is dropped: its success never runs, its failure does.
    void PurchaseItem(const std::string& bundleId, Callback<> onSuccessAction, FailAction onFailAction = {});
    void PurchaseItem(const ShopItemData& data, Callback<> onSuccessAction, FailAction onFailAction = {});

    static void OnVirtualCurrencyPurchaseSuccess(const ServerResponse::Purchase& purchase);
    static void OnVirtualCurrencyPurchaseFail(const ManagedError::ErrorData& errorData);

    bool PurchaseInProgress() const { return m_purchaseInProgress; }

private:
    template <class Product>
    void Purchase(const Product& product, Callback<> onSuccessAction, FailAction onFailAction);

    bool m_purchaseInProgress = false;
};

} // namespace tarnwick
