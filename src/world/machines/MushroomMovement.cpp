/*
 * Moves a mushroom in two phases told apart by one timer. Activate makes the body kinematic and
 * starts the timer; physics steps lift it until AppearTime, then make it dynamic and keep it
 * walking. A collision with something high enough reverses the walk.
 */
#include "world/machines/MushroomMovement.h"

#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(MushroomMovement);

void MushroomMovement::Describe(Fields& fields)
{
    fields.Add("UpVelocity", UpVelocity);
    fields.Add("VelocityThreshold", VelocityThreshold);
    fields.Add("MoveVelocity", MoveVelocity);
    fields.Add("AppearTime", AppearTime);
    fields.Add("m_Body", m_Body);
}

void MushroomMovement::Activate()
{
    if (!m_Body) {
        m_Body = GetComponent<Rigidbody2D>();
    }
    if (!m_Body) {
        Log::Warning("Mushroom {} has no body to move", ObjectName());
        return;
    }
    m_Body->SetBodyType(RigidbodyType2D::Kinematic);
    m_Body->SetFreezeRotation(true);
    m_MushroomPos = m_Body->Position();
    m_LastCollision = 0.0f;
    m_Direction = 1.0f;
    m_Timer = 0.0f;
}

void MushroomMovement::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (m_Timer < 0.0f || !m_Body) {
        return;
    }
    if (m_Timer < AppearTime) {
        // The defaults lift it about 6.8 units: 8 a second for 0.85 s.
        m_MushroomPos.y += UpVelocity * dt;
        m_Body->MovePosition(m_MushroomPos);
    } else {
        m_Body->SetBodyType(RigidbodyType2D::Dynamic);
        const Vec2 velocity = m_Body->LinearVelocity();
        if (Length(velocity) < VelocityThreshold) {
            // The vertical speed is kept, so falling goes on undisturbed.
            m_Body->SetLinearVelocity(Vec2(m_Direction * MoveVelocity, velocity.y));
        }
    }
    m_Timer += dt;
}

void MushroomMovement::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!m_Body || m_Timer < 0.0f || m_Body->BodyType() == RigidbodyType2D::Kinematic
        || m_Timer - m_LastCollision < TurnPause) {
        return;
    }
    const Ref<GameObject> other = collision.rigidbody ? collision.rigidbody->GetGameObject() : collision.gameObject;
    if (!other) {
        return;
    }
    // Measures how far the obstacle's top lies above the mushroom's centre. A box 4 high centred 3
    // below gives -1 and counts as floor; centred 1 below it gives 1 and turns the mushroom. Other
    // colliders count by their centre alone.
    float height = other->GetTransform()->Position().y - GetTransform()->Position().y;
    if (const Ref<BoxCollider2D> box = collision.collider.As<BoxCollider2D>()) {
        height += box->Size().y * std::abs(box->GetTransform()->LossyScale().y) * 0.5f;
    }
    if (height > 0.0f) {
        // Stopping dead puts the speed below the threshold, so the next step pushes it the new
        // way.
        m_Body->SetLinearVelocity(Vec2());
        m_Direction = -m_Direction;
        m_LastCollision = m_Timer;
    }
}

} // namespace tarnwick
