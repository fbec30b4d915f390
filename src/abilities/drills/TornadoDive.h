#pragma once

#include "abilities/drills/DrillBase.h"

namespace tarnwick {

/// The drill that dives straight down. Charged, it throws balls of its element to both sides on the way.
class TornadoDive final : public DrillBase {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return true; }
    /// The charge lasts until its last ball is thrown.
    void DiscardBeamCharge() override {}
    void OnCollisionEnter2D(const Collision2D&) override { m_collidedDuringState = true; }

    float DamageMultiplier() const { return m_damageMultiplier; }

private:
    struct Throws {
        float interval = 0.5f;
        float launchSpeed = 25.0f;
        /// Degrees from straight down.
        float sideAngle = 10.0f;
        int count = 4;
    };

    void LateUpdate() override;
    void BeginAim() override;
    Routine SlowMotion() override;
    Routine Drill() override;
    void RestoreBird() override;
    bool Spares(const BlockObject& block) const override;

    void BeginDive();
    const Throws& ChargedThrows() const;
    void AdvanceThrows(float seconds);
    void ThrowBall(const Throws& throws) const;

    /// An unused ability lapses this long after the bird's latest collision.
    float m_collisionDisableDelay = 1.0f;
    // In seconds of real time.
    float m_slowMotionTime = 6.0f;
    float m_increaseAccelerationTime = 3.0f;
    float m_drillStartDelay = 0.1f;
    /// Counted from the dive's first contact.
    float m_drillTime = 2.0f;

    float m_acceleratedSlowMotion = 0.5f;
    float m_drillVelocity = 25.0f;
    float m_speedShareAfterCollision = 0.1f;
    float m_damageMultiplier = 1.0f;
    Throws m_iceThrows;
    Throws m_fireThrows{.sideAngle = 90.0f};
    Throws m_purpleThrows;

    std::optional<Vec2> m_lineHitPoint;
    bool m_collidedDuringState = false;
    int m_explosivesThrown = 0;
    float m_explosiveTimer = 0.0f;
};

} // namespace tarnwick
