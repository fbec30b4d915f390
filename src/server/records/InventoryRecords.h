#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {
class Fields;
}

namespace tarnwick::ServerResponse {

/// The document "getitems": everything that the player owns.
struct Inventory {
    /// A counted item. Both counts only ever grow, so that two devices' copies can be merged.
    struct Item {
        std::string ItemName;
        int GainedQuantity = 0;
        int UsedQuantity = 0;

        int Quantity() const { return GainedQuantity - UsedQuantity; }

        void Describe(Fields& fields);
    };

    /// A skin or an avatar.
    struct NonConsumable {
        std::string Name;
        std::string CurrencyId;
        int Price = 0;
        int PaidPrice = 0;
        bool Enabled = false;

        void Describe(Fields& fields);
    };

    struct BatchEntryItem {
        std::string id;
        int amount = 0;
        bool consumable = true;
    };

    std::vector<Item> items;
    std::vector<NonConsumable> NonConsumables;

    /// The item's gained and used counts; both 0 for an unknown item.
    std::pair<int, int> GetItemAmount(std::string_view itemName) const;
    void Describe(Fields& fields);
};

struct Purchase {
    /// 1 for consumables, else 0.
    std::int64_t purchaseId = 0;
    Inventory m_inventory;

    void Describe(Fields& fields);
};

/// How a power-up may be used in one level.
struct PowerupUseType {
    int Amount = 0;
    bool Unlimited = false;

    void Describe(Fields& fields);
};

struct BundleItem {
    std::string ItemType;
    std::string ItemId;
    int Amount = 0;

    void Describe(Fields& fields);
};

struct ShopBundle {
    std::string BundleId;
    std::string NameKey;
    std::string DescriptionKey;
    std::string ContainerType;
    bool UseConfirmPopup = false;
    std::string CurrencyId;
    std::string Price;
    std::vector<BundleItem> Items;

    void Describe(Fields& fields);
};

struct ShopList {
    std::vector<ShopBundle> Bundles;

    void Describe(Fields& fields);
};

struct SubTabUIConfig {
    std::vector<std::string> Bundles;

    void Describe(Fields& fields);
};

struct ShopTabUIConfig {
    std::vector<SubTabUIConfig> SubTabs;

    void Describe(Fields& fields);
};

/// The order in which the shops show their offers.
struct ManageConfig {
    ShopTabUIConfig BirdCoinShopOrderConfig;
    ShopTabUIConfig CarnivalShopOrderConfig;
    ShopTabUIConfig PowerUpShopOrderConfig;

    void Describe(Fields& fields);
};

struct LoginConfigData {
    ServerResponse::ManageConfig ManageConfig;

    void Describe(Fields& fields);
};

struct GetUserConfig {
    std::string Uid;
    LoginConfigData LoginConfig;

    void Describe(Fields& fields);
};

struct ServerTime {
    /// Whole Unix seconds.
    std::int64_t time = 0;
    /// The engine's real time when the answer was made.
    double timeReceived = 0;
};

} // namespace tarnwick::ServerResponse
