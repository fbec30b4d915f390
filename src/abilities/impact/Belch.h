#pragma once

#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The piglet spins as it flies and blows away the blocks round it: on a tap, or a while after it has landed.
class Belch final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    void Blow(BlockObject& block) const;

    float m_belchRadius = 14.0f;
    /// The impulse next to the piglet.
    float m_belchForce = 700.0f;
    /// Degrees to each side of where it faces.
    float m_belchAngle = 180.0f;
    float m_belchTimer = 2.0f;
    Ref<GameObject> m_particleEffect;

    CollisionTrigger m_trigger;
};

} // namespace tarnwick
