#pragma once

#include "vudid/powerups/PowerupBase.h"

namespace tarnwick {

class AimScope;
class ISlingshot;

/// Makes the slingshot shoot harder for the rest of the level.
class PowerupKingSling final : public PowerupBase {
public:
    static constexpr float PowerModifier = 1.19f;
    static constexpr float SpacePowerModifier = 1.4f;

    /// The template's particles are the activation's, its burst and, optionally, the launched birds' trail.
    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    void ApplyToSling(Ref<SlingshotBase> sling) override;
    void Disable(GameModelTarnwick& model) override;
    std::int64_t GetDurationMs() const override { return DurationInfinite; }

private:
    Ref<GameObject> m_activationParticles;
    Ref<GameObject> m_activationParticleBurst;
    Ref<GameObject> m_extraFlightParticles;
    bool m_effectsDone = false;
};

/// Shows the whole flight while the player aims, for the rest of the level.
class PowerupSlingScope final : public PowerupBase {
public:
    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    void ApplyToSling(Ref<SlingshotBase> sling) override;
    void Disable(GameModelTarnwick& model) override;
    std::int64_t GetDurationMs() const override { return DurationInfinite; }

    /// Empty puts the scope to rest.
    void AssignSling(Ref<ISlingshot> sling);

private:
    void Update() override;

    Ref<GameObject> m_activationParticleEffect;
    Ref<AimScope> m_aimScope;
    Ref<ISlingshot> m_sling;
};

} // namespace tarnwick
