#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The moving base of the boat boss. It keeps the boat's tilt, leaning into its travel and rocking gently while it
/// stands, lets hard hits push it, and steers its speed along x toward the direction that the boss gives.
class BossMidsummer3Ship final : public BlockBehaviour {
public:
    /// Tilts in degrees.
    static constexpr float ShipMaxRotate = 10.0f;
    static constexpr float ShipMinRotate = -10.0f;
    /// Share of the way to the wanted tilt per second of step time.
    static constexpr float ShipStabilizingSmoothSpeed = 1.1f;
    /// The most the tilt changes in one physics step.
    static constexpr float ShipStabilizingMaxDelta = 1.0f;
    static constexpr float ShipRotatingWaveAmplitude = 3.2f;
    /// Rocking cycles a second.
    static constexpr float ShipRotatingWaveSpeed = 0.12f;
    static constexpr float ShipMovingRotateAmplitude = 2.5f;
    /// Units a second.
    static constexpr float BossShipSpeed = 5.0f;
    /// Faster than this along x, in units a second, the boat counts as moving.
    static constexpr float MovingSpeed = 0.15f;
    /// What a hit needs to push the boat: a relative speed and that speed times the other body's mass.
    static constexpr float PushLeastSpeed = 30.0f;
    static constexpr float PushLeastMomentum = 250.0f;
    static constexpr float PushScale = 1.5f;
    static constexpr float PushMost = 40.0f;
    /// Seconds.
    static constexpr float SpeedSmoothTime = 0.5f;

    void Initialize();
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    /// Pushes the boat at each contact point of a hard enough hit.
    void BossShipCollision(const Collision2D& collision);
    /// Smooths the speed along x toward direction x times the ship's speed; the speed along y stays.
    void MoveTowardsTarget(Vec2 target);
    /// The beaten boat limps on at half speed.
    void BossShipDefeated();
    void BossShipStationaryStatus(bool value) { m_shipStationary = value; }

    bool ShipStationary() const { return m_shipStationary; }
    float CurrentShipSpeed() const { return m_currentShipSpeed; }
    /// The tilt wanted for the boat's state at that game time, in degrees.
    float TargetTilt(float horizontalSpeed, float time) const;
    /// One step from the tilt toward the wanted one, limited and clamped.
    static float NextTilt(float tilt, float target, float dt);

private:
    float m_currentShipSpeed = BossShipSpeed;
    bool m_shipStationary = true;
    Vec2 m_bossVelocityRef{0.0f};
    Ref<BlockObject> m_blockObj;
};

} // namespace tarnwick
