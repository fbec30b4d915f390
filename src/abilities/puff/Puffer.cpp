/*
 * Runs a bird's puffing ability as a state machine that OnPhysicsStep advances with one state
 * handler per step. Activate starts the swelling, called from outside or by CollisionUpdate once
 * the wait after a collision has run out; later handlers grow the collider, hold it, then shrink
 * the bird until OnDelete ends it. The phase and its timers sit together in m_progress, which lets
 * a cloned Puffer adopt its parent's phase. The handlers need the bird and collider that
 * Initialize fetches, so Activate calls it if it has not run.
 */
#include "abilities/puff/Puffer.h"

#include "abilities/AbilityTools.h"
#include "model/GameModelTarnwick.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "world/fields/WaterField.h"

namespace tarnwick {

REGISTER_COMPONENT(Puffer);
REGISTER_COMPONENT(SpacePuffer);

void PufferBase::Dart(Rigidbody2D& body, float magnitude)
{
    const Vec2 kick{Random::Range(-magnitude, magnitude), Random::Range(-magnitude, magnitude)};
    const Vec2 velocity = body.LinearVelocity() + kick;
    body.SetLinearVelocity(velocity);
    body.SetRotation(std::atan2(-velocity.x, -velocity.y) * Rad2Deg - Pi / 2.0f);
}

void PufferBase::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("directionChangeTime", m_tuning.directionChangeTime);
    fields.Add("directionChangeMagnitude", m_tuning.directionChangeMagnitude);
    fields.Add("puffForceRadius", m_tuning.push.radius);
    fields.Add("puffForce", m_tuning.push.force);
    fields.Add("puffedRadius", m_tuning.puffedRadius);
    fields.Add("puffedDensity", m_tuning.puffedDensity);
    fields.Add("puffedMaterial", m_puffedMaterial);
    fields.Add("activationDelay", m_tuning.activationDelay);
    fields.Add("puffingTime", m_tuning.puffingTime);
    fields.Add("puffedTime", m_tuning.puffedTime);
    fields.Add("deflateTime", m_tuning.deflateTime);
    fields.Add("defaultEffect", m_defaultEffect);
    fields.Add("particleCount", m_tuning.particleCount);
    fields.Add("deflationParticleTime", m_tuning.deflationParticleTime);
    fields.Add("inflatedSuperSeedScale", m_tuning.inflatedSuperSeedScale);
}

void PufferBase::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_bird = GetComponent<Bird>();
    m_collider = GetComponent<CircleCollider2D>();
}

void PufferBase::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    switch (m_progress.state) {
    case State::Flying:
        if (m_bird->BirdState() == IBird::State::DCollided) {
            m_progress.state = State::Collided;
            m_progress.puffTimer = m_tuning.activationDelay;
        }
        break;
    case State::Collided:
        CollisionUpdate(step, model);
        break;
    case State::Inflating:
        PuffingUpUpdate(step);
        break;
    case State::Inflated:
        PuffedUpdate(step);
        break;
    case State::Deflating:
        DeflateUpdate(step);
        break;
    case State::Canceled:
        break;
    }
}

// Activation goes through the virtual Activate with no event, so the derived class's extras run
// just as after a tap. With 1.25 s to wait and steps of 0.25 s, it fires on the fifth step.
void PufferBase::CollisionUpdate(float step, GameModelTarnwick& model)
{
    m_progress.puffTimer -= step;
    if (m_progress.puffTimer <= 0.0f) {
        Activate(model, nullptr);
    }
}

void PufferBase::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    if (!m_initialized) {
        Initialize(model);
    }
    BirdAnimator& animator = *m_bird->GetBirdAnimator();
    PlaySound(m_bird->GetSoundId());
    animator.SwitchState(BirdAnimator::State::Special);
    m_bird->GetRigidbody2D()->SetSharedMaterial(m_puffedMaterial);
    m_progress.state = State::Inflating;
    // The timer that held the collision wait now holds the inflated time. PuffedUpdate alone
    // counts it down from here, so the swelling takes nothing from it.
    m_progress.puffTimer = m_tuning.puffedTime;
    SetSpecialtyAvailable(false);

    m_scale = m_bird->SuperSeedActive() ? m_tuning.inflatedSuperSeedScale : animator.SpriteScale().x;
    animator.SetSpriteScale(m_scale);
    m_tuning.push.ApplyToLevel(model, m_bird->GetPosition());
    m_flockOfVudid = GameObject::Find("FlockOfVudid(Clone)");
}

void PufferBase::PuffingUpUpdate(float step)
{
    m_progress.puffUpTimer += step;
    const float target = m_scale * m_tuning.puffedRadius;
    // The blend starts from the current radius, not the first one, so growth compounds. From 1
    // toward 7.5, with steps of a fifth of puffingTime, the radius goes 2.3, 4.38, 6.25, 7.25,
    // 7.5. The last factor is 1, which lands on the target, and the next step moves on to
    // Inflated.
    if (m_collider->Radius() < target) {
        m_collider->SetRadius(
            std::lerp(m_collider->Radius(), target, Clamp01(m_progress.puffUpTimer / m_tuning.puffingTime)));
    } else {
        m_progress.state = State::Inflated;
    }
}

