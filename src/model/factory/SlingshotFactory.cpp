/*
 * Turns a slingshot template into a working slingshot in the level. A copy of the template is
 * placed first, then gets the component that fits its model, and that component is linked to
 * children found by path. Only then can the block definition on the same copy fill in damage
 * factors, particles and overrides, since these are set on the new component. Apart from that, the
 * code looks up a slingshot's picture by model and fits a snow effect to the level's width.
 */
#include "model/factory/SlingshotFactory.h"

#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/EffectFactory.h"
#include "model/level/ILevelManager.h"
#include "model/level/SlingshotTransform.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "view/particles/ParticleController.h"
#include "vudid/slingshot/SlingBallista.h"
#include "vudid/slingshot/SlingshotBasic.h"

namespace tarnwick {
namespace {

/// For a level that places neither a slingshot nor a bird.
const Vec2 DefaultPosition(0.0f, 8.5f);
/// World units for one unit of a template's rubber offset.
constexpr float RubberOffsetUnit = 0.05f;
/// The stretch of sky from which one snowflake falls each second.
constexpr float SnowWidthPerFlake = 75.0f;

// The two kinds of slingshot expect different children: a ballista has both rubber lines below
// SlingFront and also needs SlingFront itself, while a fork has one line on SlingFront and one on
// SlingBack.
Ref<SlingshotBase> SetupSubobjectLinks(GameObject& copy, SlingModel model, float rubberOffset, bool mirror)
{
    const auto part = [&copy](std::string_view path) { return copy.GetTransform()->Find(path); };
    // The path must lead to an existing child, because its transform is used at once to reach the
    // renderer.
    const auto line = [&part](std::string_view path) { return part(path)->GetComponent<LineRenderer>(); };

    if (model == SlingModel::Ballista) {
        const Ref<SlingBallista> ballista = copy.AddComponent<SlingBallista>();
        ballista->Initialize(model, part("SlingHolder"), part("SlingAnchor"), line("SlingFront/FrontLine"),
            line("SlingFront/BackLine"), part("SlingBottom"), part("SlingFront"), rubberOffset, mirror);
        return ballista;
    }
    // Only the component falls back: an unknown model still gets a SlingshotBasic, but Initialize
    // receives the model as it was given.
    if (model != SlingModel::Default && model != SlingModel::SlingshotRosk) {
        Log::Error("Unknown slingshot model {}, trying to fall back on Default", EnumName(model));
    }
    const Ref<SlingshotBasic> fork = copy.AddComponent<SlingshotBasic>();
    fork->Initialize(model, part("SlingHolder"), part("SlingAnchor"), line("SlingFront"), line("SlingBack"),
        rubberOffset, part("SlingBottom"), mirror);
    return fork;
}

// Files each multiplier under its key. When a key occurs twice, the first entry stays and the
// later one is logged and dropped.
void SetupDamageFactors(SlingshotBase& slingshot, const BlockData::SlingshotData& data)
{
    for (const DamageFactor::DamageMultiplier& multiplier : data.factors) {
        if (slingshot.damageFactors.contains(multiplier.key)) {
            Log::Error("{} has two damage multipliers for {}", slingshot.ObjectName(), multiplier.key);
            continue;
        }
        auto factor = std::make_shared<DamageFactor>();
        factor->Multipliers = multiplier;
        slingshot.damageFactors[multiplier.key] = std::move(factor);
    }
}

void SetupEffectsAndSpecialties(SlingshotBase& slingshot, const BlockDefinition& definition)
{
    const BlockData::SlingshotData& data = definition.Data().slingshotData;
    slingshot.SetActivationAnimation(definition.FindParticleByName(data.activationAnimation));
    slingshot.SetActivationBurst(definition.FindParticleByName(data.activationBurst));
    slingshot.SetBirdFlightParticle(definition.FindParticleByName(data.particleEffect));
    slingshot.SetBirdExtraCollisionParticle(definition.FindParticleByName(data.birdCollisionExtraParticle));
    // An override is applied when it is present, whatever its value, so a bounciness of 0 counts.
    // Without one, the component keeps its own value.
    if (data.birdBouncinessOverride) {
        slingshot.SetBirdBouncinessOverride(*data.birdBouncinessOverride);
    }
    if (data.power) {
        slingshot.SetSlingPower(*data.power);
    }
}

} // namespace

REGISTER_COMPONENT(SlingshotFactory);

void SlingshotFactory::SlingVisual::Describe(Fields& fields)
{
    fields.Add("model", model);
    fields.Add("sprite", sprite);
}

// No method here assigns these private fields, so the sprite lookups depend on what comes in
// through this description.
void SlingshotFactory::Describe(Fields& fields)
{
    fields.Add("m_slingVisuals", m_slingVisuals);
    fields.Add("m_basicAnimDot", m_basicAnimDot);
}

Ref<SlingshotBase> SlingshotFactory::GenerateSlingshot(
    SlingModel model, const SlingshotTransform& transform, const ILevelManager& levelManager) const
{
    const Ref<GameObject> slingTemplate
        = BundleManager::Instance()->GetAssetFromCoreBundle(SlingshotBase::GetAssetNameByModel(model));
    if (!slingTemplate) {
        return {};
    }
    // A default-constructed position means that the level places no slingshot, so one recorded at
    // exactly that value also ends up at (0, 8.5).
    const Vec2 position = transform.Position == Vec2() ? DefaultPosition : transform.Position;
    // The level stores the angle in radians and the pose takes degrees.
    const Ref<GameObject> copy = Instantiate(slingTemplate, Pose(position, transform.Angle * Rad2Deg));
    const BlockDefinition& definition = *copy->GetComponent<BlockDefinition>();
    const BlockData::SlingshotData& data = definition.Data().slingshotData;

    // A template offset of 4 becomes 4 * 0.05 = 0.2 world units, and a template without one gives
    // 0.
    const Ref<SlingshotBase> slingshot
        = SetupSubobjectLinks(*copy, model, data.rubberOffset.value_or(0.0f) * RubberOffsetUnit, transform.Mirrored);
    SetupDamageFactors(*slingshot, data);
    SetupEffectsAndSpecialties(*slingshot, definition);
    slingshot->SetOmnidirectional(levelManager.GetOptions().IsSpaceLevel);
    return slingshot;
}

// The first entry for the model wins, and a model without an entry gives an empty sprite.
Asset<Sprite> SlingshotFactory::GetSlingUISprite(SlingModel model) const
{
    const auto visual = std::ranges::find(m_slingVisuals, model, &SlingVisual::model);
    return visual != m_slingVisuals.end() ? visual->sprite : nullptr;
}

Ref<ParticleController> SlingshotFactory::SetupSnowFall(Ref<ILevelManager> levelManager)
{
    if (!levelManager) {
        return {};
    }
    const Rect border = levelManager->GetBorderRect();
    const Ref<GameObject> snow = EffectFactory::Instance()->GenerateParticleEffect(
        BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("SnowFall", true),
        {border.Center().x, border.YMax()}, {.particleAmounts = Vec2()}, false);
    if (!snow) {
        return {};
    }
    const Ref<ParticleController> controller = snow->GetComponent<ParticleController>();
    for (const Ref<ParticleSystem>& system : controller->ParticleSystems()) {
        system->shape.type = ParticleShapeType::Edge;
        system->shape.radius = border.width;
        // A border 300 wide gives 300 / 75 = 4 flakes a second, and one 200 wide gives 2.67, cut
        // to 2. Narrow levels still get 1, and the rate stops growing at 100. Every particle
        // system of the effect gets the full rate.
        system->emission.rateOverTime = std::trunc(Clamp(border.width / SnowWidthPerFlake, 1.0f, 100.0f));
    }
    return controller;
}

} // namespace tarnwick
