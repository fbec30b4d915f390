#pragma once

#include "abilities/explosives/Explosive.h"

namespace tarnwick {

/// Turns the blocks round it into their ghost variants, without a push or damage.
class GhostBomb final : public Explosive {
public:
    static void TurnIntoGhost(BlockObject& block);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    /// Its step only readies it.
    bool RestsWithBlock() const override { return m_initialized; }

private:
    float m_explosionRadius = 10.0f;
    Ref<GameObject> m_particleEffect;
};

} // namespace tarnwick
