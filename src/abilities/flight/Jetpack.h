#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// A second of erratic rocket flight. The piglet explodes, through the `Dorrow` beside this component, when it hits
/// something before the fuel is spent.
class Jetpack final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// Only the first call counts.
    void ApplyExplosion(GameModelTarnwick& model);
    /// In degrees off the present course; 0 past the end of the list.
    float GetThrustingAngle(std::size_t index) const;
    bool IsBoostActive() const { return m_triggerActivated && !m_jetpackUsed; }
    /// Multiplies every later kick.
    void BoostSpeed(float multiplier) { m_speedBoostMultiplier *= multiplier; }

private:
    void Crash(GameModelTarnwick& model);
    void Fly(float step, Bird& bird);
    void Kick(Bird& bird);
    void ShowFlame(bool shown) const;

    float m_totalFlightDuration = 1.0f;
    float m_speedAdjust = 0.8f;
    float m_thrustInterval = 0.25f;
    /// Degrees a second.
    float m_rotationSpeed = 180.0f;
    std::vector<float> m_thrustingAngles{30.0f, -20.0f, 30.0f, 10.0f};
    Ref<GameObject> m_jetpackEffect;
    Ref<GameObject> m_explosionEffect;

    bool m_triggerActivated = false;
    bool m_jetpackUsed = false;
    bool m_bombActivated = false;
    float m_currentFlightDuration = 0.0f;
    float m_currentThrustTimerDuration = 0.0f;
    std::size_t m_thrustCount = 0;
    float m_speedBoostMultiplier = 1.0f;
    float m_targetRotation = 0.0f;
};

} // namespace tarnwick
