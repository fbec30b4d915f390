// A bird from its launch to its removal.

#include "abilities/ISpecialty.h"
#include "abilities/dash/PinkFlash.h"
#include "abilities/drone/SpaceBoomerang.h"
#include "abilities/parachute/ParachuteSpecialty.h"
#include "abilities/puff/Puffer.h"
#include "abilities/summons/ZephrokSardine.h"
#include "abilities/thrust/SpaceQuenna.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/core/CachedCast.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/SpriteInterpolator.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

namespace {

// Compared with the squared length, which spares a square root: it stands for a speed of 0.05.
constexpr float SettledSquaredSpeed = 0.0025f;
/// Above this speed the bird is swept against moving bodies, so that it cannot pass through a thin plank.
constexpr float ContinuousDetectionSpeed = 2.0f;

constexpr float FlipMinSpeed = 1.5f;
constexpr float FlipVelocityThreshold = 0.1f;
constexpr float FlipAngleOffset = 180.0f;
constexpr float RotationLockSpeed = 2.5f;
constexpr float RotationUnlockSpeed = 3.5f;

constexpr float BristoFlightAngle = 25.0f;
/// The seeded spitter is bigger, so its snout is further out.
constexpr float SeededSpitPointerShift = 0.75f;

// May end slightly below zero, 0.01 less a step of 0.02 being -0.01, so an expired timer has to be
// tested with <= 0 and not with equality.
void CountDown(float& timer, float step)
{
    if (timer > 0.0f) {
        timer -= step;
    }
}

} // namespace

void Bird::Launch(GameModelTarnwick& model, Vec2 force, int launchNumber)
{
    GetBirdAnimator()->SwitchState(BirdAnimator::State::Launch);
    // The body has to be dynamic before the impulse, because bodies of the other types do not
    // respond to forces.
    m_body->SetBodyType(RigidbodyType2D::Dynamic);
    m_body->AddForce(force, ForceMode2D::Impulse);
    if (m_interpolator) {
        m_interpolator->Initialize(model);
    }
    m_body->SetAngularVelocity(JsonDef()->Data().birdData.slingshotSpinVelocity);
    EnableExtraFlightParticles(1.0f);

    m_launchNumber = launchNumber;
    m_state = State::CFlying;
    // Arms GuardAgainstLaunchCollision, which opens again after the first step without a
    // collision.
    m_okForCollision = false;
    m_launchTime = m_clock;
    m_superSeedActive = model.IsPowerupActive(PowerupId::SuperSeed);
    if (m_superSeedActive && m_type == BirdType::Gorloth) {
        const Ref<Transform> pointer = GetTransform()->Find("SpitPointer");
        // The shift is added to the pointer's present place, so each launch with the seed moves it
        // once more.
        pointer->SetLocalPosition(pointer->LocalPosition() + Vec3(SeededSpitPointerShift, 0.0f, 0.0f));
    }
    PlaySound("Launch");
}

void Bird::SetFlightRotation()
{
    if (m_type == BirdType::Bristo) {
        SetBirdRotation(BristoFlightAngle);
    }
}

// Contacts come first, then the launch guard, the crate and the movement. The clock advances last,
// so that all times noted during a step agree. In a tube nothing of this runs: the clock stands
// still and recorded contacts wait.
int Bird::OnPhysicsStep(bool settling, float step, GameModelTarnwick& model)
{
    if (m_inTube) {
        return 0;
    }
    int score = ResolveCollisions(settling, model);
    // Has to come before the crate is asked, since it can take the collision back and the crate
    // would otherwise turn into a block at the slingshot.
    GuardAgainstLaunchCollision(score);
    // The state first: the cast is asked in every step.
    if (m_state == State::DCollided) {
        if (const auto crate = m_specialty.As<ParachuteSpecialty>()) {
            crate->TurnBirdIntoBlock(model, crate->LastCollision);
        }
    }

    // Read after the guard and the crate, as both can have changed the state.
    const bool inPlay = m_state == State::CFlying || m_state == State::DCollided;
    if (inPlay && m_body && !m_body->IsKinematic()) {
        StepInPlay(step, model);
    }
    m_clock += step;
    return score;
}

