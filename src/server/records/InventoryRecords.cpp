/*
 * Binds the inventory, purchase, shop and login configuration records to the keys of their stored
 * form and looks up an item's counts. Each record names its own members in Describe and hands
 * nested records on whole, so a login answer unfolds from GetUserConfig down to the bundle lists.
 * The key texts are the format: ReadRecord ignores unknown keys, so a changed key leaves its
 * member at the default when older documents are read.
 */
#include "server/records/InventoryRecords.h"

#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick::ServerResponse {

void Inventory::Item::Describe(Fields& fields)
{
    fields.Add("i", ItemName);
    fields.Add("gq", GainedQuantity);
    fields.Add("uq", UsedQuantity);
}

void Inventory::NonConsumable::Describe(Fields& fields)
{
    fields.Add("name", Name);
    fields.Add("currencyId", CurrencyId);
    fields.Add("price", Price);
    fields.Add("paidPrice", PaidPrice);
    fields.Add("enabled", Enabled);
}

void Inventory::Describe(Fields& fields)
{
    fields.Add("items", items);
    fields.Add("nonConsumables", NonConsumables);
}

void Purchase::Describe(Fields& fields)
{
    fields.Add("purchaseId", purchaseId);
    // The whole inventory goes under this key, so counted items end up at items.items and the
    // others at items.nonConsumables.
    fields.Add("items", m_inventory);
}

void PowerupUseType::Describe(Fields& fields)
{
    fields.Add("Amount", Amount);
    fields.Add("Unlimited", Unlimited);
}

void BundleItem::Describe(Fields& fields)
{
    fields.Add("type", ItemType);
    fields.Add("itemID", ItemId);
    fields.Add("amount", Amount);
}

void ShopBundle::Describe(Fields& fields)
{
    fields.Add("productId", BundleId);
    fields.Add("name", NameKey);
    fields.Add("description", DescriptionKey);
    fields.Add("containerId", ContainerType);
    fields.Add("popup", UseConfirmPopup);
    fields.Add("costItemID", CurrencyId);
    // Text here, unlike the whole-number price of a NonConsumable.
    fields.Add("costAmount", Price);
    fields.Add("bundleItems", Items);
}

void ShopList::Describe(Fields& fields)
{
    fields.Add("bundles", Bundles);
}

void SubTabUIConfig::Describe(Fields& fields)
{
    // Plain strings, although ShopList uses the same key for full ShopBundle records.
    fields.Add("bundles", Bundles);
}

void ShopTabUIConfig::Describe(Fields& fields)
{
    fields.Add("subTabs", SubTabs);
}

void ManageConfig::Describe(Fields& fields)
{
    fields.Add("BirdCoinShopOrderConfig", BirdCoinShopOrderConfig);
    fields.Add("CarnivalShopOrderConfig", CarnivalShopOrderConfig);
    fields.Add("PowerUpShopOrderConfig", PowerUpShopOrderConfig);
}

void LoginConfigData::Describe(Fields& fields)
{
    fields.Add("cfc", ManageConfig);
}

void GetUserConfig::Describe(Fields& fields)
{
    fields.Add("uid", Uid);
    fields.Add("c", LoginConfig);
}

// Searches linearly, so the first of two entries with one name wins. The pair holds the raw
// counts, not what is left: 7 gained and 3 used give (7, 3), where Quantity() gives 4.
std::pair<int, int> Inventory::GetItemAmount(std::string_view itemName) const
{
    const auto item = std::ranges::find(items, itemName, &Item::ItemName);
    return item == items.end() ? std::pair(0, 0) : std::pair(item->GainedQuantity, item->UsedQuantity);
}

} // namespace tarnwick::ServerResponse
