#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/gravity/GravityVortexEffect.h"

namespace tarnwick {

/// The ability of a short-lived block: it makes the blocks in its trigger circle weightless and draws them in. When
/// its time is up it drops them and destroys its own block.
class GravityVortex final : public SpecialtyBase {
public:
    static constexpr float ForceMultiplier = 10.0f;

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    void Clear() override;

    /// Forgets the block without touching it.
    void NotifyBlockDestroyed(Ref<BlockObject> block) { std::erase(m_affectedBlocks, block); }
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    void Initialize(GameModelTarnwick& model) override;
    void LetGo(Ref<BlockObject> block);
    void Pull(BlockObject& block);

    float m_effectRadius = 1.0f;
    /// In this core nothing is pulled.
    float m_effectInnerRadius = 0.25f;
    float m_effectDuration = 5.0f;
    float m_effectForce = 1.0f;
    float m_effectMaxForce = 3.0f;
    GravityVortexEffect::Damping m_innerDamping{0.0f, 0.1f};
    GravityVortexEffect::Damping m_outerDamping{0.1f, 0.1f};

    Ref<GameModelTarnwick> m_model;
    std::vector<Ref<BlockObject>> m_affectedBlocks;
    bool m_activated = false;
    float m_effectTimer = 0.0f;
};

} // namespace tarnwick
