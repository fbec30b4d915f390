/*
 * Builds the next version of the inventory from the record the game holds and the stored document.
 * Consumable counts change in m_inventory, while non-consumables and paid stars change directly in
 * m_document. Save joins the two, adds the write to the step and leaves it to a callback to
 * replace the game's inventory, so edits have to come before it.
 */
#include "server/local/InventoryChange.h"

#include "features/carnival/SkinsController.h"
#include "framework/shell/Constants.h"
#include "model/Inventory.h"
#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Item = ServerResponse::Inventory::Item;
using NonConsumable = ServerResponse::Inventory::NonConsumable;

constexpr const char* ItemsKey = "items";
constexpr const char* NonConsumablesKey = "nonConsumables";
constexpr const char* PaidStarsMember = "paidStars";

// Adds in 64 bits and stops at the largest int, so 2147483647 plus 5 stays 2147483647 instead of
// overflowing. There is no lower bound, so callers pass amounts that are not negative.
int SaturatingSum(int count, std::int64_t amount)
{
    return static_cast<int>(std::min<std::int64_t>(count + amount, std::numeric_limits<int>::max()));
}

} // namespace

InventoryChange::InventoryChange(GatedStep& step)
    : m_step(step)
    , m_inventory(Inventory::Instance()->GetInventory())
{
    const std::optional<Json> stored = step.Document(DocumentNames::Inventory);
    m_isStored = stored.has_value();
    m_document = stored.value_or(ToJson(m_inventory));
    if (!m_isStored) {
        // No result has had its coins stored yet, so the stars that the scores already hold are all owed.
        m_document[PaidStarsMember] = Json::Object();
    }

    // A game count of 10 gained and 4 used against a stored 12 and 3 gives 12 and 4. An item found
    // only in the document is not listed here, so KnownItem throws for it until AddBatch lists it.
    for (Item& item : m_inventory.items) {
        // Both counts only grow, so the larger one is the newer.
        if (const Json* storedItem = FindElement(MemberOf(m_document, ItemsKey), "i", item.ItemName)) {
            item.GainedQuantity = std::max(item.GainedQuantity, storedItem->At("gq").AsInt());
            item.UsedQuantity = std::max(item.UsedQuantity, storedItem->At("uq").AsInt());
        }
    }
}

Item& InventoryChange::KnownItem(const std::string& itemKey)
{
    const auto item = std::ranges::find(m_inventory.items, itemKey, &Item::ItemName);
    if (item == m_inventory.items.end()) {
        const std::string message = "Trying to alter balance for unknown item " + itemKey + "!";
        Log::Error(message);
        throw ManagedException({ManagedError::InternalError, message});
    }
    return *item;
}

void InventoryChange::Increment(const std::string& itemKey, int amount)
{
    Item& item = KnownItem(itemKey);
    if (amount >= 0) {
        item.GainedQuantity = SaturatingSum(item.GainedQuantity, amount);
    } else {
        // The amount is negated in 64 bits because the smallest int has no positive counterpart.
        // Use stops at what was gained: with 5 gained and 4 used, -3 gives min(7, 5) = 5 used.
        item.UsedQuantity = std::min(SaturatingSum(item.UsedQuantity, -std::int64_t{amount}), item.GainedQuantity);
    }
}

void InventoryChange::Pay(const std::string& currencyItem, int price)
{
    // Increment would quietly cut a short payment down to the balance, so the price is checked
    // first.
    if (KnownItem(currencyItem).Quantity() < price) {
        throw ManagedException({ManagedError::InventoryItemAmountZero, "Not enough " + currencyItem});
    }
    Increment(currencyItem, -price);
}

void InventoryChange::AddNonConsumable(const NonConsumable& item)
{
    if (FindElement(m_document[NonConsumablesKey], "name", item.Name) != nullptr) {
        return;
    }
    m_document[NonConsumablesKey].Push(ToJson(item));
    if (item.Enabled) {
        DisableOtherSkinsOfCharacter(item.Name);
    }
}

