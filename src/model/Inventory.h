#pragma once

#include "framework/runtime/Singleton.h"
#include "server/records/InventoryRecords.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

/// The game's copy of the inventory that the server keeps for the player.
class Inventory final : public Singleton<Inventory> {
public:
    /// What a player starts with of a power-up that is newer than their stored inventory.
    static constexpr int NewPowerupQuantity = 5;

    void SetInventory(ServerResponse::Inventory inventory);
    /// Takes the newer entries of the items that are already known; it adds and removes none.
    void UpdateInventory(const ServerResponse::Inventory& newInventory);
    ServerResponse::Inventory& GetInventory() { return m_inventory; }
    ServerResponse::Inventory GetInventoryCopy() const { return m_inventory; }

    /// Null when there is none.
    ServerResponse::Inventory::Item* FindItem(std::string_view itemKey);
    int GetItemAmount(std::string_view itemKey);
    int GetItemAmount(PowerupId powerup);
    static std::string GetCurrencyItemId(std::string_view currencyId);

    Event<> OnInventoryUpdate;

private:
    ServerResponse::Inventory m_inventory;
};

} // namespace tarnwick
