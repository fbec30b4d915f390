/*
 * Loads an Inventory, then updates it, and counts the notifications that the two calls send.
 */
#include "model/Inventory.h"

#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using InventoryTest = EngineTest;

TEST_F(InventoryTest, GainsTheNewerItemsOnceAndUpdatesOnlyWhatItKnows)
{
    const Ref<Inventory> inventory = Make<Inventory>();
    int updates = 0;
    inventory->OnInventoryUpdate.Add(inventory, [&] { ++updates; });

    inventory->SetInventory({{{"Hammer", 5, 5}, {"BirdFood", 2, 0}}, {}});
    EXPECT_EQ(inventory->GetItemAmount(PowerupId::Hammer), 0);
    EXPECT_EQ(inventory->GetItemAmount(PowerupId::PigPuffer), Inventory::NewPowerupQuantity);

    // The later BirdFood entry wins, and the amount is its second number less its third, even
    // below zero: 7 - 9 = -2. PigPuffer, granted by the load, is not granted again.
    inventory->UpdateInventory({{{"BirdFood", 3, 0}, {"Unheard", 1, 0}, {"BirdFood", 7, 9}}, {}});
    EXPECT_EQ(inventory->GetItemAmount(PowerupId::SuperSeed), -2);
    EXPECT_EQ(inventory->FindItem("Unheard"), nullptr);
    EXPECT_EQ(inventory->GetItemAmount("PigPuffer"), Inventory::NewPowerupQuantity);
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace tarnwick
