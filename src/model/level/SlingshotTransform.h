#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

/// Where a level puts its slingshot, in world coordinates.
struct SlingshotTransform {
    Vec2 Position;
    /// In radians.
    float Angle = 0.0f;
    bool Mirrored = false;
    /// False when neither the level nor a fragment placed the slingshot.
    bool Explicit = false;
};

} // namespace tarnwick
