#pragma once

#include "abilities/explosives/Blast.h"
#include "abilities/explosives/Explosive.h"

namespace tarnwick {

/// Turns the blocks round it into their burning variants and blasts them.
class FireBomb final : public Explosive {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;

private:
    static void Ignite(BlockObject& block);

    Blast m_blast{.radius = 7.0f, .force = 40000.0f, .damageRadius = 7.0f, .damage = 1.0f, .spinObjects = true};
    Ref<GameObject> m_particleEffect;
};

} // namespace tarnwick
