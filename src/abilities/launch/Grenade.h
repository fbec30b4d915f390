#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The bird drops an explosive egg and is flung up and away.
class Grenade final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

private:
    void CreateGrenadeObject(GameModelTarnwick& model, Bird& bird) const;

    std::string m_projectile;
    /// Per unit of mass.
    Vec2 m_impulse{37.0f, 74.0f};
    float m_torque = -1950.0f;
    float m_velocityAfter = 60.0f;
    Vec2 m_grenadeVelocity{0.0f, -50.0f};
};

} // namespace tarnwick
