#pragma once

#include "abilities/explosives/Blast.h"
#include "abilities/explosives/Explosive.h"
#include "platform/content/Resources.h"

namespace tarnwick {

class PhysicsMaterial2D;
class Transform;

/// The blast of a radioactive asteroid: it pushes and hurts the blocks round it, and turns those near it into their
/// radiated kind, or breaks them into radiated pieces.
class RadiationBomb final : public Explosive {
public:
    /// From a point to the nearest point of the box round the block's collider, depth ignored; at least 0.1.
    static float ResolveDistance(const Transform& source, const BlockObject& block);

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void ApplyExplosion(BlockObject& block) const;

private:
    Blast m_blast{.radius = 12.0f, .force = 24000.0f, .damageRadius = 6.0f, .damage = 5.0f, .spinObjects = true};
    Ref<GameObject> m_particleEffect;
};

/// The jello box: when it breaks, the jello-coated blocks round it turn into tougher, bouncy jello.
class Jello final : public Explosive {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void Explode(GameModelTarnwick& model);
    void ApplyJello(const Transform& source, Ref<BlockObject> target) const;

private:
    /// Between centres.
    float m_radius = 16.0f;
    /// Only shakes the camera.
    float m_force = 10000.0f;
    float m_strengthBonus = 1.5f;
    Asset<PhysicsMaterial2D> m_jelloMaterial;
    std::string m_jelloSoundId = "JelloBlock";
    Ref<GameObject> m_explosionEffect;
};

} // namespace tarnwick
