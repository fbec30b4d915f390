/*
 * Runs a boss that switches between two sets of attachments and, in Brumwald mode, fires a stun
 * projectile and hauls stunned birds into a cage with a hook. A shot charges, travels and
 * detonates at its target; birds reported through OnBirdStunned are then hooked one at a time, the
 * first after a delay and the rest from a queue. The hook sequence holds the time scale at zero,
 * so its routines count unscaled time and step around the pause menu. m_CapturedBird marks the
 * hook as taken, and m_RopeActive tells LateUpdate whether to draw the rope. Start must record the
 * resting transforms first, because the later motion is measured from them or returns to them.
 */
#include "bosses/classic/BossClaw.h"

#include "abilities/ISpecialty.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/BossClawStunGunExplosion.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

REGISTER_COMPONENT(BossClaw);

namespace {

// Distance below which two points count as one, so that no direction is taken from a vector of
// almost no length.
constexpr float SamePoint = 1e-5f;
constexpr float GunTurn = 180.0f;

// Returns the angle from one point towards the other plus the offset. When the points coincide
// there is no direction, so the fallback comes back as given, without the offset: callers pass the
// hook's current angle, which already contains it.
float FacingAngle(Vec2 from, Vec2 to, float fallback, float offset)
{
    const Vec2 d = to - from;
    return SqrLength(d) <= SamePoint * SamePoint ? fallback : AngleOf(d) + offset;
}

} // namespace

// Lists the tunable values and scene references. State that changes during play, such as the
// captured bird, the queue and the routine handles, is left out.
void BossClaw::Describe(Fields& fields)
{
    fields.Add("m_BrumwaldAttachments", m_BrumwaldAttachments);
    fields.Add("m_MoskelAttachments", m_MoskelAttachments);
    fields.Add("m_ViewTransform", m_ViewTransform);
    fields.Add("m_YAxisMovement", m_YAxisMovement);
    fields.Add("m_MoveSpeed", m_MoveSpeed);
    fields.Add("m_MaxRotationAngle", m_MaxRotationAngle);
    fields.Add("m_RotationSpeed", m_RotationSpeed);
    fields.Add("m_StunGun", m_StunGun);
    fields.Add("m_ProjectileStartLocation", m_ProjectileStartLocation);
    fields.Add("m_Projectile", m_Projectile);
    fields.Add("m_ChargeRotationSpeed", m_ChargeRotationSpeed);
    fields.Add("m_TravelRotationSpeed", m_TravelRotationSpeed);
    fields.Add("m_StartScale", m_StartScale);
    fields.Add("m_EndScale", m_EndScale);
    fields.Add("m_ChargeDuration", m_ChargeDuration);
    fields.Add("m_TravelDuration", m_TravelDuration);
    fields.Add("m_HookDelay", m_HookDelay);
    fields.Add("m_HookTravelSpeed", m_HookTravelSpeed);
    fields.Add("m_HookObject", m_HookObject);
    fields.Add("m_HookReturnPosition", m_HookReturnPosition);
    fields.Add("m_BirdPosition", m_BirdPosition);
    fields.Add("m_HookEndPosition", m_HookEndPosition);
    fields.Add("m_HookRotationOffset", m_HookRotationOffset);
    fields.Add("m_HookRopeRenderer", m_HookRopeRenderer);
    fields.Add("m_HookRopeAnchor", m_HookRopeAnchor);
    fields.Add("m_RopeSegments", m_RopeSegments);
    fields.Add("m_RopeCurlAmplitude", m_RopeCurlAmplitude);
    fields.Add("m_RopeCurlFrequency", m_RopeCurlFrequency);
    fields.Add("m_ShakeDuration", m_ShakeDuration);
    fields.Add("m_MinShakeIntensity", m_MinShakeIntensity);
    fields.Add("m_MaxShakeIntensity", m_MaxShakeIntensity);
    fields.Add("m_leftArm", m_leftArm);
    fields.Add("m_rightArm", m_rightArm);
    fields.Add("m_ArmRotationSpeed", m_ArmRotationSpeed);
    fields.Add("m_ArmMaxRotationAngle", m_ArmMaxRotationAngle);
}

