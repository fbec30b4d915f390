#pragma once

#include "server/local/GameDocuments.h"
#include "server/records/InventoryRecords.h"

namespace tarnwick {

/// Changes the stored inventory inside a gated step, in one write. It works on a copy of the game's inventory, which
/// takes the change over only once it has been saved, so a failed attempt can be repeated without giving twice.
class InventoryChange {
public:
    /// Whether the inventory's listeners hear of the change here, or when the caller passes the answer on.
    enum class Announce { No, Yes };

    explicit InventoryChange(GatedStep& step);

    /// Gains or, for a negative amount, uses a consumable; never more than there is. Throws for an unknown item.
    void Increment(const std::string& itemKey, int amount);
    /// Uses that much of a currency. Throws when the balance is short.
    void Pay(const std::string& currencyItem, int price);
    /// An item that is already owned stays as it is.
    void AddNonConsumable(const ServerResponse::Inventory::NonConsumable& item);
    void AddBatch(const std::vector<ServerResponse::Inventory::BatchEntryItem>& entries);
    /// Throws when the item is not owned.
    void SetActive(const std::string& id, bool enable);

    /// The stars of a level, by `PaidStarsKey`, that its coins have been given for. They are saved with the coins, so
    /// that a result whose coins a failure or a kill kept from the inventory is paid when it comes again, and only
    /// once. An inventory that was stored before it kept them starts with `stars`, the stored stars of every level.
    int PaidStars(const std::string& levelKey, const std::map<std::string, int>& stars);
    /// Whether the stored inventory keeps its paid stars.
    bool KeepsPaidStars() const;
    void SetPaidStars(const std::string& levelKey, int stars);
    static std::string PaidStarsKey(int episodeId, std::string_view levelName);

    /// Adds the write to the step, and returns the inventory as it will then be.
    ServerResponse::Inventory Save(Announce announce, Callback<> onSaved = {});

private:
    /// A bird wears one costume at a time.
    void DisableOtherSkinsOfCharacter(const std::string& skinId);

    ServerResponse::Inventory::Item& KnownItem(const std::string& itemKey);

    GatedStep& m_step;
    ServerResponse::Inventory m_inventory;
    Json m_document;
    bool m_isStored;
};

} // namespace tarnwick
