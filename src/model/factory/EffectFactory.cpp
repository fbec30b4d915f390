/*
 * Hands out score texts, particle bursts and sprite loops from pools, making a new pool the first
 * time a particle or sprite loop template is asked for. Score texts are found by tag among the
 * configured pools, the others by their template object. Requests for particles meet in
 * GenerateParticleEffect, which picks an instance, arranges it, shows it and then spawns from it.
 * Score requests made inside a physics step wait in a queue until they are shown or a restart
 * drops them. Pool sizes can be recorded and later restored, which relies on pools being added and
 * removed only at the back.
 */
#include "model/factory/EffectFactory.h"

#include "framework/shell/GameEvents.h"
#include "model/GameModelBase.h"
#include "model/effects/ParticleDefinition.h"
#include "model/effects/SpriteLooper.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "view/effects/BirdFontMaterials.h"
#include "view/effects/PointsTextEffect.h"
#include "view/particles/ParticleController.h"
#include "view/particles/ParticleSystemAutoDestroy.h"

namespace tarnwick {

REGISTER_COMPONENT(EffectFactory);

namespace {

constexpr std::string_view DefaultSortingLayer = "ParticleEffects";

// Only the direct children are touched, not renderers on the root. The layer is written on every
// use, so a reused instance does not keep the layer of its last request.
void ArrangeChildren(const GameObject& instance, const ParticleEffectOptions& options)
{
    for (Transform* child : instance.GetTransform()->ChildSpan()) {
        for (const Ref<Renderer>& renderer : child->GetComponents<Renderer>()) {
            renderer->SetSortingLayerName(options.sortingLayer.empty() ? DefaultSortingLayer : options.sortingLayer);
            if (options.orderInLayer != 0) {
                renderer->SetSortingOrder(options.orderInLayer);
            }
        }
        if (options.scale) {
            child->SetLocalScale(Vec3(*options.scale, 0.0f));
        }
    }
}

/// Placed first, so that what it emits on waking appears in the right spot.
void ShowAt(GameObject& instance, Vec2 position)
{
    instance.GetTransform()->SetPosition(Vec3(position, 0.0f));
    instance.SetActive(true);
}

} // namespace

void EffectFactory::Describe(Fields& fields)
{
    fields.Add("m_effects", m_effects);
    fields.Add("m_birdFontMaterialsTemplate", m_birdFontMaterialsTemplate);
    fields.Add("m_vedorozSplash", m_vedorozSplash);
    fields.Add("m_spaceVedorozSplash", m_spaceVedorozSplash);
}

void EffectFactory::Awake()
{
    SetSingletonName();
    m_particleRootObject = GameObject::Create("ParticleContainer");
    // The container must survive scene changes because pools made later are given it as their
    // root.
    DontDestroyOnLoad(m_particleRootObject);
    for (EffectPool& pool : m_effects) {
        pool.Generate();
    }
    // Taken after Generate, so it describes the configured pools as they stand once filled. No
    // particle pool exists yet, so that list is empty.
    m_firstSizes = PoolSizes();
    m_fontMaterials = Instantiate(m_birdFontMaterialsTemplate, GetTransform())->GetComponent<BirdFontMaterials>();
    GameEvents::MenuEvents::LevelRestartSelected.Add(this, &EffectFactory::RecycleAllEffects);
}

Ref<GameObject> EffectFactory::GenerateScoreEffect(
    EffectTag tag, GradientType gradient, Vec2 position, int points, int multiplier)
{
    // Undefined means that no text is wanted and is not an error, whereas a tag without a
    // configured pool throws.
    if (tag == EffectTag::Undefined) {
        return {};
    }
    const auto pool = std::ranges::find(m_effects, tag, &EffectPool::Tag);
    if (pool == m_effects.end()) {
        throw std::invalid_argument(fmt::format("tag: there is no effect pool for {}", EnumName(tag)));
    }
    const Ref<GameObject> instance = pool->GetAvailableEffect();
    instance->SetActive(true);
    instance->GetComponent<PointsTextEffect>()->Initialize(position, gradient, points, multiplier);
    return instance;
}

// Returns nothing, because inside a step the text does not exist yet.
void EffectFactory::GenerateScoreEffectAfterStep(
    EffectTag tag, GradientType gradient, Vec2 position, int points, int multiplier)
{
    if (GameModelBase::IsStepping()) {
        m_pendingScores.push_back({tag, gradient, position, points, multiplier});
    } else {
        GenerateScoreEffect(tag, gradient, position, points, multiplier);
    }
}

void EffectFactory::ShowPendingScoreEffects()
{
    // The index and the copy stay valid even if the queue grows, and so moves its elements, while
    // a text is being made. The size is read anew each turn, so such a late request is shown too.
    for (std::size_t i = 0; i < m_pendingScores.size(); ++i) {
        const ScoreRequest request = m_pendingScores[i];
        GenerateScoreEffect(request.tag, request.gradient, request.position, request.points, request.multiplier);
    }
    m_pendingScores.clear();
}

Ref<GameObject> EffectFactory::GenerateParticleEffectNewInstance(
    Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options)
{
    return GenerateParticleEffect(effectTemplate, position, options, false);
}

Ref<GameObject> EffectFactory::GenerateParticleEffectSingleInstance(
    Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options)
{
    return GenerateParticleEffect(effectTemplate, position, options, true);
}

Ref<GameObject> EffectFactory::GenerateParticleEffect(
    Ref<GameObject> effectTemplate, Vec2 position, const ParticleEffectOptions& options, bool useSingleEmitter)
{
    if (!effectTemplate) {
        return {};
    }
    // Sprite loops have a pool list of their own, and of the options only the scale applies to
    // them.
    if (effectTemplate->GetComponent<SpriteLooper>()) {
        return GenerateSpriteLooper(effectTemplate, position, options.scale);
    }
    EffectPool& pool = ParticlePool(effectTemplate);
    const Ref<GameObject> instance = useSingleEmitter ? pool.GetEffectSingleton() : pool.GetAvailableEffect();
    // Layer, order and scale are set before the instance is activated, so particles emitted on
    // waking already have them.
    ArrangeChildren(*instance, options);
    ShowAt(*instance, position);
    // The shared instance gets no such component here, since later requests for the template emit
    // from it again.
    if (!useSingleEmitter) {
        instance->GetOrAddComponent<ParticleSystemAutoDestroy>();
    }
    // The shared instance receives the position along with the request; an instance of its own was
    // already placed by ShowAt, so it gets a zero position and setPosition false.
    SpawnParticles(instance, options.particleAmounts, useSingleEmitter ? position : Vec2(), effectTemplate,
        options.useDelayHelper, useSingleEmitter);
    return instance;
}

// An explicit amount wins over the template's definition: a request for (3, 5) ignores a
// definition of 10. With neither, or a definition of 0, the controller is added but not told to
// spawn.
void EffectFactory::SpawnParticles(Ref<GameObject> effect, std::optional<Vec2> particleAmounts, Vec2 position,
    Ref<GameObject> effectTemplate, bool useDelay, bool setPosition)
{
    const Ref<ParticleController> controller = effect->GetOrAddComponent<ParticleController>();
    const Ref<ParticleDefinition> definition = effectTemplate->GetComponent<ParticleDefinition>();
    if (particleAmounts) {
        controller->SpawnParticles(*particleAmounts, position, useDelay, setPosition);
    } else if (definition && definition->amount != 0) {
        controller->SpawnParticles(definition->amount, position, useDelay, setPosition);
    }
}

Ref<GameObject> EffectFactory::GenerateSpriteLooper(
    Ref<GameObject> effectTemplate, Vec2 position, std::optional<Vec2> scale)
{
    if (!effectTemplate) {
        return {};
    }
    const Ref<GameObject> instance = SpriteLooperPool(effectTemplate).GetAvailableEffect();
    ShowAt(*instance, position);
    if (scale) {
        instance->GetTransform()->SetLocalScale(Vec3(*scale, 0.0f));
    }
    return instance;
}

// Finds the pool by the template object and makes it on first use. The reference holds only until
// another pool is added, as the vector may then move its elements.
EffectPool& EffectFactory::ParticlePool(Ref<GameObject> effectTemplate)
{
    // Two themes may each have an effect of one name.
    for (EffectPool& pool : m_particleEffects) {
        if (pool.Template() == effectTemplate) {
            return pool;
        }
    }
    return m_particleEffects.emplace_back(effectTemplate, m_particleRootObject);
}

EffectPool& EffectFactory::SpriteLooperPool(Ref<GameObject> effectTemplate)
{
    const auto pool = std::ranges::find(m_effects, effectTemplate, &EffectPool::Template);
    if (pool != m_effects.end()) {
        return *pool;
    }
    // Changed on the template before the pool is made, so the instances copied from it inherit the
    // layer. The template must have a SpriteRenderer on itself or a child, active or not.
    effectTemplate->GetComponentInChildren<SpriteRenderer>(Inactive::Include)->SetSortingLayerName(DefaultSortingLayer);
    return m_effects.emplace_back(effectTemplate, m_particleRootObject);
}

// The counts are in pool order, and ShrinkPools matches them by index.
EffectPoolSizes EffectFactory::PoolSizes() const
{
    EffectPoolSizes sizes;
    for (const EffectPool& pool : m_effects) {
        sizes.effects.push_back(pool.Size());
    }
    for (const EffectPool& pool : m_particleEffects) {
        sizes.particleEffects.push_back(pool.Size());
    }
    return sizes;
}

void EffectFactory::ShrinkPools(const EffectPoolSizes& sizes)
{
    for (auto [pools, counts] :
        {std::pair(&m_effects, &sizes.effects), std::pair(&m_particleEffects, &sizes.particleEffects)}) {
        // Pools beyond the recorded count were added later and are removed from the back. With
        // recorded counts {4, 2} and present sizes {6, 2, 3}, the third pool is cleared and
        // dropped, and the first shrinks to 4.
        while (pools->size() > counts->size()) {
            pools->back().Clear();
            pools->pop_back();
        }
        // After the loop above there are no more pools than counts, so the index is valid in both
        // lists.
        for (std::size_t pool = 0; pool < pools->size(); ++pool) {
            (*pools)[pool].ShrinkTo((*counts)[pool]);
        }
    }
}

void EffectFactory::RecycleAllEffects()
{
    // Waiting scores belong to the attempt being abandoned; left in the queue, they would appear
    // in the restarted level.
    m_pendingScores.clear();
    for (std::vector<EffectPool>* pools : {&m_effects, &m_particleEffects}) {
        std::ranges::for_each(*pools, &EffectPool::RecycleAllObjects);
    }
}

} // namespace tarnwick
