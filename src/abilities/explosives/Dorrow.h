#pragma once

#include "abilities/AbilityTools.h"
#include "abilities/explosives/Blast.h"
#include "abilities/explosives/Explosive.h"

namespace tarnwick {

struct GameOptions;

/// The plain explosive: of the bird that goes off on a tap or after its first collision, and of crates and grenades,
/// which go off when they are destroyed or their fuse runs out.
class Dorrow final : public Explosive {
public:
    static constexpr float ZeroThreshold = 0.00001f;

    /// The blast rule on one block; see `Blast`.
    static void ApplyExplosion(const Transform& origin, Ref<BlockObject> block, const Blast& blast,
        float minimumDistance = Blast::MinimumDistance);
    static bool IsValueWithinThreshold(float value, float target, float threshold);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool RestsWithBlock() const override;
    bool IsActivatedOnDestroy() const override { return !m_selfActivated; }

    void CreateExplosion(GameModelTarnwick& model, bool showEffects, bool playAudio);
    std::string_view GetSoundEffect(const GameOptions& options) const;

    void SetFlockMultiplier() { m_valueMultiplier = m_flockMultiplier; }
    void SetSuperseedMultiplier(float multiplier) { m_superseedMultiplier = multiplier; }
    void SetExplosionMultiplier(float multiplier) { m_valueMultiplier = multiplier; }
    /// How far the blast does damage, in units.
    void SetExplosionDamageRadius(float radius) { m_blast.damageRadius = radius; }

private:
    void OnBirdStep(GameModelTarnwick& model, Ref<Bird> bird);
    void OnBlockStep(GameModelTarnwick& model);

    Blast m_blast{.radius = 1.0f, .force = 1.0f, .damageRadius = 7.5f, .damage = 1.0f};
    /// A block's fuse in seconds; 0 is none.
    float m_explosionTimer = 0.0f;
    float m_flockMultiplier = 0.5f;
    float m_cameraShakeMultiplier = 1.0f;
    bool m_playAudio = true;

    CollisionTrigger m_trigger;
    bool m_fuseIsBurning = false;
    bool m_selfActivated = false;
    float m_valueMultiplier = 1.0f;
    float m_superseedMultiplier = 1.0f;
};

} // namespace tarnwick