void BossClaw::Start()
{
    if (m_HookObject) {
        if (!m_HookObject->GetComponent<Rigidbody2D>()) {
            // The hook is placed by code through its transform, so a body added here is kinematic
            // and neither gravity nor contacts move it.
            m_HookObject->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        m_HookOriginalPosition = m_HookObject->GetTransform()->LocalPosition();
        m_HookOriginalRotation = m_HookObject->GetTransform()->LocalAngle();
    }
    if (m_ViewTransform) {
        m_ViewOriginalPosition = m_ViewTransform->LocalPosition();
    }
    if (m_BrumwaldAttachments) {
        m_BrumwaldAttachmentsOriginalScale = m_BrumwaldAttachments->GetTransform()->LocalScale();
    }
    if (m_MoskelAttachments) {
        m_MoskelAttachmentsOriginalScale = m_MoskelAttachments->GetTransform()->LocalScale();
    }
    m_LeftArmOriginalRotation = m_leftArm ? m_leftArm->GetTransform()->LocalAngle() : 0.0f;
    m_RightArmOriginalRotation = m_rightArm ? m_rightArm->GetTransform()->LocalAngle() : 0.0f;
    m_StunGunOriginalRotation = m_StunGun ? m_StunGun->GetTransform()->LocalAngle() : 0.0f;
    if (m_Projectile) {
        m_Projectile->SetActive(false);
    }
    // Must come after the scales are recorded: the transition grows the attachments back to the
    // scale stored above.
    SetBrumwaldMode();
}

// Does nothing when the mode is already on, so repeated calls do not restart the scaling. The flag
// flips at once, before the transition ends, and the shooting and hooking code goes by the flag
// and not by what is visible.
void BossClaw::SetBrumwaldMode()
{
    if (m_IsBrumwaldMode) {
        return;
    }
    m_IsBrumwaldMode = true;
    StartRoutine(TransitionToMode(m_BrumwaldAttachments, m_MoskelAttachments));
}

void BossClaw::SetMoskelMode()
{
    if (!m_IsBrumwaldMode) {
        return;
    }
    m_IsBrumwaldMode = false;
    StartRoutine(TransitionToMode(m_MoskelAttachments, m_BrumwaldAttachments));
}

// Any object other than the Brumwald group gets the Moskel scale, so pass only one of the two
// groups.
Vec3 BossClaw::OriginalScaleOf(const Ref<GameObject>& group) const
{
    return group == m_BrumwaldAttachments ? m_BrumwaldAttachmentsOriginalScale : m_MoskelAttachmentsOriginalScale;
}

// Shrinks the old group to nothing and only then grows the new one; if the old group is absent or
// inactive, the new one starts at once. The rope is switched off first, since the hook may belong
// to the mode being left.
Routine BossClaw::TransitionToMode(Ref<GameObject> enable, Ref<GameObject> disable)
{
    m_RopeActive = false;
    if (disable && disable->ActiveSelf()) {
        Tweens::Scale(disable->GetTransform(), Vec3(0.0f), TransitionSeconds).SetEase(Ease::InBack);
        co_await Seconds(TransitionSeconds);
        // The object is tested again because it may have been destroyed during the wait. Its full
        // scale is put back once it is hidden, so it does not stay at zero.
        if (disable) {
            disable->SetActive(false);
            disable->GetTransform()->SetLocalScale(OriginalScaleOf(disable));
        }
    }
    if (enable) {
        enable->SetActive(true);
        enable->GetTransform()->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(enable->GetTransform(), OriginalScaleOf(enable), TransitionSeconds).SetEase(Ease::OutBack);
    }
}

// A new shot replaces one still under way: the old routine is stopped before the target is
// overwritten, so it cannot detonate at the new target.
void BossClaw::ShootStunProjectile(Vec3 target)
{
    if (!m_IsBrumwaldMode) {
        return;
    }
    m_CurrentShootRoutine.Stop();
    m_LastTargetLocation = target;
    m_CurrentShootRoutine = StartRoutine(ShootStunProjectileRoutine(target));
}

// Plays one shot in four steps: charge at the muzzle, fly to the target, detonate, turn the gun
// back. Projectile and gun are both optional; without them the timing and the explosion stay the
// same. The target is fixed at the call and does not follow a moving bird.
Routine BossClaw::ShootStunProjectileRoutine(Vec3 target)
{
    const Ref<Transform> projectile = m_Projectile ? m_Projectile->GetTransform() : nullptr;
    const Vec2 muzzle
        = m_ProjectileStartLocation ? m_ProjectileStartLocation->Position2D() : GetTransform()->Position2D();
    if (projectile) {
        m_Projectile->SetActive(true);
        projectile->SetPosition(muzzle);
        projectile->SetLocalScale(m_StartScale);
    }
    const Ref<Transform> gun = m_StunGun ? m_StunGun->GetTransform() : nullptr;
    const float gunFrom = gun ? gun->Angle() : 0.0f;
    float gunTo = 0.0f;
    if (gun && SqrLength(Vec2(target) - gun->Position2D()) > 0.0f) {
        // The half turn makes the gun's rest direction point left: for a target straight to the
        // right the direction is 0 and the gun turns to 180, for one straight to the left it turns
        // to 360, which is upright again.
        gunTo = AngleOf(Vec2(target) - gun->Position2D()) + GunTurn;
    }
    // With a duration of zero the loop body never runs, so the division inside cannot be by zero.
    // The same holds for the travel and return loops below.
    for (float elapsed = 0.0f; elapsed < m_ChargeDuration; elapsed += Time::DeltaTime()) {
        const float t = Clamp01(elapsed / m_ChargeDuration);
        if (projectile) {
            // The muzzle is read anew each frame, because the boss sways while it charges and the
            // projectile has to stay on it.
            const Vec2 at = m_ProjectileStartLocation ? m_ProjectileStartLocation->Position2D() : muzzle;
            projectile->SetPosition(at);
            projectile->SetLocalScale(m_StartScale + t * (m_EndScale - m_StartScale));
            projectile->Rotate(m_ChargeRotationSpeed * Time::DeltaTime());
        }
        if (gun) {
            gun->SetAngle(LerpAngle(gunFrom, gunTo, t));
        }
        co_await NextFrame();
    }
    // Taken once at the end of the charge, so the flight is a straight line even if the muzzle
    // moves on. Halfway through m_TravelDuration the projectile is midway between this point and
    // the target.
    const Vec2 start = m_ProjectileStartLocation ? m_ProjectileStartLocation->Position2D() : muzzle;
    if (projectile) {
        projectile->SetLocalScale(m_EndScale);
    }
    for (float elapsed = 0.0f; elapsed < m_TravelDuration; elapsed += Time::DeltaTime()) {
        if (projectile) {
            projectile->SetPosition(start + Clamp01(elapsed / m_TravelDuration) * (Vec2(target) - start));
            projectile->Rotate(m_TravelRotationSpeed * Time::DeltaTime());
        }
        co_await NextFrame();
    }
    if (projectile) {
        projectile->SetPosition(Vec2(target));
        m_Projectile->SetActive(false);
    }
    DetonateProjectile();
    if (gun) {
        // The return works on the local angle, since the stored rest angle is local. The aim above
        // used the world angle, since the target is a world point.
        const float from = gun->LocalAngle();
        for (float elapsed = 0.0f; elapsed < GunReturnSeconds; elapsed += Time::DeltaTime()) {
            gun->SetLocalAngle(LerpAngle(from, m_StunGunOriginalRotation, elapsed / GunReturnSeconds));
            co_await NextFrame();
        }
        gun->SetLocalAngle(m_StunGunOriginalRotation);
    }
    m_CurrentShootRoutine = {};
}

// Creates the explosion block at the last target and registers it with the level if a model is
// running. The mode is checked again because it can change while the projectile is in flight; then
// the shot ends without an explosion. If the block cannot be made, m_ExplosionBlock is left null,
// which OnBirdStunned allows for.
void BossClaw::DetonateProjectile()
{
    if (!m_IsBrumwaldMode) {
        return;
    }
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(ExplosionBlockId);
    m_ExplosionBlock = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!m_ExplosionBlock) {
        return;
    }
    object->GetTransform()->SetPositionAndAngle(Vec2(m_LastTargetLocation), 0.0f);
    object->SetActive(true);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().AddBlock(m_ExplosionBlock);
    }
    if (const Ref<Rigidbody2D> body = m_ExplosionBlock->Body()) {
        body->SetRotation(0.0f);
    }
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/IceFiveBoss/StunExplosion", GetGameObject());
    if (const Ref<BossClawStunGunExplosion> explosion = object->GetComponent<BossClawStunGunExplosion>()) {
        explosion->Initialize(this);
    }
}

