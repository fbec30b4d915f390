/*
 * Carries the bird round a moving pivot by setting its position directly, with its velocity held
 * at zero. Activate stores the speed and the pivot, then OnPhysicsStep calls Loop until the time
 * is up and launches the bird downward. PrepareToHandleCollision is the other way out, for a hit
 * in mid-loop. Both exits go through SetLooping, which hands orientation back to the bird.
 */
#include "abilities/flight/Backflip.h"

#include "abilities/AbilityTools.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float LoopDegrees = 270.0f;
/// How far the pivot drifts forward during the loop, in loop radii.
constexpr float PivotDrift = 0.75f;

} // namespace

REGISTER_COMPONENT(Backflip);

void Backflip::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("flipRadius", m_flipRadius);
    fields.Add("defaultEffect", m_defaultEffect);
    fields.Add("backflipTime", m_backflipTime);
    fields.Add("speedAdjust", m_speedAdjust);
}

void Backflip::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    DefaultActivation();
    m_bird = GetComponent<Bird>();
    AbilityTools::ShowEffect(*this, AbilityTools::SpecialParticle(*m_bird, m_defaultEffect));
    m_prevPosition = m_bird->GetPosition();
    m_pivot = m_prevPosition + Vec2(0.0f, m_flipRadius);
    // The speed has to be read before the next line clears it, as both ways out of the loop launch
    // with it.
    m_activationSpeed = Length(m_bird->GetVelocity());
    m_bird->GetRigidbody2D()->SetLinearVelocity({});
    SetLooping(true);
    SetSpecialtyAvailable(false);
}

void Backflip::SetLooping(bool looping)
{
    m_isLooping = looping;
    m_bird->SetSpecialtyInAction(looping);
    // Loop sets the angle itself, so automatic orientation must be off meanwhile.
    m_bird->SetAutoOrient(!looping);
}

void Backflip::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (!m_isLooping) {
        return;
    }
    m_bird->SetBirdRemoveTimer(std::nullopt);
    if (m_backflipTimer < m_backflipTime) {
        Loop(step);
    } else {
        SetLooping(false);
        // With the default factor of 1.5, a bird tapped at speed 20 leaves at 30 straight down,
        // whatever its direction was.
        m_bird->GetRigidbody2D()->SetLinearVelocity({0.0f, -m_activationSpeed * m_speedAdjust});
    }
}

void Backflip::Loop(float step)
{
    // The fraction of the loop done in this step. With the defaults, a step of 0.02 s is 0.04 of
    // it: 10.8 degrees of turn and 0.24 of the 6 units of drift.
    const float share = step / m_backflipTime;
    const float turn = LoopDegrees * share;
    m_bird->GetRigidbody2D()->SetLinearVelocity({});
    m_backflipTimer += step;
    m_prevPosition = m_bird->GetPosition();
    m_pivot.x += m_flipRadius * PivotDrift * share;
    GetTransform()->SetPositionAndAngle(
        m_pivot + Rotated(m_prevPosition - m_pivot, turn), m_bird->GetRotation() + turn);
}

void Backflip::PrepareToHandleCollision()
{
    // This also protects m_bird, which is empty until Activate has run.
    if (!m_isLooping) {
        return;
    }
    SetLooping(false);
    Rigidbody2D& body = *m_bird->GetRigidbody2D();
    const Vec2 velocity = Direction(body.Rotation()) * m_activationSpeed;
    body.SetLinearVelocity(velocity);
    m_bird->SetCachedPrevStepVelocity(velocity);
    m_bird->SetBirdRemoveTimer(std::nullopt);
    // Goes back to where the bird was before the last loop move.
    m_bird->SetBirdPosition(m_prevPosition);
}

} // namespace tarnwick
