/*
 * Turns an aimed shot into a delayed, gravity-free launch. ActivateLaser stops the bird and only
 * records the target. The next physics step runs StartRush, which fixes the impulse and the
 * starting point, and later steps make the bird tremble until the countdown runs out and the
 * impulse is applied. The collision event then gives gravity back and marks the specialty as no
 * longer in action.
 */
#include "abilities/laser/LaserRush.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/BeamTrails.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {
namespace {

/// Scales the impulse: 750 times the mass with the defaults.
constexpr float ImpulseShare = 0.05f;

// Shared by all LaserRush instances through AimQueueOfClass.
EngineLocal<TargetedAbility::Queue> aimQueue;

} // namespace

REGISTER_COMPONENT(LaserRush);

void LaserRush::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("laserBoostDelay", m_laserBoostDelay);
    fields.Add("boostForce", m_boostForce);
    fields.Add("boostMultiplier", m_boostMultiplier);
    fields.Add("wobbleFrequency", m_wobbleFrequency);
    fields.Add("wobbleAmplitude", m_wobbleAmplitude);
    fields.Add("gravitySuspendDuration", m_gravitySuspendDuration);
    fields.Add("trailTemplate", m_trailTemplate);
    fields.Add("trailEffect", m_trailEffect);
}

TargetedAbility::Queue& LaserRush::AimQueueOfClass() const
{
    return *aimQueue;
}

void LaserRush::Start()
{
    TargetedAbility::Start();
    m_body = GetComponent<Rigidbody2D>();
    GameEvents::GamePlay::BirdCollided.Add(this, &LaserRush::BirdCollided);
}

// Undoes the subscription made in Start; otherwise the event would still hold a handler bound to a
// destroyed component.
void LaserRush::OnDestroy()
{
    TargetedAbility::OnDestroy();
    GameEvents::GamePlay::BirdCollided.RemoveAll(this);
}

void LaserRush::ActivateLaser(GameModelTarnwick& model, Vec2 target)
{
    PlaySound(m_bird->GetSoundId());
    m_body->SetLinearVelocity({});
    // This flag keeps IsRushing true until StartRush has set the countdown.
    m_triggerActivation = true;
    m_laserTarget = target;
    m_bird->SetSpecialtyInAction(true);
    FinishFiring(model, target);
}

void LaserRush::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (m_triggerActivation) {
        m_triggerActivation = false;
        // With a delay of 0.1 and a step of 0.03 the countdown goes 0.1, 0.07, 0.04, 0.01: three
        // steps tremble and the fourth launches.
        StartRush();
    } else if (step < m_boostCountdown) {
        // The sine runs on the time since StartRush: after 0.03 seconds it is sin(1.5), so the
        // bird sits about 0.1 units off on both axes. The offset is taken from the fixed source,
        // so it can't add up to a drift.
        const float wobble = m_wobbleAmplitude * std::sin((m_laserBoostDelay - m_boostCountdown) * m_wobbleFrequency);
        m_body->SetPosition(m_laserSource + Vec2(wobble, wobble));
        m_boostCountdown -= step;
    } else if (m_boostCountdown > 0.0f) {
        m_bird->SetBirdRemoveTimer(std::nullopt);
        m_body->AddForce(m_laserForce, ForceMode2D::Impulse);
        // Zero ends IsRushing and keeps the impulse from being applied twice.
        m_boostCountdown = 0.0f;
        // A mirrored bird already faces left, so a shot straight left, at 180 degrees, leaves it
        // at rotation 0.
        m_body->SetRotation(
            std::atan2(m_laserForce.y, m_laserForce.x) * Rad2Deg - (m_bird->BirdMirrored() ? 180.0f : 0.0f));
    }
    const IBird::State state = m_bird ? m_bird->BirdState() : IBird::State::CFlying;
    if (m_trailParticles && (state == IBird::State::DCollided || state == IBird::State::EFinished)) {
        if (const Ref<ParticleSystem> system = m_trailParticles->GetComponentInChildren<ParticleSystem>()) {
            system->Stop();
        }
    }
}

void LaserRush::StartRush()
{
    const Vec2 direction = AimSupport::DirectionOf(m_laserTarget - m_body->Position());
    // The mass is a factor so that light and heavy birds gain the same speed.
    m_laserForce = direction * m_body->Mass() * m_boostForce * m_boostMultiplier * ImpulseShare;
    m_laserSource = m_body->Position();
    m_body->SetLinearVelocity({});
    m_bird->DisableGravityFor(m_gravitySuspendDuration);
    m_body->SetGravityScale(0.0f);
    m_bird->DisableWaterFieldFor(m_gravitySuspendDuration);
    if (const Ref<BeamTrail> trail = EnsureTrail()) {
        if (const Ref<LaserTrail> laser = trail.As<LaserTrail>()) {
            laser->Initialize(*m_bird, m_laserTarget);
        }
    }
    if (m_trailEffect) {
        m_trailParticles = m_bird->AddExtraFlightParticle(m_trailEffect);
    }
    // Must be above zero, since the launch branch is only reached with a positive countdown.
    m_boostCountdown = m_laserBoostDelay;
}

void LaserRush::BirdCollided(Ref<IBird> bird)
{
    // The event reports other birds' collisions too.
    if (m_bird && bird && bird->GetBird() == m_bird) {
        m_body->SetGravityScale(1.0f);
        m_bird->SetSpecialtyInAction(false);
    }
}

} // namespace tarnwick
