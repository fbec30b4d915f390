#pragma once

#include "features/shop/DynamicShopNetworkHandler.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopUIData.h"
#include "framework/runtime/Singleton.h"
#include "platform/core/OrderedMap.h"
#include "platform/time/Task.h"
#include "server/records/InventoryRecords.h"

#include <optional>

namespace tarnwick {

/// How a confirmation shows what is bought. Every shop buys single items.
enum class ConfirmPurchaseType { SingleItem, Bundle, Slingshot, PowerupPack };

/// The shop's table of offers, by bundle id, and the one way to buy any of them.
class DynamicShopController final : public Singleton<DynamicShopController> {
public:
    void Describe(Fields& fields) override;

    /// Keeps the carnival's tab order.
    void SetUIConfigs(const ServerResponse::ManageConfig& config);
    /// Empty before `SetUIConfigs`.
    const std::optional<ServerResponse::ShopTabUIConfig>& CarnivalShopUIConfig() const { return m_carnivalUIConfig; }
    /// Rebuilds the table from the server's listing; a failed fetch leaves it as it was, and a bundle id that is
    /// used twice fails the task.
    Task<> GetShopListingDataAsync();
    const OrderedMap<std::string, ShopItemData>& GetShopList() const { return m_refinedItemDataMap; }
    /// Turns the listing into the table, and adds the catalogues of costumes and avatars to it.
    void ProcessData(const ServerResponse::ShopList& list);

    /// Buys one item, asking first when the item wants that. `onPurchaseCanceled` runs whenever the confirmation
    /// closes, after a purchase too; `onPurchaseFailed` when the server refuses or cannot be asked.
    void PurchaseItemWithVirtualCurrency(const ShopItemData& data, ConfirmPurchaseType confirmType,
        Callback<> onPurchaseSuccess, Callback<> onPurchaseCanceled,
        DynamicShopNetworkHandler::FailAction onPurchaseFailed = {});
    /// Buys at once.
    void PurchaseItemWithVirtualCurrency(
        const ShopItemData& data, Callback<> onSuccessAction, DynamicShopNetworkHandler::FailAction onFailAction = {});

    const ShopUIData& ShopIcons() const;
    const DynamicShopNetworkHandler& NetworkHandler() const { return m_networkHandler; }

    static void OpenMainShop();
    static bool IsVirtualCurrency(std::string_view currencyId);
    /// Per profile: whether the last level started was a space level.
    static bool IsLastPlayedSpaceLevel();
    static void SetIsLastPlayedSpaceLevel(bool value);

private:
    void Awake() override;
    void OnLevelStarted();
    void Add(const std::string& key, ShopItemData item);

    Asset<ShopUIData> m_shopUIData;
    std::optional<ServerResponse::ShopTabUIConfig> m_carnivalUIConfig;
    DynamicShopNetworkHandler m_networkHandler;
    OrderedMap<std::string, ShopItemData> m_refinedItemDataMap;
};

} // namespace tarnwick