void InventoryChange::AddBatch(const std::vector<ServerResponse::Inventory::BatchEntryItem>& entries)
{
    for (const auto& entry : entries) {
        if (!entry.consumable) {
            AddNonConsumable({entry.id, Constants::Shop::CarnivalTicketCurrencyId});
            continue;
        }
        // Increment throws for an unlisted item, so it is listed first. If the document has it,
        // its stored counts are taken over and continue from there.
        if (std::ranges::count(m_inventory.items, entry.id, &Item::ItemName) == 0) {
            const Json* stored = FindElement(m_document[ItemsKey], "i", entry.id);
            m_inventory.items.push_back(stored != nullptr ? ReadRecord<Item>(*stored) : Item{entry.id});
        }
        Increment(entry.id, entry.amount);
    }
}

void InventoryChange::SetActive(const std::string& id, bool enable)
{
    if (!m_isStored) {
        throw ManagedException({0, "Empty inventory"});
    }
    Json* item = FindElement(m_document[NonConsumablesKey], "name", id);
    if (item == nullptr) {
        throw ManagedException({0, "Item not found in inventory"});
    }
    (*item)["enabled"] = enable;
    if (enable) {
        DisableOtherSkinsOfCharacter(id);
    }
}

void InventoryChange::DisableOtherSkinsOfCharacter(const std::string& skinId)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    const std::optional<std::string> character = skins ? skins->CharacterId(skinId) : std::nullopt;
    if (!character) {
        return;
    }
    for (Json& other : m_document[NonConsumablesKey].Items()) {
        const std::string& name = other.At("name").AsString();
        if (name != skinId && skins->CharacterId(name) == character) {
            other["enabled"] = false;
        }
    }
}

int InventoryChange::PaidStars(const std::string& levelKey, const std::map<std::string, int>& stars)
{
    // The constructor's empty object counts as present, so a new inventory is not seeded and its
    // levels start at 0. Seeding changes only this copy until Save writes it.
    if (!m_document.Contains(PaidStarsMember)) {
        Json& paid = m_document[PaidStarsMember];
        paid = Json::Object();
        for (const auto& [key, count] : stars) {
            paid[key] = count;
        }
    }
    const Json* paid = m_document.At(PaidStarsMember).Find(levelKey);
    return paid != nullptr ? paid->AsInt() : 0;
}

bool InventoryChange::KeepsPaidStars() const
{
    return m_document.Contains(PaidStarsMember);
}

void InventoryChange::SetPaidStars(const std::string& levelKey, int stars)
{
    // On an inventory without the member, PaidStars has to run first: once the member exists, the
    // stars of the other levels are no longer seeded.
    m_document[PaidStarsMember][levelKey] = stars;
}

std::string InventoryChange::PaidStarsKey(int episodeId, std::string_view levelName)
{
    return fmt::format("{}/{}", episodeId, levelName);
}

ServerResponse::Inventory InventoryChange::Save(Announce announce, Callback<> onSaved)
{
    for (const Item& item : m_inventory.items) {
        PutElement(m_document[ItemsKey], "i", ToJson(item));
    }
    // Non-consumables were changed in the document only, so they are read back for the returned
    // inventory and the callback.
    m_inventory.NonConsumables = ReadRecord<std::vector<NonConsumable>>(m_document.Get(NonConsumablesKey));

    // The inventory is captured by value, so the callback does not depend on this object still
    // existing. onSaved runs before the game's inventory is replaced.
    const auto takeOver = [announce, onSaved, inventory = m_inventory] {
        onSaved();
        Inventory::Instance()->GetInventory() = inventory;
        if (announce == Announce::Yes) {
            Inventory::Instance()->UpdateInventory(inventory);
        }
    };
    m_step.Save(DocumentNames::Inventory, m_document, takeOver);
    return m_inventory;
}

} // namespace tarnwick
