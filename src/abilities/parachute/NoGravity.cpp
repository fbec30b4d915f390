/*
 * Changes a body's gravity scale and puts the remembered one back on request or when its bird
 * leaves flight. Start reads the scale to remember, so a change made before it would be taken for
 * the original.
 */
#include "abilities/parachute/NoGravity.h"

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(NoGravity);

void NoGravity::Start()
{
    m_bird = GetComponent<Bird>();
    m_originalGravityScale = GetComponent<Rigidbody2D>()->GravityScale();
}

void NoGravity::SetGravityScale(float scale)
{
    Apply(scale, false);
}

void NoGravity::RestoreGravity()
{
    Apply(m_originalGravityScale, true);
}

void NoGravity::OnPhysicsStep()
{
    // This relies on the order of the states: everything after CFlying counts as over. Clearing
    // the bird makes the restoring happen once.
    if (m_bird && m_bird->BirdState() > Bird::State::CFlying) {
        RestoreGravity();
        m_bird = nullptr;
    }
}

void NoGravity::Apply(float gravityScale, bool constantForce) const
{
    GetComponent<Rigidbody2D>()->SetGravityScale(gravityScale);
    if (const Ref<ConstantForce2D> force = GetComponent<ConstantForce2D>()) {
        force->SetEnabled(constantForce);
    }
}

} // namespace tarnwick
