/*
 * Hangs the bird in the air for a moment and then forces it straight down until its time after the
 * first contact runs out. The aim ends by a release, by a contact or when SlowMotion runs out,
 * each through StartDrilling. OnCollisionEnter2D just sets m_collidedDuringState: BeginAim and
 * Drill clear it, OnPhysicsStep ends the aim on it, and Drill slows the dive and starts its
 * countdown on it. OnPhysicsStep also finds the aim point that LateUpdate draws.
 */
#include "abilities/drills/TornadoDive.h"

#include "abilities/explosives/ExplosiveProjectiles.h"
#include "abilities/explosives/ExplosiveSpawner.h"
#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/blocks/DamageFactor.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

const Vec2 Down{0.0f, -1.0f};

} // namespace

REGISTER_COMPONENT(TornadoDive);

void TornadoDive::Describe(Fields& fields)
{
    DrillBase::Describe(fields);
    fields.Add("_collisionDisableDelay", m_collisionDisableDelay);
    fields.Add("_slowMotionTime", m_slowMotionTime);
    fields.Add("_increaseAccelerationTime", m_increaseAccelerationTime);
    fields.Add("_acceleratedSlowMotion", m_acceleratedSlowMotion);
    fields.Add("_drillVelocity", m_drillVelocity);
    fields.Add("_drillStartDelay", m_drillStartDelay);
    fields.Add("_drillTime", m_drillTime);
    fields.Add("_downDrillForceMultplierAfterCollision", m_speedShareAfterCollision);
    fields.Add("_damageMultiplier", m_damageMultiplier);
    fields.Add("iceExplosiveThrowInterval", m_iceThrows.interval);
    fields.Add("iceExplosiveLaunchSpeed", m_iceThrows.launchSpeed);
    fields.Add("iceExplosiveSideAngle", m_iceThrows.sideAngle);
    fields.Add("iceExplosivesToThrow", m_iceThrows.count);
    fields.Add("fireExplosiveThrowInterval", m_fireThrows.interval);
    fields.Add("fireExplosiveLaunchSpeed", m_fireThrows.launchSpeed);
    fields.Add("fireExplosiveSideAngle", m_fireThrows.sideAngle);
    fields.Add("fireExplosivesToThrow", m_fireThrows.count);
    fields.Add("purpleExplosiveThrowInterval", m_purpleThrows.interval);
    fields.Add("purpleExplosiveLaunchSpeed", m_purpleThrows.launchSpeed);
    fields.Add("purpleExplosiveSideAngle", m_purpleThrows.sideAngle);
    fields.Add("purpleExplosivesToThrow", m_purpleThrows.count);
}

void TornadoDive::BeginAim()
{
    // This ability can start after a collision, and a flag left over from one would end the aim at
    // the first physics step.
    m_collidedDuringState = false;
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteAction);
}

Routine TornadoDive::SlowMotion()
{
    co_await NextFrame();
    // Pauses do not count, and unscaled time keeps the slowed game from stretching the countdown.
    // With 6 s in all and a limit of 3 s, the game runs at 0.25 for the first three seconds and at
    // 0.5 for the rest; then the drill starts without a release.
    for (float remaining = m_slowMotionTime; remaining > 0.0f;) {
        if (!GameController::IsGamePaused()) {
            remaining -= Time::UnscaledDeltaTime();
            SetTimeScale(remaining > m_increaseAccelerationTime ? m_startSlowMotion : m_acceleratedSlowMotion);
        }
        co_await NextFrame();
    }
    StartDrilling();
}

void TornadoDive::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    DrillBase::OnPhysicsStep(step, model);
    Bird& bird = *GetComponent<Bird>();
    // The bird must not be removed in the middle of an aim or a dive; FinishDrilling gives it a
    // timer again.
    if (IsAbilityActive()) {
        bird.SetBirdRemoveTimer(std::nullopt);
    }
    if (CurrentState() == State::Idle && bird.TimeSinceCollision() > m_collisionDisableDelay) {
        SetSpecialtyAvailable(false);
    } else if (CurrentState() == State::Aiming) {
        m_lineHitPoint = Project(Down, 0.0f);
        if (m_collidedDuringState) {
            StartDrilling();
        }
    }
}

void TornadoDive::LateUpdate()
{
    if (CurrentState() == State::Aiming) {
        const Vec2 from = m_bird->GetBirdAnimator()->GetSpriteRenderer()->GetTransform()->Position2D();
        DrawLine(from, m_lineHitPoint.value_or(from + Down * m_rayDistance));
    }
}