void PufferBase::PuffedUpdate(float step)
{
    m_progress.puffTimer -= step;
    if (m_progress.puffTimer <= 0.0f) {
        m_progress.state = State::Deflating;
        m_progress.deflateTimer = m_tuning.deflateTime;
        m_progress.directionChangeTimer = m_tuning.directionChangeTime;
        BeginDeflating();
    }
}

void PufferBase::PlayDeflateSound(std::string_view birdName)
{
    PlaySound(m_flockOfVudid ? "FlockOfOrangeVudid" : birdName, "Deflate");
}

void PufferBase::DeflateUpdate(float step)
{
    m_progress.directionChangeTimer -= step;
    if (m_progress.directionChangeTimer <= 0.0f) {
        Dart(*m_bird->GetRigidbody2D(), m_tuning.directionChangeMagnitude);
        m_progress.directionChangeTimer = m_tuning.directionChangeTime;
    }

    m_progress.deflationParticleTimer += step;
    if (m_progress.deflationParticleTimer >= m_tuning.deflationParticleTime) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            AbilityTools::SpecialParticle(*m_bird, m_defaultEffect), m_bird->GetPosition(),
            {.particleAmounts = m_tuning.particleCount, .scale = Vec2(m_scale)});
        // The remainder carries over, so uneven steps do not shift the rhythm, but a step emits at
        // most once. With an interval of 0.05, a timer at 0.12 emits one effect and keeps 0.02.
        m_progress.deflationParticleTimer
            = std::fmod(m_progress.deflationParticleTimer, m_tuning.deflationParticleTime);
    }

    m_progress.deflateTimer -= step;
    if (m_progress.deflateTimer > 0.0f) {
        GetTransform()->SetLocalScale(Vec2(m_progress.deflateTimer / m_tuning.deflateTime));
    } else {
        m_bird->OnDelete();
    }
}

void Puffer::Initialize(GameModelTarnwick& model)
{
    PufferBase::Initialize(model);
    // The bird's own size is recorded before a clone takes over an enlarged collider, because
    // CancelPuffer restores these values.
    m_originalScale = GetTransform()->LocalScale();
    m_originalRadius = m_collider->Radius();
    if (m_bird->Cloned() && !SpecialtyAvailable() && m_bird->ClonedParent()) {
        TakeOverPhaseOf(*m_bird->ClonedParent()->GetComponent<Puffer>());
    }
}

void Puffer::TakeOverPhaseOf(const Puffer& parent)
{
    // A deflating parent hands over its whole progress, so both have the same time left; an
    // inflated one gives the clone a fresh, full puffedTime. From a parent in another phase
    // nothing is taken.
    if (parent.CurrentState() == State::Deflating) {
        m_progress = parent.m_progress;
        m_collider->SetRadius(parent.m_collider->Radius());
    } else if (parent.CurrentState() == State::Inflated) {
        m_progress.state = State::Inflated;
        m_progress.puffTimer = m_tuning.puffedTime;
        m_collider->SetRadius(m_tuning.puffedRadius);
    }
}

void Puffer::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    model.RemovePowerup(PowerupId::SuperSeed);
    PufferBase::Activate(model, event);
    // This has to follow the base call, which may be what first fills m_collider.
    m_collider->SetDensity(m_tuning.puffedDensity);
}

void Puffer::BeginDeflating()
{
    PlayDeflateSound("Puffina");
}

void Puffer::CancelPuffer()
{
    m_progress.state = State::Canceled;
    // Before initialisation the saved size holds only its defaults and m_bird is unset, so there
    // is nothing to restore.
    if (m_initialized) {
        GetTransform()->SetLocalScale(m_originalScale);
        m_collider->SetRadius(m_originalRadius);
        m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::Launch);
    }
}

SpacePuffer::SpacePuffer()
{
    // Assigning a whole Tuning returns the fields left out to their defaults. The braces for push
    // would drop its default force of 45000 as well, so that is read back from the m_tuning built
    // before this body runs.
    m_tuning = {.push = {.radius = 12.0f, .force = m_tuning.push.force},
        .puffedRadius = 8.0f,
        .puffedDensity = 0.02f,
        .activationDelay = 1.5f,
        .puffedTime = 1.5f};
}

void SpacePuffer::Describe(Fields& fields)
{
    PufferBase::Describe(fields);
    fields.Add("puffedDensityInWater", m_puffedDensityInWater);
}

void SpacePuffer::PuffingUpUpdate(float step)
{
    // The timer is zero only until the base call below adds the first step, so the density is
    // picked once, by where the swelling starts; entering or leaving water later does not change
    // it.
    if (m_progress.puffUpTimer == 0.0f) {
        m_collider->SetDensity(WaterField::IsInside(*m_collider) ? m_puffedDensityInWater : m_tuning.puffedDensity);
    }
    PufferBase::PuffingUpUpdate(step);
}

void SpacePuffer::BeginDeflating()
{
    m_collider->SetEnabled(false);
    PlayDeflateSound("SpacePuffina");
}

} // namespace tarnwick
