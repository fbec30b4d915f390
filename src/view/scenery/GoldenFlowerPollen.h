#pragma once

#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;

/// A grain that turns the loose blocks it touches to gold.
class GoldenFlowerPollen final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

    float GoldDefence = 10.0f;
    float GoldDensity = 2.5f;
    Asset<PhysicsMaterial2D> GoldPhysicsMaterial;
    MaterialRef GoldMaterial;
    /// Shown as a block turns, and when it is hit afterwards.
    Ref<GameObject> AppliedParticleEffect;
    Ref<GameObject> BlockNewParticleEffect;

private:
    void Gild(BlockObject& block) const;
    void ShowGold(BlockObject& block) const;
};

} // namespace tarnwick
