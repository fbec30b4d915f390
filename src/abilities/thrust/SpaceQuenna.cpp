/*
 * Takes a thrust bird through states that only move forward: waiting, aiming, thrusting, finished.
 * A tap or press starts the aim, where the bird hangs still while its line follows the target in
 * real time; the release fixes a direction, and the physics steps then hold the bird to it until
 * the thrust's time is up. A collision can skip the aim with a short thrust, or cancel a running
 * one. Birds aimed by one controller share a queue, whose leader launches the followers. Whichever
 * way the aim ends, the bird that stopped time has to give time and pausing back.
 */
#include "abilities/thrust/SpaceQuenna.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/ControllerReticleAiming.h"
#include "abilities/aiming/DragAim.h"
#include "abilities/thrust/SpaceQuennaEffects.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {
namespace {

/// How far ahead of a follower its aim starts, before it copies the leader's.
constexpr float FollowerAimDistance = 18.0f;
// At or below this speed the velocity gives no usable heading, so a follower's aim starts to the
// right instead.
constexpr float StillSpeed = 0.1f;

// One queue for all thrust birds of an engine, through which a follower finds its leader and the
// leader launches its followers.
EngineLocal<AimQueue<SpaceQuenna>> aimQueue;

} // namespace

REGISTER_COMPONENT(SpaceQuenna);

void SpaceQuenna::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("QuickTapThreshold", m_quickTapThreshold);
    fields.Add("AimLineLerpSpeed", m_aimLineLerpSpeed);
    fields.Add("ThrustSpeed", m_thrustSpeed);
    fields.Add("ThrustDuration", m_thrustDuration);
    fields.Add("AutoThrustDuration", m_autoThrustDuration);
    fields.Add("ThrustDamageMultiplier", m_thrustDamageMultiplier);
    fields.Add("PostThrustCollisionSpeed", m_postThrustCollisionSpeed);
    fields.Add("m_effectTemplate", m_effectTemplate);
}

void SpaceQuenna::Start()
{
    m_bird = GetComponent<Bird>();
    // Without a bird the component stays idle: Activate and the collision handler both check for
    // it first.
    if (!m_bird) {
        return;
    }
    m_activeThrustDuration = m_thrustDuration;
    m_bird->SetReticleAiming(false);
    m_controllerAiming = GetComponent<ControllerReticleAiming>();
    // A new thrust bird starts a new round of aiming.
    aimQueue->Clear();
}

// With a limit of 1 unit a step and a step of 0.02 s, say, the cap is 1 / 0.02 = 50, so a set
// speed of 75 becomes 50 and a thrust of 0.5 s covers 25 units instead of 37.5.
float SpaceQuenna::ThrustSpeed() const
{
    return std::min(m_thrustSpeed, Physics2D::MaxTranslation() / GameModelBase::FixedPhysStep);
}

// True means that another bird already leads, so the caller becomes a follower.
bool SpaceQuenna::EnterAimQueue()
{
    return aimQueue->Enter(this);
}

// Each follower flies at its own hit point, since its line starts from its own position and may
// meet something else than the leader's.
void SpaceQuenna::FlushAimQueue()
{
    aimQueue->Flush(this, [](SpaceQuenna& follower) {
        follower.AbilityStarted(follower.m_effects ? follower.m_effects->HitPoint() : follower.m_laserTarget);
    });
}

// An event without a target, or no event, selects controller aiming. There the call serves twice:
// the first press starts the aim and a second one releases it, but only through the leader, whose
// release launches the followers. Past the aim the call does nothing, so a bird thrusts once.
void SpaceQuenna::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    if (!m_bird) {
        return;
    }
    m_model = &model;
    if (m_currentState == State::Aim) {
        if (m_isControllerAiming && m_isQueueLeader) {
            ReleaseFromAim();
        }
        return;
    }
    if (m_currentState != State::Inactive) {
        return;
    }
    m_isControllerAiming = !(event && event->Target);
    if (!m_isControllerAiming) {
        // A touch aims its bird without entering the queue, so that bird drives time as a leader
        // does.
        m_isQueueLeader = true;
        m_currentTouchPosition = AimSupport::ScreenPointOf(*event->Target);
    } else {
        m_isQueueLeader = !EnterAimQueue();
        if (m_isQueueLeader) {
            m_bird->SetReticleAiming(true);
        }
    }
    EnterAimMode();
}