// Takes a stunned bird for the hook. The first is captured at once, before its delay runs, so
// birds stunned in the meantime go to the queue. Say three are stunned together: the first is
// captured and the other two wait. Outside Brumwald mode the bird is released instead.
void BossClaw::OnBirdStunned(Ref<Bird> bird)
{
    if (!m_IsBrumwaldMode) {
        RestoreBirdState(bird);
        return;
    }
    if (!m_CapturedBird && bird) {
        m_CapturedBird = bird;
        m_HookDelayRoutine = StartRoutine(HookBirdWithDelay(bird));
        return;
    }
    if (!bird) {
        return;
    }
    // A waiting bird stays in the field until its turn, so the explosion block is kept from
    // colliding with it.
    if (m_ExplosionBlock && m_ExplosionBlock->BlockCollider() && bird->GetCollider2D()) {
        Physics2D::IgnoreCollision(m_ExplosionBlock->BlockCollider(), bird->GetCollider2D(), true);
    }
    m_BirdGrabQueue.push_back(bird);
}

// Hands a bird back to ordinary play when it will not be hooked: it counts as collided, its
// collider works again, and a remove timer of Infinity never runs down.
void BossClaw::RestoreBirdState(Ref<Bird> bird)
{
    if (!bird) {
        return;
    }
    bird->SetBirdState(IBird::State::DCollided);
    bird->SetBirdRemoveTimer(Infinity);
    if (const Ref<Collider2D> collider = bird->GetCollider2D()) {
        collider->SetEnabled(true);
    }
}

