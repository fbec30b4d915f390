#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The bird loops three quarters of the way round a point above it, and comes out straight down, faster than before.
class Backflip final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// A looping bird has no velocity. This ends the loop and gives it one to hit with.
    void PrepareToHandleCollision();

private:
    void Loop(float step);
    void SetLooping(bool looping);

    float m_flipRadius = 8.0f;
    float m_backflipTime = 0.5f;
    float m_speedAdjust = 1.5f;
    /// Shown where the loop begins.
    Ref<GameObject> m_defaultEffect;

    Ref<Bird> m_bird;
    Vec2 m_pivot;
    Vec2 m_prevPosition;
    float m_activationSpeed = 0.0f;
    float m_backflipTimer = 0.0f;
    bool m_isLooping = false;
};

} // namespace tarnwick
