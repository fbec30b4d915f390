#pragma once

#include "SpriteSource.h"

namespace tarnwick::art {

/// Draws the sprite, makes its edges uneven, adds the paper grain and trims it. Throws if the SVG cannot be drawn.
Raster Rasterise(const SpriteSource& sprite);

} // namespace tarnwick::art