Routine BossClaw::HookBirdWithDelay(Ref<Bird> bird)
{
    co_await Seconds(m_HookDelay);
    if (m_IsBrumwaldMode) {
        // The bird may have been destroyed or replaced during the delay. Clearing m_CapturedBird
        // then frees the hook for the next stunned bird.
        if (bird && bird == m_CapturedBird) {
            m_HookBirdRoutine = StartRoutine(HookBirdRoutine(bird));
        } else {
            m_CapturedBird = nullptr;
        }
    } else {
        m_CapturedBird = nullptr;
        RestoreBirdState(bird);
    }
    m_HookDelayRoutine = {};
}

// Resumes once the game is not paused. The hook loops wait on this after each frame, so the hook
// stands still behind the pause menu.
Wait BossClaw::UnpausedFrame()
{
    return Until([] { return !GameController::IsGamePaused(); });
}

void BossClaw::HoldStill()
{
    // Leaving the pause menu sets the time going again; the hook goes on with the game standing still.
    if (Time::TimeScale() > 0.0f) {
        Time::SetTimeScale(0.0f);
    }
}

Vec2 BossClaw::HookHome() const
{
    return m_HookReturnPosition ? m_HookReturnPosition->Position2D() : Vec2(m_HookOriginalPosition);
}

// Fetches one bird: freeze and shake, send the hook out, catch, carry to the cage, reset. It then
// starts itself again for the next bird in the queue, and time runs again only when none is left.
Routine BossClaw::HookBirdRoutine(Ref<Bird> bird)
{
    if (!m_IsBrumwaldMode) {
        m_CapturedBird = nullptr;
        m_HookBirdRoutine = {};
        RestoreBirdState(bird);
        co_return;
    }
    if (!bird || !m_HookObject) {
        m_CapturedBird = nullptr;
        m_HookBirdRoutine = {};
        co_return;
    }
    // The first bird finds time running, so it stops time and shakes the view. Queued birds find
    // the scale already at zero and skip the shake.
    if (Time::TimeScale() > 0.0f) {
        Time::SetTimeScale(0.0f);
        AudioWrapper::Instance()->PostEvent("SFX/Gameplay/IceFiveBoss/Claw/ActivateShake", GetGameObject());
        co_await ShakeView();
    }
    m_RopeActive = true;
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/IceFiveBoss/Claw/Activate", GetGameObject());
    co_await MoveHook(HookHome(), bird ? bird->GetPosition() : HookHome(), bird);
    // The bird is tested again after the wait, since it may have been destroyed while the hook was
    // on its way.
    if (bird) {
        CatchBird(bird);
    }
    const Vec2 home = HookHome();
    if (m_BirdCage) {
        co_await CarryToCage(bird, home);
    }
    // Must come before the queue is read: it clears m_CapturedBird and m_HookBirdRoutine, and
    // would wipe the next bird's values if it ran after they were set.
    EndHook();
    while (!m_BirdGrabQueue.empty()) {
        const Ref<Bird> next = m_BirdGrabQueue.front();
        m_BirdGrabQueue.pop_front();
        // Birds destroyed while they waited are dropped, and the loop moves on to the next.
        if (next) {
            m_CapturedBird = next;
            m_HookBirdRoutine = StartRoutine(HookBirdRoutine(next));
            co_return;
        }
    }
    FinishBirdGrabbing();
}