Vec2 SpaceQuenna::CursorWorldPosition() const
{
    return AimSupport::CursorWorldPosition(m_currentTouchPosition, m_laserTarget);
}

void SpaceQuenna::EnterAimMode()
{
    m_currentState = State::Aim;
    m_aimStartTime = Time::UnscaledTime();
    AudioWrapper::Instance()->PostEvent("SFX/Characters/SpaceQuenna/AbilityAim", GetGameObject());
    m_bird->DisableBirdRemove();
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    Vec2 aimPoint;
    if (!m_isControllerAiming) {
        aimPoint = CursorWorldPosition();
    } else if (m_isQueueLeader && m_controllerAiming) {
        m_controllerAiming->BeginAiming(body->LinearVelocity(), body->Position());
        m_controllerAiming->FirePressed.Add(this, &SpaceQuenna::AimLock);
        aimPoint = m_controllerAiming->AimTarget();
    } else {
        const Vec2 velocity = body->LinearVelocity();
        // A still follower at (3, 2) starts with its aim at (21, 2); a moving one looks 18 units
        // along its flight.
        const Vec2 ahead = Length(velocity) <= StillSpeed ? Vec2(1.0f, 0.0f) : Normalized(velocity);
        aimPoint = body->Position() + ahead * FollowerAimDistance;
    }
    m_laserTarget = m_aimLineTarget = aimPoint;
    // Has to be read before the body is stopped below, because EndThrust takes the bird's speed
    // after the thrust from it.
    m_preAbilityVelocity = body->LinearVelocity();
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity({});
    // Time and pausing are taken once, by the bird whose release or cancelling gives them back.
    // Followers only hang in place.
    if (DrivesTime()) {
        Time::SetTimeScale(0.0f);
        m_model->SuppressPausing(true);
        GameEvents::GamePlay::LaserAimingBegan.Raise();
    }
    if (m_effectTemplate) {
        m_effectInstance = Instantiate(m_effectTemplate);
        m_effects = m_effectInstance->GetComponent<SpaceQuennaEffects>();
        if (m_effects) {
            // The reach comes from the same capped speed and the same duration as the flight, so
            // the line ends where the thrust would.
            m_effects->StartAiming(*m_bird, m_laserTarget, ThrustSpeed() * m_activeThrustDuration);
        }
    }
    m_bird->SetSpecialtyInAction(true);
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
    // A controller's release comes through FirePressed or a second Activate, so only a touch needs
    // a handler.
    if (!m_isControllerAiming) {
        InputManager::Instance()->RegisterInputHandler(
            this, &SpaceQuenna::HandleInputRelease, InputManager::HandlerType::Bird);
    }
}

void SpaceQuenna::HandleInputRelease(const TouchRef& touch, bool disabled)
{
    if (DragAim::Released(touch, disabled, m_currentState == State::Aim, m_currentTouchPosition)) {
        ReleaseFromAim();
    }
}

void SpaceQuenna::Update()
{
    if (m_currentState == State::Aim) {
        UpdateAim();
    }
}

// The line trails the raw target, smoothed over real time because scaled time stands still during
// the aim. A follower copies both points from its leader and must not smooth them again, or its
// line would drift from the leader's; its direction still runs from its own position to the shared
// point.
void SpaceQuenna::UpdateAim()
{
    const Vec2 position = m_bird->GetRigidbody2D()->Position();
    bool follows = true;
    if (m_isControllerAiming && m_controllerAiming && m_controllerAiming->IsAiming()) {
        m_laserTarget = m_controllerAiming->Tick(position);
    } else if (m_isControllerAiming && !m_isQueueLeader) {
        if (const Ref<SpaceQuenna> leader = aimQueue->Leader(); leader && leader != this) {
            m_laserTarget = leader->m_laserTarget;
            m_aimLineTarget = leader->m_aimLineTarget;
        }
        follows = false;
    } else if (m_isControllerAiming) {
        // A controller leader whose reticle is not aiming keeps its last target and line.
        follows = false;
    } else {
        m_laserTarget = CursorWorldPosition();
    }
    if (follows) {
        m_aimLineTarget
            = AimSupport::FollowAimLine(m_aimLineTarget, m_laserTarget, m_aimLineLerpSpeed, Time::UnscaledDeltaTime());
    }
    if (m_effects) {
        const float radius = m_bird->GetBirdRadius() * std::abs(m_bird->GetTransform()->LossyScale().x);
        // Measured in real time as well: until the threshold has passed, 0.15 s by default, the
        // reticle stays hidden.
        const bool quickTap = Time::UnscaledTime() - m_aimStartTime < m_quickTapThreshold;
        m_effects->UpdateAiming(position, AimSupport::DirectionOf(m_aimLineTarget - position), radius, quickTap);
    }
}

