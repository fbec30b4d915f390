#pragma once

#include "framework/runtime/Singleton.h"
#include "model/effects/EffectPool.h"
#include "model/effects/GradientType.h"

namespace tarnwick {

class BirdFontMaterials;

/// How a particle effect is played. Name what is needed: `{.scale = Vec2(2.0f), .useDelayHelper = true}`.
struct ParticleEffectOptions {
    /// The least and the most particles; without them, the amount of the template's `ParticleDefinition`.
    std::optional<Vec2> particleAmounts = {};
    /// Empty for "ParticleEffects".
    std::string sortingLayer = {};
    /// 0 keeps the template's order.
    int orderInLayer = 0;
    /// Lets each particle system wait for its own delay.
    bool useDelayHelper = false;
    std::optional<Vec2> scale = {};
};

/// Shows score texts, particle bursts and sprite loops from pools that last for the whole run.
/// An empty template gives an empty result.
class EffectFactory final : public Singleton<EffectFactory> {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> GenerateScoreEffect(
        EffectTag tag, GradientType gradient, Vec2 position, int points, int multiplier);
    /// The same, for the rules: asked for inside a physics step, it is shown, in the order asked, once the model has
    /// taken its time (`ShowPendingScoreEffects`), so that no text is laid out inside the step; elsewhere at once.
    void GenerateScoreEffectAfterStep(EffectTag tag, GradientType gradient, Vec2 position, int points, int multiplier);
    void ShowPendingScoreEffects();
    /// An instance of its own, which returns to the pool when it has played out.
    Ref<GameObject> GenerateParticleEffectNewInstance(
        Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options = {});
    /// Emits from the one instance that all such requests for the template share.
    Ref<GameObject> GenerateParticleEffectSingleInstance(
        Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options = {});
    Ref<GameObject> GenerateParticleEffect(
        Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options, bool useSingleEmitter);
    Ref<GameObject> GenerateSpriteLooper(Ref<GameObject> effectTemplate, Vec2 position, std::optional<Vec2> scale = {});
    static void SpawnParticles(Ref<GameObject> effect, std::optional<Vec2> particleAmounts, Vec2 position,
        Ref<GameObject> effectTemplate, bool useDelay, bool setPosition);
    void RecycleAllEffects();
    EffectPoolSizes PoolSizes() const;
    /// Destroys the pools and instances made since `sizes` was taken, so that a level that starts again makes and
    /// shows its first effects as it did the first time.
    void ShrinkPools(const EffectPoolSizes& sizes);
    /// The sizes of the pools as the factory made them, before any level asked for an effect.
    const EffectPoolSizes& FirstPoolSizes() const { return m_firstSizes; }

    Ref<BirdFontMaterials> FontMaterials() const { return m_fontMaterials; }
    /// The template of the picture that announces the guest bird.
    Ref<GameObject> VedorozSplash(bool inSpace) const { return inSpace ? m_spaceVedorozSplash : m_vedorozSplash; }

private:
    void Awake() override;
    EffectPool& ParticlePool(Ref<GameObject> effectTemplate);
    EffectPool& SpriteLooperPool(Ref<GameObject> effectTemplate);

    struct ScoreRequest {
        EffectTag tag;
        GradientType gradient;
        Vec2 position;
        int points;
        int multiplier;
    };

    std::vector<ScoreRequest> m_pendingScores;
    /// The configured pools, then those of sprite loops.
    std::vector<EffectPool> m_effects;
    std::vector<EffectPool> m_particleEffects;
    EffectPoolSizes m_firstSizes;
    Ref<GameObject> m_particleRootObject;
    Ref<GameObject> m_birdFontMaterialsTemplate;
    Ref<BirdFontMaterials> m_fontMaterials;
    Ref<GameObject> m_vedorozSplash;
    Ref<GameObject> m_spaceVedorozSplash;
};

} // namespace tarnwick
