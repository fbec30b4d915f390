#include "vudid/preview/VirtualBird.h"

#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

namespace {

void CopySettings(Rigidbody2D& to, const Rigidbody2D& from)
{
    to.SetSimulated(from.Simulated());
    to.SetSharedMaterial(from.SharedMaterial());
    to.SetMass(from.Mass());
    to.SetLinearDamping(from.LinearDamping());
    to.SetAngularDamping(from.AngularDamping());
    to.SetGravityScale(from.GravityScale());
    to.SetCollisionDetectionMode(from.CollisionDetectionMode());
    to.SetSleepMode(from.SleepMode());
    to.SetConstraints(from.Constraints());
}

void CopySettings(Collider2D& to, const Collider2D& from)
{
    to.SetOffset(from.Offset());
    to.SetIsTrigger(from.IsTrigger());
    to.SetSharedMaterial(from.SharedMaterial());
    to.SetDensity(from.Density());
}

} // namespace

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
    m_rb2d->SetBodyType(RigidbodyType2D::Kinematic);
    CopySettings(*m_rb2d, *realBody);
    CopyShape(bird);
    ConstantForce = {};
    // TODO(abilities): with a Boomerang, ConstantForce is (0, its vertical force x the bird's cached mass)
    DidTeleport = false;

    m_rb2d->SetLinearVelocity({});
    m_rb2d->SetAngularVelocity(0.0f);
    GetTransform()->SetPositionAndAngle(realBody->Position(), realBody->Rotation());
}

void VirtualBird::CopyShape(const Bird& bird)
{
    const Ref<CircleCollider2D> circle = bird.GetCircleCollider2D();
    m_c2d->SetEnabled(static_cast<bool>(circle));
    m_b2d->SetEnabled(!circle);
    if (circle) {
        m_c2d->SetRadius(circle->Radius());
        CopySettings(*m_c2d, *circle);
    } else {
        m_b2d->SetSize(bird.GetBoxCollider2D()->Size());
        CopySettings(*m_b2d, *bird.GetBoxCollider2D());
    }
}

} // namespace tarnwick