void SpaceQuenna::ReleaseFromAim()
{
    // The hit point lies on the smoothed line that is drawn, so the bird leaves along what the
    // player sees even while that line still trails the raw target. Without effects the raw target
    // is used.
    const Vec2 target = m_effects ? m_effects->HitPoint() : m_laserTarget;
    if (m_isControllerAiming && m_controllerAiming) {
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    Time::SetTimeScale(1.0f);
    m_model->SuppressPausing(false);
    GameEvents::GamePlay::LaserAimingEnded.Raise();
    m_bird->SetReticleAiming(false);
    UnregisterTouch();
    // The followers start before the leader, which leaves the aim state only in the next call.
    FlushAimQueue();
    AbilityStarted(target);
}

void SpaceQuenna::AbilityStarted(Vec2 target)
{
    m_thrustDirection = AimSupport::DirectionOf(target - m_bird->GetRigidbody2D()->Position());
    if (m_effects) {
        m_effects->HideAiming(*m_bird);
    }
    m_activeThrustDuration = m_thrustDuration;
    StartThrust();
}

// Shared by the aimed and the automatic thrust. The caller must have set the direction and the
// active duration before.
void SpaceQuenna::StartThrust()
{
    AudioWrapper::Instance()->PostEvent("SFX/Characters/SpaceQuenna/Ability", GetGameObject());
    m_thrustTimer = 0.0f;
    m_currentState = State::Thrust;
    // No real end is set here: both last until EndThrust sets them back to zero.
    m_bird->DisableGravityFor(std::numeric_limits<float>::max());
    m_bird->DisableWaterFieldFor(std::numeric_limits<float>::max());
    m_bird->DisableBirdRemove();
    m_bird->SetSpecialtyInAction(true);
    // An aimed thrust already has its effect from EnterAimMode; one that skipped the aim gets it
    // here.
    if (!m_effectInstance && m_effectTemplate) {
        m_effectInstance = Instantiate(m_effectTemplate);
        m_effects = m_effectInstance->GetComponent<SpaceQuennaEffects>();
    }
    if (m_effects) {
        m_effects->StartThrusting(*m_bird, m_activeThrustDuration);
    }
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteFlyingSpecial);
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity(m_thrustDirection * ThrustSpeed());
    OrientBird(m_thrustDirection);
    m_bird->SetCachedVelocity();
}

// A leftward flight mirrors the sprite through its x scale, and the added half turn makes up for
// that. For (-1, 1) the angle is 135, so the body turns to 315, the same as -45, and the mirrored
// bird points up and left instead of lying on its back.
void SpaceQuenna::OrientBird(Vec2 direction)
{
    const Ref<Transform> transform = m_bird->GetTransform();
    Vec3 scale = transform->LocalScale();
    scale.x = std::abs(scale.x) * (direction.x < 0.0f ? -1.0f : 1.0f);
    transform->SetLocalScale(scale);
    m_bird->GetRigidbody2D()->SetRotation(AngleOf(direction) + (direction.x < 0.0f ? 180.0f : 0.0f));
}

// Velocity, spin and heading are set anew on each step, so that a collision cannot turn the bird
// off its course for good. Time is counted in the model's steps.
void SpaceQuenna::OnPhysicsStep(float step, GameModelTarnwick&)
{
    if (m_currentState != State::Thrust) {
        return;
    }
    m_thrustTimer += step;
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetGravityScale(0.0f);
    body->SetLinearVelocity(m_thrustDirection * ThrustSpeed());
    body->SetAngularVelocity(0.0f);
    OrientBird(m_thrustDirection);
    // Has to come last, since EndThrust replaces the velocity set above.
    if (m_thrustTimer >= m_activeThrustDuration) {
        EndThrust();
    }
}

