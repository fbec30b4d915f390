#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "world/BlockBehaviour.h"

#include <map>

namespace tarnwick {

class Animator;
class Rigidbody2D;

/// A pickaxe that swings back and forth on its hinge, turning round every second of real time and at every knock.
class PickaxeRotation final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    int Direction() const { return _direction; }

private:
    void Start() override;
    /// True while the hinge still holds it to something that exists.
    bool IsHeld() const;
    void Reverse();

    float rotationSpeed = 50.0f;
    /// Seconds of real time between turns.
    float stepTime = 1.0f;
    bool reactToCollision = true;
    Ref<Rigidbody2D> _theRigidBody;
    double _lastReverse = 0.0;
    int _direction = 1;
};

/// The blue planet's face, which blinks every six to ten seconds.
class PDBluePlanetAnimationController final : public Component {
private:
    void OnEnable() override;
    Routine Blink();

    Ref<Animator> m_animator;
};

/// The brown planet's eyes: shut for a minute, open for a few seconds, and wide after a knock.
class PDBrownPlanetAnimationController final : public Component {
public:
    enum class PlanetState { None = -1, Open = 0, FastBlink = 1, Close = 2, Hit = 3 };
    static constexpr float HitStateMagnitude = 2.0f;

    PlanetState State() const { return m_state; }
    float TimeLeft() const { return m_animationTimer; }
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void OnEnable() override;
    Routine Run();
    void Enter(PlanetState state);

    PlanetState m_state = PlanetState::None;
    Ref<Animator> m_animator;
    float m_animationTimer = 0.0f;
    const std::map<PlanetState, float> StateRestTime{{PlanetState::None, 0.0f}, {PlanetState::Open, 5.0f},
        {PlanetState::FastBlink, 6.0f}, {PlanetState::Close, 60.0f}, {PlanetState::Hit, 5.0f}};
};

/// A pointer that shows where to aim, and shrinks away once the first bird passes through it.
class HelperBlock final : public Component {
public:
    static constexpr float m_shrinkingTime = 0.5f;

    bool Triggered() const { return m_helperTriggered; }
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    void Start() override;

    bool m_helperTriggered = false;
};

} // namespace tarnwick
