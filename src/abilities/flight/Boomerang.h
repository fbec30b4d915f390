#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class ConstantForce2D;

/// The bird floats and turns slowly until the tap; then it spins fast and swings back the way it came.
class Boomerang final : public SpecialtyBase {
public:
    static constexpr float DefaultVerticalForce = 3.0f;

    /// The upward acceleration on which the bird floats; 0 for a bird without this ability.
    static float VerticalForceOf(const Bird& bird);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// Call it again when the bird's cached mass has changed.
    void CalculateConstantForce();
    /// Advances the ability's own, slower clock. True when a tick of it is due.
    bool ShouldStep(float dt);
    float StepSize() const { return 1.0f / m_updateRate; }
    bool IsActive() const { return m_boomerangActive; }
    /// Makes a clone count as tapped, and leaves its motion alone.
    void ReActivate();

private:
    void Initialize(GameModelTarnwick& model) override;
    void SpinUp(float acceleration, float topSpeed);
    void WhirrOncePerTurn();
    void TurnBack();
    /// In radians, 0..2 pi.
    float Rotation() const;

    float m_updateRate = 30.0f;
    float m_verticalForce = DefaultVerticalForce;
    /// Units a second that the bird's speed across gains each second while it turns back.
    float m_curveSpeed = 100.0f;
    /// The speed across that the turn ends at, as a share of that at the tap.
    float m_xVelocityMultiplier = -1.5f;
    // Spins are in radians a second.
    float m_slowRotate = 15.0f;
    float m_slowRotateMax = 6.28f;
    float m_fastRotate = 20.0f;
    float m_fastRotateMax = 20.0f;
    /// Shown where the bird turns back.
    Ref<GameObject> m_defaultEffect;

    Ref<Bird> m_bird;
    Ref<ConstantForce2D> m_constantForce;
    float m_forceTimer = 0.0f;
    bool m_boomerangActive = false;
    float m_angularVelocity = 0.0f;
    std::optional<float> m_prevAngle;
    std::optional<float> m_targetXVel;
};

} // namespace tarnwick
