/*
 * Carries bodies through three phases: drawn in, held, thrown. Contact callbacks lead to Process,
 * which decides whether a body may be grabbed, finds or makes its entry and lets Carry advance it.
 * An entry is kept for each body, not for each collider, and lives until the body leaves, is
 * refused or the belt is stopped or disabled.
 */
#include "view/scenery/ConveyerBelt.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(ConveyerBelt);

void ConveyerBelt::Describe(Fields& fields)
{
    fields.Add("m_suctionForce", m_suctionForce);
    fields.Add("m_dampingFactor", m_dampingFactor);
    fields.Add("m_suckDuration", m_suckDuration);
    fields.Add("m_stayDuration", m_stayDuration);
    fields.Add("m_launchVelocity", m_launchVelocity);
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_grabVudid", m_grabVudid);
    fields.Add("m_grabBlocks", m_grabBlocks);
}

void ConveyerBelt::Stop()
{
    m_stopped = true;
    for (const BeltEntry& entry : std::exchange(m_tracked, {})) {
        // A body may have been destroyed while it was tracked.
        if (entry.Body) {
            entry.Body->SetLinearVelocity(Vec2(0.0f));
            entry.Body->SetAngularVelocity(0.0f);
        }
    }
}

void ConveyerBelt::OnTriggerExit2D(Ref<Collider2D> other)
{
    Forget(other ? other->AttachedRigidbody() : nullptr);
}

// Also sweeps out entries whose body is gone, so a null argument is valid and does just that.
void ConveyerBelt::Forget(Ref<Rigidbody2D> body)
{
    std::erase_if(m_tracked, [body](const BeltEntry& entry) { return !entry.Body || entry.Body == body; });
}

void ConveyerBelt::Process(Ref<Collider2D> collider)
{
    const Ref<Rigidbody2D> body = collider ? collider->AttachedRigidbody() : nullptr;
    if (m_stopped || !body || !body->IsDynamic()) {
        return;
    }
    const Ref<Bird> bird = body->GetComponent<Bird>();
    if (!body->GetGameObject()->ActiveInHierarchy() || (bird && bird->SpecialtyInAction())) {
        // A body dropped here starts again from the first phase if it is grabbed later.
        Forget(body);
    } else if (bird ? m_grabVudid : m_grabBlocks && body->GetComponent<BlockObject>()) {
        Carry(Track(body, bird), bird);
    }
}

// The reference points into the vector, so it holds until an entry is next added or removed.
// Process uses it at once.
ConveyerBelt::BeltEntry& ConveyerBelt::Track(Ref<Rigidbody2D> body, Ref<Bird> bird)
{
    if (const auto known = std::ranges::find(m_tracked, body, &BeltEntry::Body); known != m_tracked.end()) {
        return *known;
    }
    if (bird) {
        bird->SetBirdRemoveTimer(std::nullopt);
        body->WakeUp();
    }
    return m_tracked.emplace_back(BeltEntry{body, BeltState::Sucking, Time::FixedTime()});
}

// Phase lengths shrink with the speed: at 2, the default 0.5 and 0.4 seconds become 0.25 and 0.2.
void ConveyerBelt::Carry(BeltEntry& entry, Ref<Bird> bird) const
{
    Rigidbody2D& body = *entry.Body;
    const float elapsed = Time::FixedTime() - entry.PhaseStartTime;
    const float angle = GetTransform()->Angle();
    if (entry.State == BeltState::Sucking) {
        Hold(body, MoveTowardsAngle(body.Rotation(), angle, m_rotationSpeed * Time::FixedDeltaTime));
        if (elapsed >= m_suckDuration / m_speed) {
            entry.State = BeltState::Staying;
            entry.PhaseStartTime = Time::FixedTime();
        }
    } else if (entry.State == BeltState::Staying) {
        // Sets the belt's angle outright, which completes a turn that the first phase had no time
        // to finish.
        Hold(body, angle);
        if (elapsed >= m_stayDuration / m_speed) {
            entry.State = BeltState::Launched;
            if (bird) {
                bird->SetBirdRemoveTimer(std::nullopt);
            }
        }
    }
    // Not an else branch, so a body whose hold has just ended is thrown in the same call. Later
    // contacts set the velocity again, which keeps it constant along the belt.
    if (entry.State == BeltState::Launched) {
        body.SetLinearVelocity(GetTransform()->Right() * m_launchVelocity * m_speed);
    }
}

// A spring towards the belt's centre with damping. Multiplying by the mass gives light and heavy
// bodies the same acceleration: 2 units away with a force of 3, the pull is 6 at normal speed.
void ConveyerBelt::Hold(Rigidbody2D& body, float rotation) const
{
    body.AddForce((GetTransform()->Position2D() - body.Position()) * m_suctionForce * m_speed * body.Mass());
    body.AddForce(-body.LinearVelocity() * m_dampingFactor * body.Mass());
    body.SetRotation(rotation);
    body.SetAngularVelocity(0.0f);
}

} // namespace tarnwick
