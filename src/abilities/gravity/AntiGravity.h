#pragma once

#include "platform/render/Material.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;

/// A block that makes the blocks round it weightless: for as long as it stands, or from the moment it breaks.
class AntiGravity final : public BlockBehaviour {
public:
    enum class Mode { Passive, OnDestroy };

    /// The halo of a weightless block. Times are in seconds.
    struct GlowSettings {
        /// Without one there is no glow.
        MaterialRef Material;
        /// How far it reaches beyond the sprite.
        float WorldSize = 0.8f;
        float FadeInDelay = 1.0f;
        float FadeInDuration = 1.0f;
        float FadeInScale = 1.0f;
        float FadeOutDelay = 0.0f;
        float FadeOutDuration = 1.0f;
        float FadeOutScale = 2.0f;
        /// Objects of these names, and what is below them, get none.
        std::vector<std::string> IgnoreObjectNames;

        void Describe(Fields& fields);
    };

    /// Pigs that fly by themselves are left alone.
    static bool HasEffectConflict(const BlockObject& block);

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;
    void OnDelete(GameModelTarnwick& model) override;

    void TriggerEffect(GameModelTarnwick& model);
    /// Gives the blocks that this one has affected their weight back.
    void Deactivate();
    bool ShouldApplyTo(const BlockObject& block) const;
    void ApplyEffect(GameModelTarnwick& model, BlockObject& block);

private:
    Mode m_effectMode = Mode::Passive;
    bool m_selfApply = false;
    Ref<GameObject> m_particles;
    float m_effectRadius = Infinity;
    float m_effectDuration = Infinity;
    GlowSettings m_glow;

    Ref<GameObject> m_vfx;
    std::vector<Ref<BlockObject>> m_affectedBlocks;
};

} // namespace tarnwick