void SpaceQuenna::EndThrust()
{
    AudioWrapper::Instance()->PostEvent("SFX/Characters/SpaceQuenna/AbilityStop", GetGameObject());
    m_currentState = State::Finished;
    m_bird->DisableGravityFor(0.0f);
    m_bird->DisableWaterFieldFor(0.0f);
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    body->SetGravityScale(1.0f);
    // A bird that hit something goes on at a set speed. Otherwise it gets back the speed it had
    // before the ability, turned into the thrust's direction: (6, 8) before a thrust to the right
    // becomes (10, 0).
    if (m_bird->BirdState() == IBird::State::DCollided) {
        body->SetLinearVelocity(m_thrustDirection * m_postThrustCollisionSpeed);
        m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteCollision);
    } else {
        body->SetLinearVelocity(m_thrustDirection * Length(m_preAbilityVelocity));
        m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteFlying);
    }
    if (m_effects) {
        m_effects->StopThrusting();
    }
    // The effect destroys itself after the delay set in StopThrusting. Letting go of it here keeps
    // OnDestroy from cutting its fade short.
    m_effectInstance = nullptr;
    m_effects = nullptr;
    m_bird->SetSpecialtyInAction(false);
    m_bird->SetBirdRemoveTimeToDefault();
}

// The body itself keeps the plain speed; the caller gets the multiplied one, 150 for a thrust of
// 75. Outside the thrust `velocity` stays untouched.
bool SpaceQuenna::OverrideLinearVelocity(Vec2& velocity) const
{
    if (m_currentState != State::Thrust) {
        return false;
    }
    velocity = m_thrustDirection * ThrustSpeed() * m_thrustDamageMultiplier;
    return true;
}

void SpaceQuenna::OnCollisionEnter2D(const Collision2D&)
{
    if (!m_bird) {
        return;
    }
    switch (m_currentState) {
    case State::Inactive:
        // The impact has already changed the body's velocity, so the direction comes from the one
        // cached for the step before.
        m_preAbilityVelocity = m_bird->CachedPrevStepVelocity();
        m_thrustDirection = AimSupport::DirectionOf(m_preAbilityVelocity);
        // At 75 units a second, 0.15 s makes about 11 units.
        m_activeThrustDuration = m_autoThrustDuration;
        StartThrust();
        return;
    case State::Thrust:
        if (m_bird->GetBirdAnimator()->CurrentState() != BirdAnimator::State::FlightSpecial) {
            m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteFlyingSpecial);
        }
        return;
    case State::Aim:
        CancelAimMode();
        return;
    case State::Finished:
        return;
    }
}

// Ends the aim without a thrust. Outside the aim it does nothing, which lets Clear call it in
// whatever state the bird is. The finished state keeps a later tap from aiming again.
void SpaceQuenna::CancelAimMode()
{
    if (m_currentState != State::Aim) {
        return;
    }
    if (m_isControllerAiming && m_isQueueLeader && m_controllerAiming) {
        m_controllerAiming->FirePressed.RemoveAll(this);
        m_controllerAiming->EndAiming();
    }
    if (DrivesTime()) {
        Time::SetTimeScale(1.0f);
        m_model->SuppressPausing(false);
        GameEvents::GamePlay::LaserAimingEnded.Raise();
    }
    m_bird->GetRigidbody2D()->SetGravityScale(1.0f);
    m_bird->SetBirdRemoveTimeToDefault();
    m_bird->SetReticleAiming(false);
    m_bird->SetSpecialtyInAction(false);
    m_currentState = State::Finished;
    // No flame has to fade here, so the effect goes at once, unlike in EndThrust.
    Destroy(std::exchange(m_effectInstance, nullptr));
    m_effects = nullptr;
    UnregisterTouch();
    aimQueue->Leave(this);
}

void SpaceQuenna::Clear()
{
    SpecialtyBase::Clear();
    CancelAimMode();
}

void SpaceQuenna::UnregisterTouch()
{
    // The lookup can come back empty, and then there is nothing to unregister from.
    if (const Ref<InputManager> input = InputManager::Find(); input && !m_isControllerAiming) {
        input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
    }
}

// Gives back what outlives the component, such as the place in the queue, the input handler, time
// and pausing, and leaves the bird and its body alone, unlike CancelAimMode.
void SpaceQuenna::OnDestroy()
{
    aimQueue->Leave(this);
    Destroy(std::exchange(m_effectInstance, nullptr));
    if (m_isControllerAiming && m_isQueueLeader && m_controllerAiming) {
        m_controllerAiming->EndAiming();
    }
    UnregisterTouch();
    if (m_currentState == State::Aim && DrivesTime()) {
        Time::SetTimeScale(1.0f);
        if (m_model) {
            m_model->SuppressPausing(false);
            GameEvents::GamePlay::LaserAimingEnded.Raise();
        }
    }
}

} // namespace tarnwick
