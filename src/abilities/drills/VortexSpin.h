#pragma once

#include "abilities/drills/DrillBase.h"
#include "abilities/explosives/Blast.h"

namespace tarnwick {

/// The drill that circles, weightless, for as long as the player holds on, and then goes the way it points. Charged,
/// it releases one burst of its element at its first contact.
class VortexSpin final : public DrillBase {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    void OnCollisionEnter2D(const Collision2D& collision) override;

    /// Stops the drill's countdown and changes nothing else.
    void StopDrilling() { m_drillRoutine.Stop(); }

private:
    void OnDisable() override;
    void BeginAim() override;
    Routine SlowMotion() override;
    Routine Drill() override;
    void RestoreBird() override;
    bool TakesCharge() const override { return CurrentState() != State::Finished && !m_chargeExplosionTriggered; }

    void Aim(float step);
    void ReleaseCharge(Vec2 point);

    // In seconds of real time.
    float m_aimDurationStableTime = 0.2f;
    float m_aimDurationSpeedUp = 3.0f;
    /// A shorter press does not circle.
    float m_holdThresholdDuration = 0.15f;

    /// Radians a second, clockwise.
    float m_turnSpeed = -1.2f;
    float m_arcRadius = 7.0f;
    /// Added to the speed each step.
    float m_boostForce = 0.4f;
    float m_boostForceDuration = 2.0f;
    float m_spinningColliderRadius = 3.2f;
    /// The drilling time from the first contact: after a release, and when a contact ended the aim.
    float m_durationAfterCollisionAimed = 4.0f;
    float m_durationAfterCollisionWhenAbilityActivated = 2.0f;
    std::string m_abilityAimSound;
    std::string m_abilityActiveSound;
    float m_iceFreezeRadius = 9.0f;
    Blast m_fireBlast{.radius = 15.0f, .force = 40000.0f, .damageRadius = 5.0f, .damage = 300.0f};

    Vec2 m_aimDir;
    float m_originalColliderRadius = 0.0f;
    float m_holdStartUnscaledTime = 0.0f;
    float m_boostTimer = 0.0f;
    bool m_collidedDuringSpin = false;
    bool m_chargeExplosionTriggered = false;
};

} // namespace tarnwick
