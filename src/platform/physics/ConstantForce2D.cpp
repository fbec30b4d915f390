/*
 * Puts the component into the physics world's shared list of constant forces on enable and takes
 * it out on disable, so the list must not outlive that pairing.
 */
#include "platform/physics/ConstantForce2D.h"

#include "platform/Engine.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick {

REGISTER_COMPONENT(ConstantForce2D);

void ConstantForce2D::Describe(Fields& fields)
{
    fields.Add("force", m_force);
    fields.Add("relativeForce", m_relativeForce);
    fields.Add("torque", m_torque);
}

void ConstantForce2D::OnEnable()
{
    PhysicsWorld::ConstantForces().push_back(this);
}

void ConstantForce2D::OnDisable()
{
    std::erase(PhysicsWorld::ConstantForces(), Ref(this));
}

} // namespace tarnwick