// Jolts the view at random, harder as time goes on: with intensities of 0.1 and 0.5, the offset
// halfway through is up to 0.3 on each axis. Every jolt starts from the resting position, so they
// do not add up.
Routine BossClaw::ShakeView()
{
    m_Shaking = true;
    for (float elapsed = 0.0f; elapsed < m_ShakeDuration;) {
        if (m_ViewTransform) {
            const float i = m_MinShakeIntensity
                + Clamp01(elapsed / m_ShakeDuration) * (m_MaxShakeIntensity - m_MinShakeIntensity);
            const float x = Random::Cosmetic().Range(-i, i);
            const float y = Random::Cosmetic().Range(-i, i);
            m_ViewTransform->SetLocalPosition(m_ViewOriginalPosition + Vec3(x, y, 0.0f));
        }
        co_await NextFrame();
        co_await UnpausedFrame();
        HoldStill();
        // Scaled time stands at zero here and would never end the loop. The step is added after
        // the pause wait, so paused frames are not summed up.
        elapsed += Time::UnscaledDeltaTime();
    }
    if (m_ViewTransform) {
        m_ViewTransform->SetLocalPosition(m_ViewOriginalPosition);
    }
    m_Shaking = false;
}

// Moves the hook to a bird in a time fixed at the start: a distance of 10 at a speed of 5 takes 2
// seconds, even if the bird moves. The end point follows the bird while it exists, then stays at
// its last position.
Routine BossClaw::MoveHook(Vec2 from, Vec2 to, Ref<Bird> bird)
{
    const Ref<Transform> hook = m_HookObject->GetTransform();
    Vec2 target = to;
    const float duration = Distance(from, target) / m_HookTravelSpeed;
    for (float elapsed = 0.0f;;) {
        if (bird) {
            target = bird->GetPosition();
        }
        const Vec2 at = from + Clamp01(duration > 0.0f ? elapsed / duration : 1.0f) * (target - from);
        hook->SetPosition(at);
        hook->SetAngle(FacingAngle(at, target, hook->Angle(), m_HookRotationOffset));
        // The test follows the move, so the last pass places the hook exactly on the target. A
        // distance of zero takes one pass, with the fraction set to 1 instead of dividing by zero.
        if (elapsed >= duration) {
            break;
        }
        co_await NextFrame();
        co_await UnpausedFrame();
        HoldStill();
        elapsed += Time::UnscaledDeltaTime();
    }
}

