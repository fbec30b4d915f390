#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The piglet tumbles along with a keg. A tap drops it; without one it goes off where the piglet lands.
class BoomPigletTNT final : public SpecialtyBase {
public:
    static constexpr std::string_view BoomPigletExplosionSfx = "SFX/Characters/Ovena/EggExplode";

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    void ActivateAfterCollision(GameModelTarnwick& model);

private:
    void CreateTNTObject(GameModelTarnwick& model, bool activateImmediately);

    Ref<GameObject> m_carriedTNT;
    std::string m_projectile;
    /// Per unit of mass. Only y counts; sideways the piglet is pushed by its own speed.
    Vec2 m_impulse{37.0f, 74.0f};
    float m_torque = -1000.0f;
    float m_velocityAfterGrenadeDrop = 25.0f;
    float m_grenadeVelocity = 50.0f;
    float m_superSeedMultiplier = 1.2f;

    bool m_abilityActivated = false;
};

} // namespace tarnwick
