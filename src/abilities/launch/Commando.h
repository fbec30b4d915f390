#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The hog drops a smaller one, which explodes where it lands, and is flung up and away.
class Commando final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    Ref<Bird> CreateCommandoCharacter(GameModelTarnwick& model, Ref<Bird> parent) const;

    /// Per unit of mass.
    Vec2 m_impulse{37.0f, 74.0f};
    float m_velocityAfter = 60.0f;
    float m_parentTorque = -1950.0f;
    float m_commandoTorque = 2000.0f;
    Vec2 m_commandoVelocity{0.0f, -30.0f};
};

} // namespace tarnwick
