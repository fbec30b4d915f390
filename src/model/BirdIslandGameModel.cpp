/*
 * Fills each power-up amount from the player's inventory once, as the model is built.
 */
#include "model/BirdIslandGameModel.h"

#include "model/Inventory.h"

namespace tarnwick {

BirdIslandGameModel::BirdIslandGameModel()
{
    for (auto& [powerup, amount] : PowerupAmounts()) {
        amount = Inventory::Instance()->GetItemAmount(powerup);
    }
}

} // namespace tarnwick