// Until the bird has had one step without a collision, hits are undone: it goes back to flying and
// the step scores nothing. The flag stays false in that case, so a bird that still touches
// something in the next step is forgiven again.
void Bird::GuardAgainstLaunchCollision(int& score)
{
    if (m_okForCollision || m_state != State::DCollided) {
        m_okForCollision = true;
        return;
    }
    Log::Warning("Bird got into a collision right from the shot!");
    m_state = State::CFlying;
    score = 0;
}

void Bird::StepInPlay(float step, GameModelTarnwick& model)
{
    Orient();
    // A negative launch time counts as 0, so the delay then runs from the start of the bird's
    // clock.
    if (model.Options()->IsSpaceLevel && IsSpaceBird() && m_clock - std::max(m_launchTime, 0.0f) > SpaceDampingDelay) {
        m_body->SetLinearDamping(SpaceDamping);
    }
    StepAttachments(step, model);
    ChooseCollisionDetection();
    CountDownTimers(step);
    // The removal timer starts once, when the bird first comes to rest, and is not cleared here if
    // something pushes it again.
    if (!m_removeTimer && SqrLength(GetVelocity()) <= SettledSquaredSpeed) {
        m_removeTimer = m_birdRemoveTime;
    }
    if (m_interpolator) {
        m_interpolator->OnPhysicsStep(model, step);
    }

    if (m_state == State::EFinished) {
        return; // Its ability has just removed it.
    }
    // Leaving the level removes the bird at once, whatever its timer says. The sardine's attack is
    // spawned first, while the bird is still there.
    if (!m_levelRect.Contains(GetPosition())) {
        if (const Ref<ZephrokSardine> can = m_specialty.As<ZephrokSardine>()) {
            can->SpawnAttack(model);
        }
        LeaveLevel();
        OnDelete();
    } else if (!StaysInPlay(step)) {
        OnDelete();
    }
}

void Bird::Orient()
{
    if (!m_autoOrient) {
        return;
    }
    const Vec2 velocity = GetVelocity();
    const BirdOrientationBehaviour behaviour = JsonDef()->Data().birdData.orientationBehaviour;
    // This behaviour turns the bird after a collision as well; the default one leaves a bird that
    // has hit something to the physics.
    if (behaviour == BirdOrientationBehaviour::Rosk) {
        ApplyPKRoskRotation(velocity.x, Length(velocity));
    } else if (behaviour == BirdOrientationBehaviour::Default && IsFlying()) {
        ApplyVelocityDirectionRotation(velocity.x, Length(velocity));
    }
}

// When the bird is slow or moves almost straight up or down, it keeps the side it faces, so that
// small changes in velocity do not flip it to and fro.
bool Bird::FlipBird(float velocityX, float speed)
{
    if (speed > FlipMinSpeed && std::abs(velocityX) > FlipVelocityThreshold) {
        SetFlipped(velocityX < 0.0f);
    }
    return IsFlipped();
}

void Bird::ApplyVelocityDirectionRotation(float velocityX, float speed)
{
    const bool flipped = FlipBird(velocityX, speed);
    // A flipped bird already faces left, so half a turn is added: flying straight left is 180 +
    // 180 = 360 degrees, which keeps it upright instead of on its back.
    SetBirdRotation(AngleOf(GetVelocity()) + (flipped ? FlipAngleOffset : 0.0f));
}

void Bird::ApplyPKRoskRotation(float velocityX, float speed)
{
    // Between the two speeds the bird keeps doing what it did, so that it does not flicker.
    if (speed >= RotationUnlockSpeed) {
        m_isRotationLocked = false;
    } else if (speed < RotationLockSpeed) {
        m_isRotationLocked = true;
    }
    ApplyVelocityDirectionRotation(velocityX, speed);
    // The turn above is still made for its flip, so a slow bird faces its direction of travel
    // while its angle is held level.
    if (m_isRotationLocked) {
        SetBirdRotation(0.0f);
    }
}

