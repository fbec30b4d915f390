#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Rigidbody2D;

/// On the tank body, the cannons and the king's bubble: locked against ordinary damage, it takes a share of each of
/// the boss's lives, breaks with the tank, and tells the boss of every collision.
class Boss1TankPart final : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BossGotDamage(float damage);
    void TankDestroyed();
    void Relay(const Collision2D& collision);

    Ref<BlockObject> m_blockObj;
};

/// On each wheel: drives its hinge at the boss's speed and tells the boss what it rolls over.
class Boss1Wheel final : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangeSpeed(float speed);
    void Relay(const Collision2D& collision);

    Ref<BlockObject> m_blockObj;
};

/// A trigger at the end of the tank's road: a wheel that enters it turns the tank round.
class Boss1SensorLimit final : public Component {
public:
    Event<> OnSensorTrigger;

private:
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
};

/// Steers a fired bubble from one target in the sky to the next, away from the other bubbles and the tank. A bird
/// pops it.
class Boss1BubbleAi final : public Component {
public:
    static constexpr float BubbleTargetReachedDistance = 20.0f;
    static constexpr float BubbleTargetWeight = 20.0f;
    static constexpr float BubbleEvasionWeight = 500.0f;
    static constexpr float BubbleEvasionRadius = 40.0f;

    /// The push away from the object, which fades to nothing at the evasion radius.
    static Vec2 Evasion(Vec2 from, const Ref<GameObject>& object);

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;
    bool OnCollision(const Collision2D& collision);

    Ref<GameObject> m_target;
    Ref<Rigidbody2D> m_rb;
    Ref<BlockObject> m_blockObj;
};

/// On what a bubble carries: it breaks on the ground, and an asteroid that strikes the tank loses its trail.
class Boss1Spawn final : public Component {
private:
    void Start() override;
    bool OnCollision(const Collision2D& collision);
};

} // namespace tarnwick
