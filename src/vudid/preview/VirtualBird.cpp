/*
 * Gives the preview one body that takes on the values of whichever bird is aimed. Initialize adds
 * it once with both kinds of collider, and Prepare refills it before each run.
 */
#include "vudid/preview/VirtualBird.h"

#include "abilities/flight/Boomerang.h"
#include "framework/helpers/PhysicsCopy.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

void VirtualBird::Initialize()
{
    m_rb2d = GetGameObject()->AddComponent<Rigidbody2D>();
    m_rb2d->SetBodyType(RigidbodyType2D::Static);
    m_c2d = GetGameObject()->AddComponent<CircleCollider2D>();
    m_b2d = GetGameObject()->AddComponent<BoxCollider2D>();
}

void VirtualBird::Prepare(Bird& bird)
{
    OriginalBird = &bird;
    const Ref<Rigidbody2D> realBody = bird.GetRigidbody2D();
    m_rb2d->SetBodyType(RigidbodyType2D::Dynamic);
    PhysicsCopy::CopyValuesBird(m_rb2d, realBody);
    CopyShape(bird);
    // The boomerang's value times the mass: 2 with a mass of 3 gives (0, 6).
    ConstantForce = {0.0f, Boomerang::VerticalForceOf(bird) * bird.CachedMass()};
    DidTeleport = false;

    // Held still until the caller makes the body dynamic again for the launch.
    m_rb2d->SetBodyType(RigidbodyType2D::Kinematic);
    m_rb2d->SetLinearVelocity({});
    m_rb2d->SetAngularVelocity(0.0f);
    GetTransform()->SetPositionAndAngle(realBody->Position(), realBody->Rotation());
}

// Exactly one collider ends up enabled. The circle wins, and the box is read only when the bird
// has no circle.
void VirtualBird::CopyShape(const Bird& bird)
{
    const Ref<CircleCollider2D> circle = bird.GetCircleCollider2D();
    m_c2d->SetEnabled(static_cast<bool>(circle));
    m_b2d->SetEnabled(!circle);
    if (circle) {
        PhysicsCopy::CopyValues(m_c2d, circle);
    } else {
        PhysicsCopy::CopyValues(m_b2d, m_rb2d, bird.GetBoxCollider2D());
    }
}

} // namespace tarnwick
