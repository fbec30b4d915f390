#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;

/// The stand-in that flies through the trajectory preview's world.
class VirtualBird final : public Component {
public:
    void Initialize();
    /// Takes on the bird's shape, mass and pose, and stands still.
    void Prepare(Bird& bird);

    Ref<Rigidbody2D> Body() const { return m_rb2d; }
    Ref<CircleCollider2D> CircleCollider() const { return m_c2d; }
    Ref<BoxCollider2D> BoxCollider() const { return m_b2d; }

    Ref<Bird> OriginalBird;
    /// After the latest simulated step.
    Vec2 CachedVelocity;
    Vec2 ConstantForce;
    /// Set by the copy of a portal or a tube; the simulation clears it.
    bool DidTeleport = false;

private:
    void CopyShape(const Bird& bird);

    Ref<Rigidbody2D> m_rb2d;
    Ref<CircleCollider2D> m_c2d;
    Ref<BoxCollider2D> m_b2d;
};

} // namespace tarnwick
