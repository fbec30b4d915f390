/*
 * Steps the separate world that belongs to this component.
 */
#include "platform/physics/PhysicsScene2D.h"

#include "platform/Engine.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick {

REGISTER_COMPONENT(PhysicsScene2D);

PhysicsScene2D::PhysicsScene2D() = default;
PhysicsScene2D::~PhysicsScene2D() = default;

void PhysicsScene2D::Simulate(float seconds)
{
    // This local owner keeps the world alive until the step returns.
    const std::shared_ptr<PhysicsWorld> world = PhysicsWorld::Of(*this);
    world->Simulate(seconds);
}

} // namespace tarnwick
