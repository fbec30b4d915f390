/*
 * Puts the bird in orbit around a spawned beatbot and then lets it bounce at a fixed speed for a
 * limited time. CreateBeatbot enters the orbit; a second use or a collision starts the bouncing,
 * and OnPhysicsStep overrides the body's motion in both phases until the time is up. Two vectors
 * link the parts: the steps record m_velocityBeforeCollision for BirdCollided to reflect, and
 * m_bouncingDirection, set by StopOrbiting, BirdCollided or Redirect, steers the bouncing. The
 * direction has to be set before StartBouncingMode, which zeroes the velocity.
 */
#include "abilities/drone/SpaceBoomerang.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/BeamTrails.h"
#include "abilities/drone/SpaceBoomerangBeatbot.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/camera/CameraShaker.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float SpinStep = 15.0f;
constexpr float MaxSpin = 6.28f;
constexpr float BounceShake = 0.015f;
constexpr float BounceShakeSeconds = 0.2f;
constexpr std::string_view SpinSound = "SFX/Characters/SpaceKroo/AbilitySpin";

EngineLocal<TargetedAbility::Queue> aimQueue;

} // namespace

REGISTER_COMPONENT(SpaceBoomerang);

void SpaceBoomerang::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("spawnableBeatbot", m_spawnableBeatbot);
    fields.Add("beatbotOrbit", m_beatbotOrbit);
    fields.Add("orbitSpeed", m_orbitSpeed);
    fields.Add("updateRate", m_updateRate);
    fields.Add("maxAbilityUsageTimes", m_maxAbilityUsageTimes);
    fields.Add("bouncingSpeed", m_bouncingSpeed);
    fields.Add("bouncingSpeedFlockBird", m_bouncingSpeedFlockBird);
    fields.Add("bouncingStateDuration", m_bouncingStateDuration);
    fields.Add("birdRemoveTimerAfterBounce", m_birdRemoveTimerAfterBounce);
    fields.Add("effectTemplate", m_effectTemplate);
    fields.Add("activationParticle", m_activationParticle);
    fields.Add("trailEffect", m_trailEffect);
}

TargetedAbility::Queue& SpaceBoomerang::AimQueueOfClass() const
{
    return *aimQueue;
}

void SpaceBoomerang::Start()
{
    TargetedAbility::Start();
    m_rb = GetComponent<Rigidbody2D>();
    m_currentState = DroidBirdAbilityState::None;
    m_abilityFinished = false;
    m_usingController = false;
    if (m_bird) {
        m_bird->SetReticleAiming(false);
    }
    GameEvents::GamePlay::BirdLaunched.Add(this, &SpaceBoomerang::BirdLaunched);
}

void SpaceBoomerang::OnDestroy()
{
    // TargetedAbility's destroys its reticle; this one's is left to itself.
    m_laserTrail = nullptr;
    TargetedAbility::OnDestroy();
    GameEvents::GamePlay::BirdLaunched.RemoveAll(this);
    // The bird may be destroyed before its bouncing starts, with pausing still refused on its
    // behalf.
    GiveBackPausing();
}

float SpaceBoomerang::OrbitRadius() const
{
    // Radius and speed are both halved for a flock bird, so one turn takes as long as for a full
    // one.
    return m_bird && m_bird->FlockBird() ? m_beatbotOrbit / 2.0f : m_beatbotOrbit;
}

float SpaceBoomerang::OrbitSpeed() const
{
    return m_bird && m_bird->FlockBird() ? m_orbitSpeed / 2.0f : m_orbitSpeed;
}

bool SpaceBoomerang::PreActivate(GameModelTarnwick&)
{
    // Presses from here on are swallowed without counting as a use.
    if (m_currentState == DroidBirdAbilityState::Bouncing || m_currentState == DroidBirdAbilityState::Finished) {
        return true;
    }
    ++m_usedTimes;
    // With a maximum of 2, the first use keeps the ability available and the second closes it.
    SetSpecialtyAvailable(m_usedTimes < m_maxAbilityUsageTimes);
    if (m_usedTimes > 1) {
        // Goes first, because it takes the bouncing direction from a velocity that
        // StartBouncingMode sets to zero.
        StopOrbiting();
        StartBouncingMode();
        return true;
    }
    // The first use fires at a tapped point or aims; aiming by the stick keeps pausing refused until the bouncing.
    return false;
}

