#pragma once

#include "platform/core/Ref.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class Rigidbody2D;

/// The bonus mushroom: once activated it rises out of its box, then walks and turns round at whatever stands in its
/// way.
class MushroomMovement final : public BlockBehaviour {
public:
    /// Seconds after a turn during which further obstacles are ignored.
    static constexpr float TurnPause = 0.5f;

    void Describe(Fields& fields) override;

    /// Starts the rise from where the mushroom is now.
    void Activate();
    bool IsActivated() const { return m_Timer >= 0.0f; }
    float Direction() const { return m_Direction; }

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    float UpVelocity = 8.0f;
    /// Below this speed the walk is pushed again.
    float VelocityThreshold = 18.0f;
    float MoveVelocity = 20.0f;
    /// Seconds of rising.
    float AppearTime = 0.85f;
    Ref<Rigidbody2D> m_Body;
    Vec2 m_MushroomPos;
    float m_Direction = 1.0f;
    /// Below 0 until activated.
    float m_Timer = -1.0f;
    /// The timer's value at the last turn.
    float m_LastCollision = 0.0f;
};

} // namespace tarnwick
