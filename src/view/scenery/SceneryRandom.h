#pragma once

#include "platform/core/Random.h"

namespace tarnwick {

/// The random numbers of scenery, which are kept apart from the engine's so that a theme never changes how a level
/// plays.
RandomSource& SceneryRandom();

} // namespace tarnwick