Routine TornadoDive::Drill()
{
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Tazzle/Ability", GetGameObject());
    // The contact that ended the aim must not count for the dive, or the dive would start at the
    // reduced speed with its countdown running.
    m_collidedDuringState = false;
    for (float hang = m_drillStartDelay; hang > 0.0f;) {
        m_bird->GetRigidbody2D()->SetLinearVelocity({});
        hang -= RealTickSeconds();
        co_await FixedTick();
    }
    BeginDive();
    // Time is taken off only after a contact, so a dive through free air has no limit. The
    // velocity is set anew each tick: 25 at first, then 25 * 0.1 = 2.5 for the 2 s that remain.
    for (float remaining = m_drillTime; remaining > 0.0f;) {
        const float speed = m_drillVelocity * (m_collidedDuringState ? m_speedShareAfterCollision : 1.0f);
        m_bird->GetRigidbody2D()->SetLinearVelocity(Down * speed);
        remaining -= m_collidedDuringState ? RealTickSeconds() : 0.0f;
        AdvanceThrows(RealTickSeconds());
        co_await FixedTick();
    }
    FinishDrilling();
}

void TornadoDive::BeginDive()
{
    // A copy, since all birds of a kind share the template's table.
    const auto factor = std::make_shared<DamageFactor>(*m_bird->GetDamageFactor());
    factor->Multipliers.defaultValue *= m_damageMultiplier;
    for (auto& [material, multiplier] : factor->Multipliers.entries) {
        multiplier *= m_damageMultiplier;
    }
    m_bird->SetDamageFactor(factor);

    m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::TazzleSpecial);
    m_bird->SetAutoOrient(false);
    m_bird->SetBirdRotation(0.0f);
    m_bird->GetRigidbody2D()->SetFreezeRotation(true);
    // Comes last, so the drill does no damage while the bird hangs or before its damage table is
    // in place.
    SetDrillOut(true);
}

void TornadoDive::RestoreBird()
{
    m_bird->GetBirdAnimator()->StopTazzleSpecial();
    m_bird->GetRigidbody2D()->SetFreezeRotation(false);
}

bool TornadoDive::Spares(const BlockObject& block) const
{
    return static_cast<bool>(block.GetComponent<ExplosiveProjectile>());
}

const TornadoDive::Throws& TornadoDive::ChargedThrows() const
{
    if (m_drillChargedElement == BeamChargeElement::Gravity) {
        return m_purpleThrows;
    }
    // Ice is also the answer for no element, so AdvanceThrows tests for None before it acts on the
    // result.
    return m_drillChargedElement == BeamChargeElement::Fire ? m_fireThrows : m_iceThrows;
}

void TornadoDive::AdvanceThrows(float seconds)
{
    const Throws& throws = ChargedThrows();
    if (m_drillChargedElement == BeamChargeElement::None || m_explosivesThrown >= throws.count || !m_model) {
        return;
    }
    m_explosiveTimer += seconds;
    if (m_explosiveTimer < throws.interval) {
        return;
    }
    // The remainder is carried over: with an interval of 0.5 and ticks of 0.08 s the seventh tick
    // reaches 0.56, a ball goes out and 0.06 is left.
    m_explosiveTimer -= throws.interval;
    ThrowBall(throws);
    if (++m_explosivesThrown == throws.count) {
        StopBeamCharge();
    }
}

void TornadoDive::ThrowBall(const Throws& throws) const
{
    // Read before AdvanceThrows raises the count, so of four balls the first and third go right,
    // the second and fourth left.
    const bool toTheRight = m_explosivesThrown % 2 == 0;
    const ExplosiveSpawner::Fan fan{.point = m_bird->GetPosition(),
        .direction = Rotated(Down, toTheRight ? throws.sideAngle : -throws.sideAngle),
        .launchSpeed = throws.launchSpeed,
        .ignoreCollider = m_bird->GetCollider2D()};
    if (m_drillChargedElement == BeamChargeElement::Gravity) {
        ExplosiveSpawner::SpawnPurpleBurst(*m_model, fan, m_gravityBurst);
    } else if (m_drillChargedElement == BeamChargeElement::Fire) {
        ExplosiveSpawner::SpawnFireBurst(*m_model, fan);
    } else {
        ExplosiveSpawner::SpawnIceBurst(*m_model, fan);
    }
}

} // namespace tarnwick
