#pragma once

#include "model/GameModelTarnwick.h"

namespace tarnwick {

/// The model of every mode but the developer's: its power-ups are those of the player's inventory.
class BirdIslandGameModel final : public GameModelTarnwick {
public:
    BirdIslandGameModel();
};

} // namespace tarnwick
