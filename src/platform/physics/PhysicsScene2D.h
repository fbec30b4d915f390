#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class PhysicsWorld;

/// A second physical world, for previews: the bodies, colliders and joints of its object's descendants live in it,
/// unseen by the main world and its queries. It shares the main world's gravity, speed cap and collision matrix.
/// Add it before the descendants; parenting an object below it moves that object in.
class PhysicsScene2D final : public Component {
public:
    PhysicsScene2D();
    ~PhysicsScene2D() override;

    /// Steps this world alone, then delivers its contacts.
    void Simulate(float seconds);

private:
    friend class PhysicsWorld;

    std::shared_ptr<PhysicsWorld> m_world;
};

} // namespace tarnwick
