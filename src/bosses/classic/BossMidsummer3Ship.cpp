/*
 * Steers, tilts and shoves a boat through its rigid body. Initialize must come first: until it
 * finds the block, the physics step, hits and steering all return early. MoveTowardsTarget sets
 * the speed along x, and the next physics step reads it to choose the tilt, or zeroes it while the
 * boat is stationary.
 */
#include "bosses/classic/BossMidsummer3Ship.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

#include <limits>
#include <numbers>

namespace tarnwick {

REGISTER_COMPONENT(BossMidsummer3Ship);

void BossMidsummer3Ship::Initialize()
{
    m_blockObj = GetComponent<BlockObject>();
    GetTransform()->SetLocalEulerAngles(Vec3(0.0f));
    m_currentShipSpeed = BossShipSpeed;
    m_shipStationary = false;
}

float BossMidsummer3Ship::TargetTilt(float horizontalSpeed, float time) const
{
    if (!m_shipStationary && std::abs(horizontalSpeed) > MovingSpeed) {
        return horizontalSpeed >= 0.0f ? ShipMovingRotateAmplitude : -ShipMovingRotateAmplitude;
    }
    // At 0.12 cycles a second one full rock takes about 8.3 seconds.
    return std::sin(time * ShipRotatingWaveSpeed * 2.0f * std::numbers::pi_v<float>) * ShipRotatingWaveAmplitude;
}

float BossMidsummer3Ship::NextTilt(float tilt, float target, float dt)
{
    // The share is clamped to 1 so that a long step cannot overshoot. From 0 toward 2.5 degrees
    // with dt 0.02, the share is 0.022 and the tilt grows by 0.055.
    const float blended = tilt + std::clamp(dt * ShipStabilizingSmoothSpeed, 0.0f, 1.0f) * DeltaAngle(tilt, target);
    const float step = std::clamp(DeltaAngle(tilt, blended), -ShipStabilizingMaxDelta, ShipStabilizingMaxDelta);
    return std::clamp(tilt + step, ShipMinRotate, ShipMaxRotate);
}

void BossMidsummer3Ship::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    const Ref<Rigidbody2D> body = m_blockObj ? m_blockObj->Body() : nullptr;
    if (!body) {
        return;
    }
    const float tilt = body->Rotation();
    const float target = TargetTilt(body->LinearVelocity().x, Time::Now());
    if (m_shipStationary) {
        body->SetLinearVelocity(Vec2(0.0f));
    }
    body->SetRotation(NextTilt(tilt, target, dt));
}

void BossMidsummer3Ship::BossShipCollision(const Collision2D& collision)
{
    const Ref<Rigidbody2D> body = m_blockObj ? m_blockObj->Body() : nullptr;
    if (!body) {
        return;
    }
    // A hit without a rigid body counts as mass 1, so it needs a speed of 250 to pass the momentum
    // test.
    const float mass = collision.rigidbody ? collision.rigidbody->Mass() : 1.0f;
    const Vec2 velocity = collision.relativeVelocity;
    const float speed = Length(velocity);
    if (speed < PushLeastSpeed || mass * speed < PushLeastMomentum) {
        return;
    }
    Vec2 push = PushScale * mass * velocity;
    // A momentum of 250 gives 375, cut here to 40. Each contact point then gets the full push, so
    // two contacts add up to 80.
    if (Length(push) > PushMost) {
        push = Normalized(push) * PushMost;
    }
    for (const ContactPoint2D& contact : collision.contacts) {
        body->AddForceAtPosition(push, contact.point, ForceMode2D::Impulse);
    }
}

void BossMidsummer3Ship::MoveTowardsTarget(Vec2 target)
{
    const Ref<Rigidbody2D> body = m_blockObj ? m_blockObj->Body() : nullptr;
    if (!body) {
        return;
    }
    const Vec2 velocity = body->LinearVelocity();
    const float wanted = target.x * m_currentShipSpeed;
    // m_bossVelocityRef carries the smoothing's state from call to call, so it must not be reset
    // between them.
    const float x = SmoothDamp(velocity.x, wanted, m_bossVelocityRef.x, SpeedSmoothTime,
        std::numeric_limits<float>::infinity(), Time::DeltaTime());
    body->SetLinearVelocity(Vec2(x, velocity.y));
}

void BossMidsummer3Ship::BossShipDefeated()
{
    // Every call halves the speed again, 5 to 2.5 to 1.25, until Initialize restores it.
    m_currentShipSpeed *= 0.5f;
}

} // namespace tarnwick