// Takes the bird out of the simulation for the ride: no speed, no gravity, a kinematic body and no
// collider, so it cannot fall or knock into things. PutInCage undoes the body and collider
// changes, but the specialty stays unavailable.
void BossClaw::CatchBird(const Ref<Bird>& bird)
{
    m_HookObject->GetTransform()->SetPosition(bird->GetPosition());
    if (const Ref<Rigidbody2D> body = bird->GetRigidbody2D()) {
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
        body->SetGravityScale(0.0f);
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    if (const Ref<Collider2D> collider = bird->GetCollider2D()) {
        collider->SetEnabled(false);
    }
    if (const Ref<ISpecialty> specialty = bird->Specialty()) {
        specialty->SetSpecialtyAvailable(false);
    }
    bird->SetBirdRotation(0.0f);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/BrumwaldSnouven/Laugh", GetGameObject());
}

// Carries the bird to a random point within CageScatter of the cage on each axis, so caged birds
// do not all land on one spot, then brings the hook home empty. If the bird is gone, the hook
// still makes the whole trip.
Routine BossClaw::CarryToCage(Ref<Bird> bird, Vec2 home)
{
    const Ref<Transform> hook = m_HookObject->GetTransform();
    const float dx = Random::Range(-CageScatter, CageScatter);
    const float dy = Random::Range(-CageScatter, CageScatter);
    const Vec2 target = m_BirdCage->GetTransform()->Position2D() + Vec2(dx, dy);
    const Vec2 from = hook->Position2D();
    const Vec2 anchor0 = m_HookRopeAnchor ? m_HookRopeAnchor->Position2D() : home;
    const float duration = Distance(from, target) / m_HookTravelSpeed;
    for (float elapsed = 0.0f;;) {
        const Vec2 anchor = m_HookRopeAnchor ? m_HookRopeAnchor->Position2D() : home;
        // The start shifts with the rope anchor, and the shift fades towards the cage: if the
        // anchor has moved by 2, the hook is off by 1 halfway and by nothing on arrival.
        const Vec2 start = from + (anchor - anchor0);
        const Vec2 at = start + Clamp01(duration > 0.0f ? elapsed / duration : 1.0f) * (target - start);
        hook->SetPosition(at);
        // Here the angle runs from anchor to hook, along the rope, whereas MoveHook points the
        // hook at its target.
        hook->SetAngle(FacingAngle(anchor, at, hook->Angle(), m_HookRotationOffset));
        if (bird) {
            bird->SetBirdPosition(m_BirdPosition ? m_BirdPosition->Position2D() : at);
        }
        if (elapsed >= duration) {
            break;
        }
        co_await NextFrame();
        co_await UnpausedFrame();
        HoldStill();
        elapsed += Time::UnscaledDeltaTime();
    }
    hook->SetPosition(target);
    if (bird) {
        PutInCage(bird, target);
    }
    const float back = Distance(target, home) / m_HookTravelSpeed;
    // When cage point and home coincide the loop is skipped, so nothing is divided by zero, and
    // the line after it sets the position.
    for (float elapsed = 0.0f; elapsed < back;) {
        hook->SetPosition(target + Clamp01(elapsed / back) * (home - target));
        co_await NextFrame();
        co_await UnpausedFrame();
        HoldStill();
        elapsed += Time::UnscaledDeltaTime();
    }
    hook->SetPosition(home);
}

// Returns the bird to physics at rest inside the cage. The collider comes on only after the bird
// has been moved, so it does not collide along the way.
void BossClaw::PutInCage(const Ref<Bird>& bird, Vec2 target)
{
    bird->SetBirdPosition(target);
    if (const Ref<Rigidbody2D> body = bird->GetRigidbody2D()) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetGravityScale(1.0f);
        body->SetPosition(target);
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
    }
    if (const Ref<Collider2D> collider = bird->GetCollider2D()) {
        collider->SetEnabled(true);
    }
    if (const Ref<SpriteRenderer> renderer = bird->GetComponentInChildren<SpriteRenderer>()) {
        renderer->SetSortingLayerName("Default");
        // An order of -1 draws the bird behind sprites of order 0 in the same layer.
        renderer->SetSortingOrder(-1);
    }
    if (const Ref<BirdAnimator> animator = bird->GetBirdAnimator()) {
        // Running animator routines are stopped first, so that none of them replaces the Collide
        // state afterwards.
        animator->StopAllRoutines();
        animator->SwitchState(BirdAnimator::State::Collide);
    }
    m_CagedVudid.push_back(bird);
}

