#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
class Rigidbody2D;

/// A kinematic bat that follows the ball pig up and down and sends whatever hits it off at a fixed speed.
class PongPaddle final : public BlockBehaviour {
public:
    /// Beyond this sideways the paddle does not follow.
    static constexpr float FollowRange = 50.0f;
    /// A gap this small or smaller is close enough.
    static constexpr float DeadZone = 2.0f;

    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// The outgoing velocity of a body that hits the paddle moving at `velocity`.
    Vec2 Rebound(Vec2 velocity) const;
    /// How far the paddle moves in one step towards a target `gap` above or below it.
    static float StepLength(float gap, float dt);

private:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    float MultiplierX = 70.0f;
    float MultiplierY = 60.0f;
    std::string m_TargetTag = "Pig";
    Ref<Rigidbody2D> m_Body;
    Ref<BlockObject> m_PongPig;
    bool m_TriggerFind = true;
};

/// The ball of a bat-and-ball level: a pig launched sideways at the start, squashing as it bounces, killed by any bird.
class PongPig final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    float Velocity = 40.0f;
    Ref<BlockObject> m_Block;
    float BounceLimit = 4.0f;
    float BounceThreshold = 0.01f;
    float m_BounceTimer = 0.0f;
    float m_BounceAmplitude = 0.0f;
    float m_MaxBounceAmplitude = 0.0f;
    float m_BounceAmplitudeMultiplier = 1.0f;
    float m_BounceFrequencyMultiplier = 4.0f;
};

/// A brick that a bird bounces off at a fixed speed, breaking it.
class BreakoutBlock final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The velocity of a bird that meets the brick at `velocity` across a surface of that normal.
    Vec2 Bounce(Vec2 velocity, Vec2 normal) const;

private:
    void OnCollisionEnter2D(const Collision2D& collision) override;

    float FixedVelocity = 40.0f;
};

} // namespace tarnwick
