#pragma once

#include "platform/core/Ref.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class PowerupBase;

namespace PowerupFactory {

/// Makes and initialises a power-up. Empty when the id names none or its template is missing.
Ref<PowerupBase> CreatePowerup(PowerupId id);

} // namespace PowerupFactory

} // namespace tarnwick
