/*
 * Flies the bird in a circle while the aim is held, then pushes it along m_aimDir until a contact
 * starts the final countdown. BeginAim takes that direction from the flight, Aim turns it each
 * physics step, and OnPhysicsStep boosts along it once Drill has set m_boostTimer.
 * m_collidedDuringSpin joins the parts: Aim or OnCollisionEnter2D sets it, and Drill waits for it.
 * A collision also releases the charge, at most once.
 */
#include "abilities/drills/VortexSpin.h"

#include "abilities/explosives/ExplosiveSpawner.h"
#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(VortexSpin);

void VortexSpin::Describe(Fields& fields)
{
    DrillBase::Describe(fields);
    fields.Add("_aimDurationStableTime", m_aimDurationStableTime);
    fields.Add("_aimDurationSpeedUp", m_aimDurationSpeedUp);
    fields.Add("_holdThresholdDuration", m_holdThresholdDuration);
    fields.Add("_turnSpeed", m_turnSpeed);
    fields.Add("_arcRadius", m_arcRadius);
    fields.Add("_boostForce", m_boostForce);
    fields.Add("_boostForceDuration", m_boostForceDuration);
    fields.Add("_spinningColliderRadius", m_spinningColliderRadius);
    fields.Add("_durationAfterCollisionAimed", m_durationAfterCollisionAimed);
    fields.Add("_durationAfterCollisionWhenAbilityActivated", m_durationAfterCollisionWhenAbilityActivated);
    fields.Add("_abilityAimSound", m_abilityAimSound);
    fields.Add("_abilityActiveSound", m_abilityActiveSound);
    fields.Add("iceFreezeRadius", m_iceFreezeRadius);
    m_fireBlast.DescribeAsFireCharge(fields);
}

void VortexSpin::OnDisable()
{
    DrillBase::OnDisable();
    // Disabling stops the drill routine before it can give gravity back. The bird is null here if
    // the ability was never used.
    if (m_bird && m_bird->GetRigidbody2D()) {
        m_bird->SetGravity(1.0f);
    }
}

void VortexSpin::BeginAim()
{
    const Vec2 heading = Normalized(m_bird->GetVelocity());
    // A bird at rest has no heading, so it aims to the right.
    m_aimDir = heading == Vec2() ? Vec2(1.0f, 0.0f) : heading;
    m_holdStartUnscaledTime = Time::UnscaledTime();
    m_originalColliderRadius = m_bird->GetBirdRadius();
    m_bird->SetBirdRadius(m_spinningColliderRadius);
    m_bird->SetGravity(0.0f);
    m_bird->SetSpecialtyInAction(true);
    m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::FennickSpecial);
    SetDrillOut(true);
    AudioWrapper::Instance()->PostEvent(m_abilityAimSound, GetGameObject());
}

Routine VortexSpin::SlowMotion()
{
    co_await NextFrame();
    // Counts real time and stands still in a pause. Halfway up the rise, at 1.5 of 3 s, the scale
    // is 0.625, midway between 0.25 and an original 1. Unlike TornadoDive's, this routine does not
    // start the drill.
    for (float ramp = -m_aimDurationStableTime; ramp < m_aimDurationSpeedUp; ramp += RealTickSeconds()) {
        SetTimeScale(Lerp(m_startSlowMotion, m_originalTimeScale, ramp / m_aimDurationSpeedUp));
        co_await FixedTick();
    }
    SetTimeScale(m_originalTimeScale);
}

void VortexSpin::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    DrillBase::OnPhysicsStep(step, model);
    if (!IsAbilityActive()) {
        return;
    }
    m_bird->SetBirdRemoveTimer(std::nullopt);
    if (CurrentState() == State::Aiming) {
        Aim(step);
    } else if (m_boostTimer > 0.0f) {
        m_boostTimer -= step;
        Rigidbody2D& body = *m_bird->GetRigidbody2D();
        // Mass cancels out in the impulse, so each step adds 0.4 to the speed whatever the bird
        // weighs; 2 s of 0.02 s steps add about 40.
        body.AddForce(m_aimDir * m_boostForce * body.Mass(), ForceMode2D::Impulse);
    }
}

void VortexSpin::Aim(float step)
{
    if (Time::UnscaledTime() - m_holdStartUnscaledTime >= m_holdThresholdDuration) {
        m_aimDir = Rotated(m_aimDir, -m_turnSpeed * step * Rad2Deg);
        // Speed is radius times turning rate, 7 * 1.2 = 8.4, which keeps the circle at its radius;
        // the sign of m_turnSpeed only decides the way round.
        m_bird->GetRigidbody2D()->SetLinearVelocity(m_aimDir * m_arcRadius * std::abs(m_turnSpeed));
    }
    const Vec2 from = m_bird->GetPosition();
    DrawLine(from, Project(m_aimDir, AngleOf(Perpendicular(m_aimDir))).value_or(from + m_aimDir * m_rayDistance));

    if (m_bird->BirdState() == IBird::State::DCollided) {
        // Set before the drill starts, because Drill picks its duration by it.
        m_collidedDuringSpin = true;
        StartDrilling();
    }
}

Routine VortexSpin::Drill()
{
    m_bird->SetVortexSpinDrilling(true);
    m_bird->SetAutoOrient(false);
    m_bird->SetGravity(0.0f);
    m_boostTimer = m_boostForceDuration;
    AudioWrapper::Instance()->PostEvent(m_abilityActiveSound, GetGameObject());

    // Chosen before the wait below, after which the flag is true in either case: 4 s after a
    // release, 2 s when a contact ended the aim.
    const float seconds
        = m_collidedDuringSpin ? m_durationAfterCollisionWhenAbilityActivated : m_durationAfterCollisionAimed;
    while (!m_collidedDuringSpin) {
        co_await FixedTick();
    }
    m_bird->GetBirdAnimator()->StartFennickDeceleration(seconds);
    for (float remaining = seconds; remaining > 0.0f; remaining -= Time::FixedDeltaTime) {
        co_await FixedTick();
    }
    m_bird->SetGravity(1.0f);
    FinishDrilling();
}

void VortexSpin::RestoreBird()
{
    m_bird->SetVortexSpinDrilling(false);
    m_bird->SetSpecialtyInAction(false);
    m_bird->SetBirdRadius(m_originalColliderRadius);
    m_bird->GetBirdAnimator()->StopFennickSpecial();
}

void VortexSpin::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!IsAbilityActive()) {
        return;
    }
    m_collidedDuringSpin |= CurrentState() == State::Drilling;
    // An uncharged contact leaves this flag false, so a charge caught later can still burst at the
    // next one.
    if (!m_chargeExplosionTriggered) {
        ReleaseCharge(collision.point);
        StopBeamCharge();
    }
}

void VortexSpin::ReleaseCharge(Vec2 point)
{
    if (m_drillChargedElement == BeamChargeElement::None) {
        return;
    }
    ExplosiveSpawner::TriggerChargedBurst(
        *m_model, m_drillChargedElement, point, m_iceFreezeRadius, m_fireBlast, m_gravityBurst);
    m_chargeExplosionTriggered = true;
}

} // namespace tarnwick
