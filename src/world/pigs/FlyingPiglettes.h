#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;

/// A pig that floats on a propeller. A dash knocks it into a spin and a fall, shielded for a while and dead a few
/// seconds later; ordinary damage that kills it only lets it drop.
class RoskHeliPig final : public BlockBehaviour {
public:
    static constexpr std::string_view BlockId = "RoskHeliPiglette";

    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// `direction` is the dash's, once its kick has reached the pig.
    void OnHitByRoskDash(Vec2 direction);
    void OnDamaged(float damage);
    bool IsSpinning() const { return m_activated; }

private:
    void Start() override;

    /// Degrees a second.
    float m_spinAngularVelocity = 2292.0f;
    float m_pushForceMultiplier = 0.025f;
    /// Seconds after the hit.
    float m_invulnerableDuration = 2.0f;
    float m_killDelay = 5.0f;
    Ref<BlockObject> m_block;
    bool m_activated = false;
    float m_spinTimer = 0.0f;
    Vec2 m_pushForce;
};

/// A pig that floats on a jetpack with a glass dome. When its strength runs out it tumbles down for a moment in broken
/// glass, and then dies, with a blast if it carries one.
class RoskJetpackPig final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    void OnDamaged(float damage);
    bool IsDying() const { return m_isDying; }

private:
    void Start() override;
    void StartFall();

    Ref<GameObject> m_glassParticle;
    /// Seconds.
    float m_deathDuration = 1.5f;
    float m_deathGravityScale = 5.0f;
    float m_deathLinearDamping = 0.5f;
    float m_tumbleVelocityX = 1.5f;
    float m_tumbleVelocityY = -3.0f;
    /// Degrees a second.
    float m_tumbleAngularVelocity = 1146.0f;
    Ref<BlockObject> m_block;
    bool m_isDying = false;
    bool m_deathStarted = false;
    float m_deathTimer = 0.0f;
};

} // namespace tarnwick
