#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

/// Marks a block of the golem's level as one of the golem's points. The golem hides every such block at the start.
class BossGolemWaypoint final : public Component {
public:
    enum class Type { Movement = 0, LeftHand = 1, RightHand = 2, Shoot = 3, Trigger = 4 };

    void Describe(Fields& fields) override;

    Type Kind() const { return m_Type; }
    void SetKind(Type type) { m_Type = type; }

private:
    Type m_Type = Type::Movement;
};

/// One of the golem's floating hands: it glides to its point, then hovers about it, picking a new spot near the point
/// after each pause.
class BossGolemHand final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// The point to hover about; the hand makes straight for it at its initial speed.
    void SetWaypoint(Vec2 point);
    void PickNewTarget();

    Vec2 Waypoint() const { return m_Waypoint; }
    Vec2 Target() const { return m_Target; }
    float MaxSpeed() const { return m_MaxSpeed; }
    float HoverDistance() const { return m_HoverDistance; }

private:
    void OnDisable() override;

    float m_HoverDistance = 2.0f;
    float m_InitialSpeed = 1.0f;
    float m_HoverSpeed = 1.0f;
    /// Seconds of pause at a spot, the least and the most.
    Vec2 m_HoldDuration{1.0f, 2.0f};
    /// The smoothing time of the glide, in seconds.
    float m_MinTravelTime = 1.0f;
    float m_TargetThreshold = 0.1f;

    Vec2 m_Waypoint{0.0f};
    Vec2 m_Target{0.0f};
    Vec2 m_Velocity{0.0f};
    float m_MaxSpeed = 0.0f;
    RoutineHandle m_Delay;
};

/// The golem's level logic. The golem runs its own fight, so this only marks the level.
class BossGolemLevelLogic final : public Component {
public:
    void StopMusic() {}

private:
    void Start() override {}
    void OnDestroy() override {}
};

} // namespace tarnwick
