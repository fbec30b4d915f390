/*
 * Turns stick input into an aim point on a circle around the bird. The stick handler only notes
 * the wanted angle; `Tick` turns the current angle towards it and places the point. Handlers are
 * registered and removed one frame after an aim begins or ends.
 */
#include "abilities/aiming/ControllerReticleAiming.h"

#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ControllerReticleAiming);

void ControllerReticleAiming::Describe(Fields& fields)
{
    fields.Add("AimLerpSensitivityMin", m_aimLerpSensitivityMin);
    fields.Add("AimLerpSensitivityMax", m_aimLerpSensitivityMax);
    fields.Add("TimeToMaxSensitivity", m_timeToMaxSensitivity);
    fields.Add("AimRampDelay", m_aimRampDelay);
    fields.Add("AimDistance", m_aimDistance);
    fields.Add("AimDeadZone", m_aimDeadZone);
    fields.Add("QuantizeMult", m_quantizeMult);
    fields.Add("QuantizeDiv", m_quantizeDiv);
}

float ControllerReticleAiming::AimAngle(Vec2 direction) const
{
    // With the default steps, straight up is 1.5708 radians, which makes 180 steps and so 90
    // degrees; 30.2 degrees becomes 30.
    return static_cast<float>(RoundToInt(std::atan2(direction.y, direction.x) * m_quantizeMult)) * m_quantizeDiv;
}

void ControllerReticleAiming::BeginAiming(Vec2 birdVelocity, Vec2 birdPosition)
{
    const Vec2 heading = Normalized(birdVelocity);
    // A bird without velocity aims to the right, as a zero direction would put the point on the
    // bird itself.
    const Vec2 direction = heading == Vec2() ? Vec2(1.0f, 0.0f) : heading;
    m_stickHeldTime = 0.0f;
    m_targetAngle.reset();
    m_isAiming = true;
    m_currentAngle = AimAngle(direction);
    m_aimTarget = birdPosition + direction * m_aimDistance;
    // The flag is read when the call runs, so an aim that ends within the same frame does not
    // leave the handlers registered.
    RoutineRunner::DoNextFrame(this, [this] { Listen(m_isAiming); });
}

void ControllerReticleAiming::EndAiming()
{
    m_isAiming = false;
    RoutineRunner::DoNextFrame(this, [this] { Listen(m_isAiming); });
}

void ControllerReticleAiming::Listen(bool listen)
{
    const Ref<InputManager> input = InputManager::Find();
    // A call that repeats the current state does nothing, so `OnDestroy` may call this whether or
    // not an aim was running.
    if (std::exchange(m_registered, listen) == listen || !input) {
        return;
    }
    if (listen) {
        input->RegisterJoyStickMovementHandler(this, &ControllerReticleAiming::OnStick);
        input->RegisterJoyStickFireEventHandler(this, &ControllerReticleAiming::OnFire);
    } else {
        input->UnRegisterJoyStickMovementHandler(this, &ControllerReticleAiming::OnStick);
        input->UnRegisterJoyStickFireEventHandler(this, &ControllerReticleAiming::OnFire);
    }
}

void ControllerReticleAiming::OnStick(JoyStickMovementInput stick)
{
    const Vec2 direction{stick.Horizontal, stick.Vertical};
    if (Length(direction) < m_aimDeadZone) {
        // The current angle stays, so the reticle holds its direction while the ramp starts over.
        m_targetAngle.reset();
        m_stickHeldTime = 0.0f;
    } else {
        m_targetAngle = AimAngle(direction);
    }
}

Vec2 ControllerReticleAiming::Tick(Vec2 birdPosition)
{
    if (!m_isAiming) {
        return m_aimTarget;
    }
    if (m_targetAngle) {
        m_stickHeldTime += Time::UnscaledDeltaTime();
        // With the defaults, 0.35 seconds of holding give a ramp of 0.5, squared 0.25, and a share
        // of 0.0325. During the first 0.1 seconds the share stays at 0.01.
        const float ramp = Clamp01((m_stickHeldTime - m_aimRampDelay) / m_timeToMaxSensitivity);
        const float share = Lerp(m_aimLerpSensitivityMin, m_aimLerpSensitivityMax, ramp * ramp);
        // Wanted angles run from -180 to 180 while the current one is kept below 360; `LerpAngle`
        // takes the shorter way round, so 350 to 10 is a turn of 20.
        m_currentAngle = Repeat(LerpAngle(m_currentAngle, *m_targetAngle, share), 360.0f);
    }
    m_aimTarget = birdPosition + Direction(m_currentAngle) * m_aimDistance;
    return m_aimTarget;
}

} // namespace tarnwick
