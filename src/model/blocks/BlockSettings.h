#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

/// The switches that a level gives to each of its blocks.
struct BlockSettings {
    /// A goal that leaves them is squashed.
    Rect Bounds;
    /// Old levels take the multiplier from the table of the block that is hit.
    bool UseBuggyDamageMultipliers = false;
    /// Bodies are held still while the level settles.
    bool VelocityCancel = false;
    bool UseLinearDrag = false;
    /// A squashed pig is thrown off the level.
    bool UseFallingPigs = false;
};

} // namespace tarnwick
