#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns a decoration: steadily, to and fro between two angles, or along a sine. Angles are in degrees.
class DecoRotation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A steady turn at a random speed of up to that much either way. Call it before the component starts.
    void Spin(float mostDegreesPerSecond);
    /// To and fro by `reach` on either side. Call it before the component starts.
    void Swing(float degreesPerSecond, float reach, bool flipDirection);

    /// Starts turning from the object's present angle.
    void CacheSettings();
    /// Restarts the swing from the present angle; `CacheSettings` comes first.
    void InitializeBackAndForth(bool useForwardDirection);
    /// A random one of the allowed frequencies, in radians a second.
    float StartFrequency() const;
    float Frequency() const { return m_Frequency; }
    void SetFrequency(float radiansPerSecond) { m_Frequency = radiansPerSecond; }
    /// A steady turn at the present frequency.
    void SetLinear(bool linear) { m_Linear = linear; }

    void OnCollisionEnter2D(const Collision2D&) override { m_Collided = true; }

private:
    void Start() override;
    void Update() override;
    Ref<Transform> Turned() const { return m_Transform ? m_Transform : GetTransform(); }
    void Restart(bool forward);
    float NextAngle(float seconds);
    void StepEasedSwing();
    void StepEvenSwing(float seconds);

    bool m_manualInit = false;
    /// What it turns, when that is not its own object.
    Ref<Transform> m_Transform;
    bool m_StopOnCollision = false;
    bool m_Linear = false;
    float m_MinFrequency = 5.0f;
    float m_MaxFrequency = 20.0f;
    float m_Amplitude = 40.0f;
    /// Of the swing; 0 for the sine.
    float m_RotationSpeed = 0.0f;
    float m_MinAngle = -30.0f;
    float m_MaxAngle = 30.0f;
    bool m_FlipDirection = false;
    bool m_UseSmoothing = false;

    float m_Time = 0.0f;
    float m_Frequency = 0.0f;
    bool m_Collided = false;
    float m_CurrentAngle = 0.0f;
    bool m_RotatingForward = true;
    float m_BaseRotation = 0.0f;
    float m_DirectionMultiplier = 1.0f;
    float m_AngleVelocity = 0.0f;
    bool m_initialized = false;
};

} // namespace tarnwick
