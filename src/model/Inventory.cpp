/*
 * Holds the player's items locally: one call replaces them whole, another refreshes known entries,
 * and both raise the same event once the copy is complete. Lookups scan the list by item name, and
 * power-ups and currency codes are first turned into such names.
 */
#include "model/Inventory.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"

namespace tarnwick {
namespace {

using Item = ServerResponse::Inventory::Item;

/// Items that came into the game later than some stored inventories, with what a player starts with.
constexpr std::pair<std::string_view, int> NewItems[] = {
    {"CarnivalCurrency", 0},
    {"FlockOfVudid", Inventory::NewPowerupQuantity},
    {"PigPuffer", Inventory::NewPowerupQuantity},
    {"SpaceEgg", Inventory::NewPowerupQuantity},
    {"Hammer", Inventory::NewPowerupQuantity},
};

// Matches on the name alone, so an item stored with quantity 0 counts as present: a stored Hammer
// of 0 stays 0, while a missing one is added with 5.
void MigrateInventory(ServerResponse::Inventory& inventory)
{
    for (const auto& [name, quantity] : NewItems) {
        if (std::ranges::find(inventory.items, name, &Item::ItemName) == inventory.items.end()) {
            inventory.items.push_back({std::string(name), quantity, 0});
            Log::Info("Added {}={} to inventory", name, quantity);
        }
    }
}

} // namespace

REGISTER_COMPONENT(Inventory);

void Inventory::SetInventory(ServerResponse::Inventory inventory)
{
    // Must come before the event, so that listeners already find the added items.
    MigrateInventory(inventory);
    m_inventory = std::move(inventory);
    OnInventoryUpdate.Raise();
}

void Inventory::UpdateInventory(const ServerResponse::Inventory& newInventory)
{
    // An item that the new inventory lacks keeps its old entry; if a name comes twice there, the
    // later entry wins.
    for (Item& item : m_inventory.items) {
        for (const Item& newer : newInventory.items) {
            if (newer.ItemName == item.ItemName) {
                item = newer;
            }
        }
    }
    m_inventory.NonConsumables = newInventory.NonConsumables;
    OnInventoryUpdate.Raise();
}

// The pointer leads into the item list, so it must not be held across SetInventory, which replaces
// that list.
Item* Inventory::FindItem(std::string_view itemKey)
{
    const auto found = std::ranges::find(m_inventory.items, itemKey, &Item::ItemName);
    return found == m_inventory.items.end() ? nullptr : &*found;
}

int Inventory::GetItemAmount(std::string_view itemKey)
{
    const Item* item = FindItem(itemKey);
    return item != nullptr ? item->Quantity() : 0;
}

int Inventory::GetItemAmount(PowerupId powerup)
{
    return GetItemAmount(Constants::PowerUpTypeToAdminPanelString.at(powerup));
}

std::string Inventory::GetCurrencyItemId(std::string_view currencyId)
{
    if (currencyId == "ICC") {
        return "CarnivalCurrency";
    }
    if (currencyId != "IVC") {
        // An unknown code is only logged and still resolves to VirtualCurrency.
        Log::Warning("Unrecognized currency code: {}", currencyId);
    }
    return "VirtualCurrency";
}

} // namespace tarnwick