void Bird::StepAttachments(float step, GameModelTarnwick& model)
{
    if (m_specialty) {
        m_specialty->OnPhysicsStep(step, model);
    }
    // Goes by index and asks for the size in each round, so the loop holds up if a behaviour's
    // step adds to the list, where iterators could become invalid.
    for (std::size_t i = 0; i < m_birdBehaviours.size(); ++i) {
        if (const Ref<BlockBehaviour> behaviour = m_birdBehaviours[i]) {
            behaviour->OnPhysicsStep(step, model);
        }
    }
}

void Bird::ChooseCollisionDetection()
{
    const bool isFast = Length(GetVelocity()) > ContinuousDetectionSpeed;
    const auto mode = isFast ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete;
    // The mode is set just when it changes, not in each step.
    if (m_body->CollisionDetectionMode() != mode) {
        m_body->SetCollisionDetectionMode(mode);
    }
}

void Bird::CountDownTimers(float step)
{
    CountDown(m_gravityDisableTimer, step);
    CountDown(m_particleCooldownTimer, step);
    CountDown(m_waterFieldDisableTimer, step);
}

// The countdown pauses while a burst animation runs or a puffer is attached, and has no effect
// before the bird has settled. With 0.03 left and steps of 0.02, the bird stays at 0.01 and goes
// at -0.01.
bool Bird::StaysInPlay(float step)
{
    const BirdAnimator::State animation = GetBirdAnimator()->CurrentState();
    const bool isAboutToBurst
        = animation == BirdAnimator::State::DorrowSpecial || animation == BirdAnimator::State::IceBirdSpecial;
    if (isAboutToBurst || !m_removeTimer || GetComponent<PufferBase>()) {
        return true;
    }
    *m_removeTimer -= step;
    return *m_removeTimer > 0.0f;
}

void Bird::LeaveLevel()
{
    Log::Info("This bird has hit a level boundary: {}", ObjectName());
    if (const Ref<SpaceBoomerang> drone = m_specialty.As<SpaceBoomerang>(); drone && drone->IsBouncingModeOn()) {
        drone->DisableSpinAudio();
    }
    // A bird that has hit something raised this event in NoteCollision; one that leaves while
    // still flying raises it here instead.
    if (IsFlying()) {
        GameEvents::GamePlay::BirdCollided.Raise(this);
    }
    GetBirdAnimator()->StopParticles();
}

// Keeps the velocity that DealDamage and PassThrough use as the one before the contact. A dash or
// thrust ability gets the chance to put its own in place.
void Bird::SetCachedVelocity()
{
    m_cachedPrevStepVelocity = GetVelocity();
    // Asked for every bird in every step, so the kind of its ability is kept until it has another.
    ISpecialty* const specialty = m_specialty.Get();
    if (specialty == nullptr) {
        return;
    }
    // The kind is looked up again just when the ability's id differs from the remembered one. The
    // static casts below depend on that: m_speedTaker must always describe the ability with this
    // id.
    if (m_speedTakerOf != m_specialty.Id()) {
        m_speedTakerOf = m_specialty.Id();
        m_speedTaker = CachedCast<PinkFlash>(*specialty) != nullptr ? SpeedTaker::Dash
            : CachedCast<SpaceQuenna>(*specialty) != nullptr        ? SpeedTaker::Thrust
                                                                    : SpeedTaker::None;
    }
    if (m_speedTaker == SpeedTaker::Dash) {
        static_cast<PinkFlash*>(specialty)->OverrideLinearVelocity(m_cachedPrevStepVelocity);
    } else if (m_speedTaker == SpeedTaker::Thrust) {
        static_cast<SpaceQuenna*>(specialty)->OverrideLinearVelocity(m_cachedPrevStepVelocity);
    }
}

} // namespace tarnwick
