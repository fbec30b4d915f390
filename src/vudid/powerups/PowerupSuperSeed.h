#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "vudid/powerups/ShotPowerup.h"

namespace tarnwick {

struct DamageFactor;

/// Makes the next bird and its clones bigger and stronger, at the same mass.
class PowerupSuperSeed final : public ShotPowerup {
public:
    /// For a bird that the template's table leaves out.
    static constexpr float DefaultGrowthFactor = 1.4f;

    void Initialize(Ref<BlockDefinition> definition) override;
    void Activate(GameModelTarnwick& model) override;
    bool OnPhysicsStep(float step) override;
    void Disable(GameModelTarnwick& model) override;

private:
    /// What the target had before it grew.
    struct OriginalValues {
        float growth = 1.0f;
        float density = 0.0f;
        Asset<DamageFactor> damageFactor;
        Ref<GameObject> collisionParticle;
    };

    void OnTargetChosen(Bird& target) override;
    void OnTargetReleased(Bird& target) override;
    void OnTargetCloned(Bird& clone) override;
    void OnFirstLaunch() override;

    OriginalValues ApplySuperSeed(Bird& bird) const;
    float GrowthFactor(const Bird& bird) const;
    void SetFactors(Bird& bird) const;
    void AddSuperSeedEffect(Bird& bird);

    Ref<BlockDefinition> m_definition;
    OriginalValues m_original;
    /// The target's clones that have neither collided nor gone.
    std::vector<Ref<Bird>> m_clonesInFlight;
    Ref<GameObject> m_idleParticles;
    Ref<GameObject> m_superSeedEffect;
};

} // namespace tarnwick
