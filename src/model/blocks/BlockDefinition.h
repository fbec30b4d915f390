#pragma once

#include "model/blocks/BlockData.h"
#include "model/blocks/BlockOverlay.h"
#include "model/blocks/MaterialData.h"

namespace tarnwick {

class BlockIcicle;
enum class BirdSprites;

/// The description of a kind, on the template of everything that a level can contain. In content its fields are named
/// like the accessors, but for "BlockData", "MaterialData", "animations", "m_icicle" and "m_overlay".
class BlockDefinition final : public Component {
public:
    /// A slingshot's own sound.
    struct Audio {
        std::string SoundId;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    const BlockData& Data() const { return m_blockData; }
    BlockData& Data() { return m_blockData; }
    const BlockData& SlingShotData() const { return m_blockData; }
    /// The material, the tables and the sprites may be none.
    const Asset<MaterialData>& Material() const { return m_materialData; }
    const Asset<DamageFactor>& DamageFactors() const { return m_damageFactors; }
    /// For the small copies of a bird.
    const Asset<DamageFactor>& TinyDamageFactors() const { return m_tinyDamageFactors; }
    const std::string& SoundId() const { return m_soundId; }
    /// The kind's sorting layer.
    std::string DefaultLayer() const;

    const Asset<Sprite>& DefaultSprite() const { return m_defaultSprite; }
    const Asset<Sprite>& InflatedSprite() const { return m_inflatedSprite; }
    void SetInflatedSprite(Asset<Sprite> sprite) { m_inflatedSprite = std::move(sprite); }
    const Asset<Sprite>& MutatedSprite() const { return m_mutatedSprite; }
    const std::vector<AdditionalSprite>& AdditionalSprites() const { return m_additionalSprites; }
    std::vector<Asset<Sprite>> GetAdditionalSpritesList() const;
    /// From the undamaged entry to the most damaged.
    const std::vector<DamageSprite>& DamageSprites() const { return m_damageSprites; }
    void AddDamageSprite(DamageSprite sprite) { m_damageSprites.push_back(std::move(sprite)); }
    const std::vector<SpriteAnimation>& Animations() const { return m_animations; }

    /// "spriteFlying" is `SpriteFlying`. Throws for any other name.
    static BirdSprites ToBirdSprite(std::string_view name);
    static std::string ToAdditionalSprite(BirdSprites value);

    Ref<GameObject> ShatterEffect() const { return m_shatterEffect; }
    Vec2 ParticleAmounts() const { return m_particleAmounts; }
    const std::vector<Ref<GameObject>>& Particles() const { return m_particles; }
    /// The first effect whose name contains the keyword, whatever the case.
    Ref<GameObject> FindParticle(std::string_view keyword) const;
    /// The effect of exactly that name.
    Ref<GameObject> FindParticleByName(std::string_view name) const;
    /// The effects that play when the object is destroyed.
    std::vector<Ref<GameObject>> BuffParticles() const;

    BlockOverlay::Type Overlay() const;
    Ref<BlockOverlay> OverlayComponent() const { return m_overlay; }
    void ShowOverlay();
    void HideOverlay();
    void RestoreOverlay();
    void ShowIcicle();
    void HideIcicle();

private:
    bool IsBuffParticle(const GameObject& effect) const;
    void SetOverlayVisible(bool visible);

    Asset<Sprite> m_defaultSprite;
    std::vector<AdditionalSprite> m_additionalSprites;
    std::string m_soundId;
    Asset<Sprite> m_inflatedSprite;
    Asset<Sprite> m_mutatedSprite;
    std::vector<DamageSprite> m_damageSprites;
    Ref<GameObject> m_shatterEffect;
    Vec2 m_particleAmounts;
    std::vector<Ref<GameObject>> m_particles;
    std::vector<SpriteAnimation> m_animations;
    BlockData m_blockData;
    Asset<MaterialData> m_materialData;
    Asset<DamageFactor> m_damageFactors;
    Asset<DamageFactor> m_tinyDamageFactors;
    Ref<BlockIcicle> m_icicle;
    Ref<BlockOverlay> m_overlay;
};

} // namespace tarnwick
