#pragma once

#include "model/clock/Ticks.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class GameModelTarnwick;
class Rigidbody2D;
class SpriteRenderer;

/// Draws a flying body between its last two physics positions, so that it moves smoothly at any frame rate.
class SpriteInterpolator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(GameModelTarnwick& model);
    void OnPhysicsStep(GameModelTarnwick& model, float step);
    /// For after a jump: the sprite sits on the body until the next step.
    void ResetPositionHistory();
    /// The effect follows the drawn sprite from now on.
    void SetParticleEffect(Ref<Transform> effect);

private:
    void OnEnable() override;
    void LateUpdate() override;

    Ref<Rigidbody2D> m_Body;
    Ref<SpriteRenderer> m_Renderer;
    Ref<Transform> m_ParticleEffect;
    Ref<GameModelTarnwick> m_Model;
    Vec2 m_previousPosition;
    Vec2 m_latestPosition;
    /// The model time of the latest position.
    Ticks m_latestTime{};
};

} // namespace tarnwick
