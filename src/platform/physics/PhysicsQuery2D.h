#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layers.h"

namespace tarnwick {

class Collider2D;
class Rigidbody2D;

/// Which colliders a query sees. A layer mask converts to one.
struct ContactFilter2D {
    ContactFilter2D(LayerMask layers = LayerMask::All(), bool triggers = true)
        : layerMask(layers)
        , useTriggers(triggers)
    {
    }

    LayerMask layerMask;
    bool useTriggers;
};

/// Where a cast met a collider; false when it met none.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Vec2 point;
    Vec2 normal;
    /// Where the cast circle's centre is at the hit; for a ray the same as `point`.
    Vec2 centroid;
    /// 0 when the cast starts inside the collider.
    float distance = 0.0f;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

} // namespace tarnwick
