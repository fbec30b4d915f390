#pragma once

namespace tarnwick {

/// Smooth gradient noise in 0..1 that is 0.5 at whole coordinates and the same on every machine.
float PerlinNoise(float x, float y);

} // namespace tarnwick
