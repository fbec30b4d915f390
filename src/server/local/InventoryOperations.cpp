/*
 * Answers the game's inventory requests from the local documents. Each change runs as a gated step
 * on the player zone, which edits an InventoryChange, saves it and then registers the answer with
 * Then. An exception from an edit skips Save, so nothing of that change is written.
 */
#include "features/shop/DynamicShopController.h"
#include "framework/shell/Constants.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/analytics/Analytics.h"
#include "server/local/DummyConnectionMethods.h"
#include "server/local/InventoryChange.h"

namespace tarnwick {
namespace {

using Announce = InventoryChange::Announce;

constexpr std::int64_t ConsumablePurchaseId = 1;

void IncrementItemAmount(GameDocuments& documents, const std::string& itemKey, int amount, Announce announce,
    Answer<ServerResponse::Inventory> success, FailCallback fail)
{
    documents.RunGated(CloudZone::Player, "IncrementItemAmount", fail, [=](GatedStep& step) {
        InventoryChange change(step);
        change.Increment(itemKey, amount);
        // The capture runs Save before Then is called, so the write joins the step first and the
        // answer carries the resulting inventory.
        step.Then([success, inventory = change.Save(announce)] { success(inventory); });
    });
}

void PurchaseConsumable(GatedStep& step, const ShopItemData& data, Answer<ServerResponse::Purchase> success)
{
    InventoryChange change(step);
    // Payment and goods share one change, so they are written together. Pay comes first and throws
    // on a short balance; an unknown item throws in Increment, and the payment is dropped with the
    // unsaved change.
    change.Pay(Inventory::GetCurrencyItemId(data.CurrencyId), static_cast<int>(data.Price));
    change.Increment(data.ItemId, data.AmountToBuy);
    step.Then([data, success, inventory = change.Save(Announce::No)] {
        Analytics::LogPowerUpGained(data.ItemId, data.AmountToBuy, "purchase");
        success({ConsumablePurchaseId, inventory});
    });
}

/// Nothing is deducted: the ticket balance counts the prices of what is owned.
void PurchaseNonConsumable(GatedStep& step, const ShopItemData& data, Answer<ServerResponse::Purchase> success)
{
    const int price = static_cast<int>(data.Price);
    InventoryChange change(step);
    // The price is recorded with the item, which is enabled at once, turning off the character's
    // other skins. One already owned is left alone, and the request still succeeds.
    change.AddNonConsumable({data.ItemId, Inventory::GetCurrencyItemId(data.CurrencyId), price, price, true});
    step.Then([success, inventory = change.Save(Announce::No)] { success({0, inventory}); });
}

} // namespace

void DummyConnectionMethods::UseItem(
    Answer<ServerResponse::Inventory> success, FailCallback fail, const PowerupRequest::RequestBody& requestBody)
{
    // Only Pay checks the balance: with 3 gained and 3 used, this ends at min(4, 3) = 3 used and
    // still answers with the inventory.
    IncrementItemAmount(m_documents, requestBody.item, -1, Announce::No, success, fail);
}

void DummyConnectionMethods::PurchaseShopItemsWithVirtualCurrency(int apiVersion,
    Answer<ServerResponse::Purchase> success, FailCallback fail, const std::string& productId,
    const std::string& quantity, const std::string& purchaseType)
{
    const Ref<DynamicShopController> shop = DynamicShopController::Find();
    const ShopItemData* data = shop ? shop->GetShopList().Find(productId) : nullptr;
    // This throws to the caller before any step starts, so fail is not called.
    if (data == nullptr) {
        throw std::out_of_range("The shop has no product " + productId);
    }
    PurchaseShopItemsWithVirtualCurrency(apiVersion, success, fail, *data, quantity, purchaseType);
}

void DummyConnectionMethods::PurchaseShopItemsWithVirtualCurrency(int, Answer<ServerResponse::Purchase> success,
    FailCallback fail, const ShopItemData& data, const std::string&, const std::string&)
{
    // The quantity and purchase type arguments are ignored; a consumable's amount comes from
    // data.AmountToBuy. The lambda below copies data, so the step does not depend on the shop's
    // list.
    const auto purchase = data.IsConsumable() ? PurchaseConsumable : PurchaseNonConsumable;
    m_documents.RunGated(CloudZone::Player, data.IsConsumable() ? "IncrementItemAmount" : "AddNonConsumable", fail,
        [=](GatedStep& step) { purchase(step, data, success); });
}

void DummyConnectionMethods::GetInventory(Answer<ServerResponse::Inventory> success, FailCallback fail)
{
    m_documents.GetFromCloudOrDefault(DocumentNames::Inventory, success, fail);
}

void DummyConnectionMethods::AddBatchItems(
    const std::vector<ServerResponse::Inventory::BatchEntryItem>& items, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Player, "AddBatchItems", fail, [=](GatedStep& step) {
        InventoryChange change(step);
        change.AddBatch(items);
        // The success callback carries no inventory, so the listeners are told here.
        change.Save(Announce::Yes);
        step.Then(success);
    });
}

void DummyConnectionMethods::GetServerTime(Answer<ServerResponse::ServerTime> success, FailCallback)
{
    success({WallClock::UnixSeconds(), Time::RealtimeSinceStartup()});
}

void DummyConnectionMethods::PurchaseBirdCoins(Answer<ServerResponse::Inventory> success, FailCallback fail, int coins)
{
    IncrementItemAmount(m_documents, Constants::Inventory::VirtualCurrency, coins, Announce::No, success, fail);
}

void DummyConnectionMethods::GrantItems(const std::string& itemId, int amount)
{
    // InventoryChange reads the game's inventory through this instance, so it has to exist before
    // the step.
    if (!Inventory::Instance()) {
        Log::Warning("Inventory.Instance is null. Cannot grant items.");
        return;
    }
    IncrementItemAmount(m_documents, itemId, amount, Announce::Yes, {}, {});
}

void DummyConnectionMethods::SetActiveNonConsumable(
    const std::string& id, bool enable, Callback<> success, FailCallback fail)
{
    m_documents.RunGated(CloudZone::Player, "SetActiveNonConsumable", fail, [=](GatedStep& step) {
        InventoryChange change(step);
        // An item that is not owned, or an inventory not stored yet, throws here, before Save adds
        // a write.
        change.SetActive(id, enable);
        change.Save(Announce::Yes);
        step.Then(success);
    });
}

} // namespace tarnwick