void BossClaw::EndHook()
{
    if (m_HookObject) {
        m_HookObject->GetTransform()->SetLocalPosition(m_HookOriginalPosition);
        m_HookObject->GetTransform()->SetLocalAngle(m_HookOriginalRotation);
    }
    m_CapturedBird = nullptr;
    m_RopeActive = false;
    m_HookBirdRoutine = {};
}

void BossClaw::FinishBirdGrabbing()
{
    Time::SetTimeScale(1.0f);
}

// Sways the view and swings the arms by sine waves around their recorded rest values. Each frame
// is computed from the rest value and not from the last frame, so no drift builds up and the
// offset stays within the set maximum.
void BossClaw::Update()
{
    const float t = Time::Now();
    // The shake moves the view while it lasts.
    if (m_ViewTransform && !m_Shaking) {
        m_ViewTransform->SetLocalPosition(
            m_ViewOriginalPosition + Vec3(0.0f, m_YAxisMovement * std::sin(t * m_MoveSpeed), 0.0f));
        m_ViewTransform->SetLocalAngle(m_MaxRotationAngle * std::sin(t * m_RotationSpeed));
    }
    if (m_IsBrumwaldMode) {
        const float swing = std::sin(t * m_ArmRotationSpeed);
        if (m_leftArm) {
            m_leftArm->GetTransform()->SetLocalAngle(m_LeftArmOriginalRotation + m_ArmMaxRotationAngle * swing);
        }
        if (m_rightArm) {
            // The minus sign mirrors the arms: when the swing is 1, the left arm is at plus the
            // maximum angle and the right at minus.
            m_rightArm->GetTransform()->SetLocalAngle(m_RightArmOriginalRotation - m_ArmMaxRotationAngle * swing);
        }
    }
}

// Drawing comes after Update has swayed the view, so the rope ends match the positions of this
// frame.
void BossClaw::LateUpdate()
{
    DrawRope();
}

// Draws the rope as a curled line from the anchor to the hook. m_RopeWasActive remembers the last
// state, so the renderer is switched and its point count set only on a change.
void BossClaw::DrawRope()
{
    if (!m_RopeActive || !m_HookRopeRenderer || !m_HookRopeAnchor || !m_HookObject) {
        if (!m_RopeActive && m_RopeWasActive && m_HookRopeRenderer) {
            m_HookRopeRenderer->SetEnabled(false);
            m_RopeWasActive = false;
        }
        return;
    }
    if (!m_RopeWasActive) {
        m_HookRopeRenderer->SetEnabled(true);
        // Segments have one more point than their number: 4 segments need points 0 to 4. The first
        // and last are set outside the loop.
        m_HookRopeRenderer->SetPositionCount(m_RopeSegments + 1);
        m_RopeWasActive = true;
    }
    const Vec2 a = m_HookRopeAnchor->Position2D();
    const Vec2 b = m_HookEndPosition ? m_HookEndPosition->GetTransform()->Position2D()
                                     : m_HookObject->GetTransform()->Position2D();
    const Vec2 d = b - a;
    // With both ends on one spot the direction is zero, which makes the sideways vector zero too
    // and avoids normalizing a vector without length.
    const Vec2 u = Length(d) <= SamePoint ? Vec2(0.0f) : Normalized(d);
    const Vec2 n(-u.y, u.x);
    m_HookRopeRenderer->SetUseWorldSpace(true);
    m_HookRopeRenderer->SetPosition(0, a);
    for (int i = 1; i < m_RopeSegments; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(m_RopeSegments);
        // The second sine is zero at both ends, which pins the rope to anchor and hook, and 1 in
        // the middle. With a frequency of 1, the point at s = 0.5 is pushed sideways by the full
        // amplitude; with 2 it lies on the straight line.
        const float curl = m_RopeCurlAmplitude * std::sin(s * m_RopeCurlFrequency * Pi) * std::sin(s * Pi);
        m_HookRopeRenderer->SetPosition(i, a + s * d + n * curl);
    }
    m_HookRopeRenderer->SetPosition(m_RopeSegments, b);
}

} // namespace tarnwick