void SpaceBoomerang::CreateBeatbot(GameModelTarnwick& model, Vec2 target)
{
    // Aimed by the stick, it keeps pausing refused until its bouncing starts.
    m_usingController = m_usingController || m_reticleActive;
    SetSpecialtyAvailable(true);
    m_beatbot = BlockFactory::Instance()->CreateDynamicObject(m_spawnableBeatbot);
    const Vec2 position = m_bird->GetPosition();
    if (m_beatbot) {
        // The beatbot goes one orbit radius from the bird toward the target, so the bird is on the
        // circle from the start. With the bird at (0, 0), a target at (10, 0) and a radius of 3,
        // the beatbot stands at (3, 0).
        m_beatbot->GetTransform()->SetPosition(position + AimSupport::DirectionOf(target - position) * OrbitRadius());
        m_beatbot->SetActive(true);
        if (const Ref<SpaceBoomerangBeatbot> beatbot = m_beatbot->GetComponent<SpaceBoomerangBeatbot>()) {
            beatbot->CreateBeatbot(model, m_bird->FlockBird());
        }
    }
    // If the spawn failed, the state still becomes Orbiting, but the steps then leave the bird's
    // flight alone.
    m_beatbotSpawned = static_cast<bool>(m_beatbot);
    m_currentState = DroidBirdAbilityState::Orbiting;
    if (const Ref<SpaceKrooReticle> reticle = m_trail.As<SpaceKrooReticle>()) {
        reticle->Hide();
    }
    FinishFiring(model, target);
    PlayActivationEffect();
}

void SpaceBoomerang::PlayActivationEffect() const
{
    if (m_activationParticle) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_activationParticle, m_bird->GetPosition(), {.particleAmounts = Vec2(1.0f, 1.0f), .useDelayHelper = true});
    }
}

void SpaceBoomerang::OnPhysicsStep(float step, GameModelTarnwick&)
{
    if (!m_bird || !m_rb || m_abilityFinished) {
        return;
    }
    if (m_bird->BirdState() == IBird::State::CFlying && CanBirdSpin()) {
        // Spins up step by step to the limit; the minus sign below makes the turn clockwise.
        m_angularVelocity = std::min(m_angularVelocity + m_updateRate * SpinStep, MaxSpin);
        m_rb->SetAngularVelocity(-m_angularVelocity * Rad2Deg);
    }
    switch (m_currentState) {
    case DroidBirdAbilityState::None:
        m_velocityBeforeCollision = m_rb->LinearVelocity();
        return;
    case DroidBirdAbilityState::Orbiting: {
        // The state stays Orbiting after this, and the cleared flag leaves the bird to the physics
        // until the bouncing starts.
        if (m_bird->BirdState() != IBird::State::CFlying && m_beatbotSpawned) {
            StopOrbiting();
        }
        if (!m_beatbotSpawned || !m_beatbot) {
            return;
        }
        const Vec2 center = m_beatbot->GetTransform()->Position2D();
        const Vec2 u = AimSupport::DirectionOf(m_rb->Position() - center);
        const Vec2 v = m_rb->LinearVelocity();
        // The sign of the cross product keeps the way round that the bird already has: with u =
        // (1, 0), v = (0, 5) gives (0, 1), counterclockwise, and v = (0, -5) gives (0, -1). A
        // flight straight toward or away from the center yields 0 and goes clockwise.
        const Vec2 tangent = u.x * v.y - u.y * v.x > 0.0f ? Vec2(-u.y, u.x) : Vec2(u.y, -u.x);
        m_rb->SetLinearVelocity(AimSupport::DirectionOf(tangent) * OrbitSpeed());
        m_velocityBeforeCollision = m_rb->LinearVelocity();
        // A straight step along the tangent leads off the circle, so the radius is enforced each
        // time.
        m_rb->SetPosition(center + u * OrbitRadius());
        return;
    }
    case DroidBirdAbilityState::Bouncing:
        // By the model's step, so that a play and its replay bounce alike at any frame rate.
        m_currentBouncingTime += step;
        if (m_currentBouncingTime >= m_bouncingStateDuration) {
            StopBouncingMode();
            m_currentState = DroidBirdAbilityState::Finished;
            return;
        }
        m_rb->SetAngularVelocity(0.0f);
        m_velocityBeforeCollision = m_rb->LinearVelocity();
        // Set every step, so what gravity or an impact did to the speed does not last.
        m_rb->SetLinearVelocity(
            m_bouncingDirection * (m_bird->FlockBird() ? m_bouncingSpeedFlockBird : m_bouncingSpeed));
        return;
    case DroidBirdAbilityState::Finished:
        // Runs one step after the bouncing ended; from then on the guard at the top returns at
        // once.
        m_abilityFinished = true;
        m_bird->StopExtraFlightParticles();
        return;
    }
}

void SpaceBoomerang::StopOrbiting()
{
    if (const Ref<SpaceBoomerangBeatbot> beatbot
        = m_beatbot ? m_beatbot->GetComponent<SpaceBoomerangBeatbot>() : nullptr) {
        beatbot->RemoveBeatbot();
    }
    m_beatbotSpawned = false;
    m_bouncingDirection = m_rb ? AimSupport::DirectionOf(m_rb->LinearVelocity()) : Vec2();
}

void SpaceBoomerang::BirdLaunched(Ref<IBird>)
{
    // The launched bird is not looked at: any launch ends a running orbit, unless this bird is
    // still aiming or has no use left.
    if (m_bird && m_beatbotSpawned && !m_reticleActive && SpecialtyAvailable()) {
        StopOrbiting();
    }
}

