#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

struct JoyStickMovementInput;

/// The reticle with which a stick aims an ability: a point that circles the bird and follows the stick, slowly at
/// first, for fine corrections. It sits beside the ability, which calls `Tick` every frame of its aim.
class ControllerReticleAiming final : public Component {
public:
    Event<> FirePressed;

    void Describe(Fields& fields) override;

    /// Starts in the direction of flight. The controller is heard from the next frame, so not the press that began it.
    void BeginAiming(Vec2 birdVelocity, Vec2 birdPosition);
    /// Returns the aim point.
    Vec2 Tick(Vec2 birdPosition);
    void EndAiming();
    /// In degrees, snapped to the reticle's steps.
    float AimAngle(Vec2 direction) const;

    Vec2 AimTarget() const { return m_aimTarget; }
    void SetAimTarget(Vec2 target) { m_aimTarget = target; }
    bool IsAiming() const { return m_isAiming; }
    void SetIsAiming(bool aiming) { m_isAiming = aiming; }

private:
    void OnDestroy() override { Listen(false); }
    void Listen(bool listen);
    void OnStick(JoyStickMovementInput stick);
    void OnFire() { FirePressed.Raise(); }

    /// The share of the remaining turn that the reticle makes in a frame.
    float m_aimLerpSensitivityMin = 0.01f;
    float m_aimLerpSensitivityMax = 0.1f;
    float m_timeToMaxSensitivity = 0.5f;
    float m_aimRampDelay = 0.1f;
    float m_aimDistance = 18.0f;
    float m_aimDeadZone = 0.01f;
    /// Steps in a radian, and degrees in a step.
    float m_quantizeMult = 114.59156f;
    float m_quantizeDiv = 0.5f;

    Vec2 m_aimTarget;
    bool m_isAiming = false;
    float m_currentAngle = 0.0f;
    /// None while the stick rests.
    std::optional<float> m_targetAngle;
    float m_stickHeldTime = 0.0f;
    bool m_registered = false;
};

} // namespace tarnwick
