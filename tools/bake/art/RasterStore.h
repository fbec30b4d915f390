#pragma once

#include "SpriteSource.h"

namespace tarnwick::art {

/// The folder of rasters that several builds share ($TARNWICK_BAKE_CACHE), or an empty path.
std::filesystem::path SharedRasterCache();

/// Sees to it that the folder holds each sprite's raster, using all cores. Sprites that fail become errors.
void ProvideRasters(SpriteSources& sources, const std::filesystem::path& folder);

} // namespace tarnwick::art
