#pragma once

#include "platform/core/Ref.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class Rigidbody2D;

/// Bobs a body up and down on a sine wave. Only the change of the offset is applied each step, so whatever else moves
/// the body (gravity, a push) adds to the bobbing.
class Hover final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnDelete(GameModelTarnwick& model) override;

    Ref<Rigidbody2D> Body() const { return m_body; }
    void SetBody(Ref<Rigidbody2D> body) { m_body = body; }
    /// Cycles per second.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Amplitude in units.
    float Range() const { return m_range; }
    void SetRange(float range) { m_range = range; }

private:
    Ref<Rigidbody2D> m_body;
    float m_speed = 0.5f;
    float m_range = 0.5f;
    float m_time = 0.0f;
    float m_previousOffset = 0.0f;
};

} // namespace tarnwick
