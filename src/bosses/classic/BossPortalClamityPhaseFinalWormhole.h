#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// A wormhole of the portal boss's last phase. It spins at rest, spins up to five times as fast and pulses while the
/// UFO is about to come through it, and settles again afterwards.
class BossPortalClamityPhaseFinalWormhole final : public Component {
public:
    static constexpr float SpeedMultiplier = 5.0f;
    /// Degrees a second.
    static constexpr float SpinningSpeed = 100.0f;

    void Describe(Fields& fields) override;

    void Initialize();
    /// From the resting spin at 0 to five times that at 1; the size pulses while the value is above 0 and up to 1.
    void LerpWormHoleSpeed(float value);
    void SetOriginalSpeed();

    float CurrentSpinSpeed() const { return m_currentSpinSpeed; }
    float OriginalSpeed() const { return m_originalSpeed; }
    bool IsPulsing() const { return m_isPulsing; }
    Vec3 BaseScale() const { return m_baseScale; }

private:
    void Update() override;

    Ref<GameObject> m_wormhole;
    /// Radians a second of the pulse timer.
    float PulseSpeed = 2.0f;
    /// A share of the base scale.
    float PulseAmount = 0.15f;
    float PulseSharpness = 2.0f;
    float m_currentSpinSpeed = 0.0f;
    float m_originalSpeed = 0.0f;
    Vec3 m_baseScale{1.0f};
    bool m_isPulsing = false;
    float m_pulseTimer = 0.0f;
};

} // namespace tarnwick