void SpaceBoomerang::StartBouncingMode()
{
    DefaultActivation(BirdAnimator::State::SpaceKrooSpecial);
    m_currentBouncingTime = 0.0f;
    m_currentState = DroidBirdAbilityState::Bouncing;
    m_bouncingStarted = true;
    m_rb->SetFreezeRotation(true);
    m_rb->SetLinearVelocity({});
    m_rb->SetAngularVelocity(0.0f);
    AudioWrapper::Instance()->PostEvent(SpinSound, GetGameObject());
    GameEvents::GamePlay::BirdSpecialActivated.Raise();
    GiveBackPausing();
    if (m_trailEffect) {
        m_trailParticles = m_bird->AddExtraFlightParticle(m_trailEffect);
    }
}

void SpaceBoomerang::GiveBackPausing()
{
    // StartBouncingMode, Clear and OnDestroy all call this, and the exchange lets just the first
    // call after a stick aim through, so pausing is released once.
    if (!std::exchange(m_usingController, false)) {
        return;
    }
    if (const Ref<GameController> controller = GameController::Find()) {
        if (const Ref<GameModelTarnwick> model = controller->GameModel()) {
            model->SuppressPausing(false);
        }
    }
    GameEvents::GamePlay::LaserAimingEnded.Raise();
}

void SpaceBoomerang::Clear()
{
    SpecialtyBase::Clear();
    // Once the bouncing has begun, StartBouncingMode has given pausing back already.
    if (!m_bouncingStarted) {
        GiveBackPausing();
    }
}

void SpaceBoomerang::StopBouncingMode()
{
    m_rb->SetLinearVelocity(Normalized(m_bouncingDirection) * OrbitSpeed());
    m_rb->SetFreezeRotation(false);
    m_bird->GetBirdAnimator()->StopSpaceKrooSpecial();
    m_bird->SetBirdRemoveTimer(m_birdRemoveTimerAfterBounce);
    DisableSpinAudio();
    if (const Ref<ParticleSystem> system
        = m_trailParticles ? m_trailParticles->GetComponentInChildren<ParticleSystem>() : nullptr) {
        system->Stop();
    }
}

void SpaceBoomerang::DisableSpinAudio()
{
    AudioWrapper::Instance()->StopEvent(SpinSound, GetGameObject());
}

void SpaceBoomerang::HandleCollision(const Collision2D& collision)
{
    // Must come first: from plain flight, the reflected direction computed here is the one the
    // bouncing starts with. From an orbit, StopOrbiting replaces it with the body's current
    // heading.
    BirdCollided(collision);
    if (!IsBouncingModeOn()) {
        StartBouncingModeFromCollision();
    } else {
        // An impact must not end the flight while the bird bounces, so its timer is cleared and it
        // counts as flying again.
        m_bird->SetBirdRemoveTimer(std::nullopt);
        m_bird->SetBirdState(IBird::State::CFlying);
    }
}

void SpaceBoomerang::StartBouncingModeFromCollision()
{
    if (m_currentState == DroidBirdAbilityState::Finished || m_usedTimes >= m_maxAbilityUsageTimes) {
        return;
    }
    if (m_currentState == DroidBirdAbilityState::Orbiting) {
        StopOrbiting();
    }
    m_bird->SetBirdRemoveTimer(std::nullopt);
    m_bird->SetBirdState(IBird::State::CFlying);
    m_usedTimes = m_maxAbilityUsageTimes;
    SetSpecialtyAvailable(false);
    PlayActivationEffect();
    StartBouncingMode();
}

void SpaceBoomerang::BirdCollided(const Collision2D& collision)
{
    const Vec2 n = collision.normal;
    // The body's own velocity may already carry the impact, so the recorded one is reflected:
    // (0.6, -0.8) on a floor with normal (0, 1) has a dot product of -0.8 and becomes (0.6, 0.8).
    const Vec2 w = AimSupport::DirectionOf(m_velocityBeforeCollision);
    m_bouncingDirection = AimSupport::DirectionOf(w - 2.0f * Dot(w, n) * n);
    if (!IsBouncingModeOn() || !m_bird || !m_rb) {
        return;
    }
    if (const Ref<CameraShaker> shaker = CameraShaker::Instance()) {
        shaker->SetShake(shaker->GetGameObject(), true, BounceShake, BounceShakeSeconds, false);
    }
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>()) {
        if (const Ref<GameObject> buff = definition->FindParticleByName("spaceKrooBuff")) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                buff, m_bird->GetPosition(), {.particleAmounts = Vec2()});
        }
    }
    AudioWrapper::Instance()->PostEvent("SFX/Characters/SpaceKroo/AbilityBounce", GetGameObject());
}

void SpaceBoomerang::Redirect()
{
    // Without this, the next step would overwrite a velocity given from outside with the old
    // direction.
    if (IsBouncingModeOn()) {
        m_velocityBeforeCollision = m_rb->LinearVelocity();
        m_bouncingDirection = AimSupport::DirectionOf(m_velocityBeforeCollision);
    }
}

} // namespace tarnwick
