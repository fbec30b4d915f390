/*
 * Builds a playable bird from a bundle template: copies it, adds the bird and animator components,
 * and fills them from the template's `BlockDefinition`. A level entry, if given, then sets the
 * position and may override the sorting. The order in `GenerateBird` matters, since later steps
 * read what earlier ones stored: the cached mass needs the density, and the particle steps ask for
 * the skin. The factory's own state is the level manager, which has to be set through `Initialize`
 * first, and the counter for bird ids.
 */
#include "model/factory/BirdFactory.h"

#include "abilities/SpecialtyBase.h"
#include "features/carnival/SkinUtil.h"
#include "features/carnival/SkinsController.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/EffectFactory.h"
#include "model/factory/SpecialtyFactory.h"
#include "model/level/ILevelManager.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/ParticleController.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "world/bouncy/BouncingBlock.h"

namespace tarnwick {
namespace {

/// Out of every camera's sight.
const Vec2 WarmUpPosition(-1000.0f);
// Kept in lower case, because `FindFeatherBuff` compares it with lowered names.
constexpr std::string_view CollisionBuff = "birdcollisionbuff";

Ref<Bird> AddBirdComponents(GameObject& copy, const BlockDefinition& definition)
{
    copy.SetLayer(Layers::NameToLayer("QueueVudid"));
    copy.SetTag("Bird");
    const Ref<BirdAnimator> animator = copy.GetTransform()->Find("View")->GetGameObject()->AddComponent<BirdAnimator>();
    const Ref<Bird> bird = copy.AddComponent<Bird>();
    for (const AdditionalSprite& pose : definition.AdditionalSprites()) {
        animator->Sprites().push_back({BlockDefinition::ToBirdSprite(pose.key), pose.sprite});
    }
    animator->SetSpriteRenderer(copy.GetComponentInChildren<SpriteRenderer>());
    return bird;
}

void SetupBlockData(Bird& bird, const BlockDefinition& definition, const GameOptions& options)
{
    const MaterialData material = definition.Material() ? *definition.Material() : MaterialData();
    bird.SetStrength(material.strength);
    bird.SetDensity(material.density);
    // Zero means that the material gives no density for water: with density 2 and water density 0
    // the bird gets 2.
    bird.SetDensityInWater(material.densityInWater != 0.0f ? material.densityInWater : material.density);
    bird.SetFloatability(material.floatability);
    bird.SetSlingshotLaunchForce(definition.Data().birdData.slingshotLaunchForce);
    bird.SetDamageFactor(definition.DamageFactors());
    bird.GetRigidbody2D()->SetUseAutoMass(true);
    bird.GetCollider2D()->SetDensity(material.density);

    const Ref<SpriteRenderer> sprite = bird.GetComponentInChildren<SpriteRenderer>();
    // Both sorting values are only a start; `SetupWorldData` runs later and may replace them.
    sprite->SetSortingLayerName(options.DefaultBirdSorting() ? definition.DefaultLayer() : "SlingBetween");
    sprite->SetSortingOrder(definition.Data().spriteData.z_order);
}

void SetupWorldData(Bird& bird, const WorldBlock& entry)
{
    bird.GetTransform()->SetPositionAndAngle(entry.WorldPosition(), entry.WorldAngle());
    bird.SetOriginalPosition(entry.WorldPosition());
    // The sign is flipped, as y points down in level entries: an angle of 30 is stored as -30.
    bird.SetOriginalRotation(-entry.angle);
    bird.SetOriginalRadius(bird.GetBirdRadius());
    bird.SetStartNumber(entry.startNumber);
    bird.SetBirdMirrored(entry.scaleX < 0.0f);

    const Ref<SpriteRenderer> sprite = bird.GetComponentInChildren<SpriteRenderer>();
    // A blank layer or an order of 0 counts as not given and leaves what `SetupBlockData` chose.
    if (!Strings::IsBlank(entry.z_layer)) {
        sprite->SetSortingLayerName(entry.z_layer);
    }
    if (entry.z_order != 0) {
        sprite->SetSortingOrder(entry.z_order);
    }
}

// In an egg hunt the birds stay, except the one with the id `Bristo`, which is timed as in other
// levels. Otherwise a positive delay from the definition wins; zero or less selects the bird's
// default time.
void SetupRemoval(Bird& bird, const BlockData& data, const GameOptions& options)
{
    if (options.IsEgghunt() && data.blockId != "Bristo") {
        bird.DisableBirdRemove();
    } else if (data.birdData.removeDelay > 0.0f) {
        bird.SetBirdRemoveTime(data.birdData.removeDelay);
    } else {
        bird.SetBirdRemoveTimeToDefault();
    }
}

// A specialty named in the data is created by its factory; only without a name is one that already
// sits on the template used.
void SetupSpecialty(Bird& bird, const BlockData& data)
{
    if (!data.specialty.empty()) {
        SpecialtyFactory::CreateSpecialty(data.specialty, bird.GetGameObject());
    } else if (const Ref<SpecialtyBase> specialty = bird.GetComponent<SpecialtyBase>()) {
        bird.SetSpecialty(specialty);
    }
}

// Returns the first effect whose name contains "buff", in upper or lower case, but is not the
// collision buff: `RedFeatherBuff` would match, `BirdCollisionBuff` would not. Null entries are
// passed over.
Ref<GameObject> FindFeatherBuff(const BlockDefinition& definition)
{
    for (const Ref<GameObject>& effect : definition.Particles()) {
        const std::string name = effect ? Strings::ToLower(effect->Name()) : "";
        if (Strings::Contains(name, "buff") && !Strings::Contains(name, CollisionBuff)) {
            return effect;
        }
    }
    return {};
}

void SetupCollisionParticles(Bird& bird, const BlockDefinition& definition)
{
    bird.SetPrimaryCollisionParticle(definition.FindParticle(CollisionBuff));
    const Ref<GameObject> costumeFeathers = SkinUtil::MaybeParticle(bird.BirdSkin(), "featherBuffParticle");
    bird.SetSecondaryCollisionParticle(costumeFeathers ? costumeFeathers : FindFeatherBuff(definition));
    bird.SetTertiaryCollisionParticle(definition.FindParticle("vedorozCollisionEffect"));
    // Their instances are made now, so that the first hit does not have to.
    for (const Ref<GameObject>& effect :
        {bird.PrimaryCollisionParticle(), bird.SecondaryCollisionParticle(), bird.TertiaryCollisionParticle()}) {
        EffectFactory::Instance()->GenerateParticleEffectSingleInstance(
            effect, WarmUpPosition, {.useDelayHelper = true});
    }
}

void SetupFlightParticles(Bird& bird, const BlockDefinition& definition)
{
    const std::string& name = definition.Data().birdData.flightParticle;
    const Ref<GameObject> costumeFlight = SkinUtil::MaybeParticle(bird.BirdSkin(), "flightParticle");
    if (name.empty() && !costumeFlight) {
        return;
    }
    const Ref<GameObject> effectTemplate = costumeFlight ? costumeFlight : definition.FindParticleByName(name);
    // Only an effect looked up by name can be missing here, since a costume's effect has already
    // been tested.
    if (!effectTemplate) {
        Log::Warning("Specified extra flight particle {} not found in particle list of {}", name, bird.Name());
        return;
    }
    Log::Info("Adding extra flight particles for {}: {}", bird.Name(), name);
    const Ref<GameObject> effect = bird.AddExtraFlightParticle(effectTemplate);
    if (const Ref<ParticleController> controller = effect ? effect->GetComponent<ParticleController>() : nullptr) {
        for (const Ref<ParticleSystem>& system : controller->ParticleSystems()) {
            // Emission follows the bird's size: a radius of 0.5 gives a shape of that radius and
            // half the configured rate.
            system->shape.radius = bird.GetBirdRadius();
            system->emission.rateOverTime = system->emission.rateOverTime.Scaled(bird.GetBirdRadius());
        }
    }
}

} // namespace

REGISTER_COMPONENT(BirdFactory);

Ref<Bird> BirdFactory::GenerateBird(const WorldBlock& entry)
{
    return GenerateBird(entry.definition, &entry);
}

Ref<Bird> BirdFactory::GenerateBird(const std::string& name, const WorldBlock* entry)
{
    const Ref<GameObject> birdTemplate = BundleManager::Instance()->GetAssetFromCoreBundle(name);
    if (!birdTemplate) {
        return {};
    }
    // The setup steps dereference these parts without asking again, so an asset lacking one is
    // refused before anything is instantiated.
    if (!birdTemplate->GetComponent<BlockDefinition>() || !birdTemplate->GetTransform()->Find("View")
        || !birdTemplate->GetComponent<Rigidbody2D>()) {
        Log::Error("The template {} is no bird", name);
        return {};
    }
    const Ref<GameObject> copy = Instantiate(birdTemplate);
    const BlockDefinition& definition = *copy->GetComponent<BlockDefinition>();
    const GameOptions& options = m_levelManager->GetOptions();

    const Ref<Bird> bird = AddBirdComponents(*copy, definition);
    SetupBlockData(*bird, definition, options);
    if (entry != nullptr) {
        SetupWorldData(*bird, *entry);
    }
    SetupRemoval(*bird, definition.Data(), options);
    const Ref<BirdAnimator> animator = bird->GetBirdAnimator();
    animator->SetTrailParticles(GetTrailParticles(animator->GetTransform()));
    // Read after `SetupBlockData`, because auto mass derives it from the collider's density.
    bird->SetCachedMass(bird->GetRigidbody2D()->Mass());
    bird->SetLevelRect(m_levelManager->GetBorderRect());
    bird->Initialize(name, definition.Data().blockId);
    // The skin goes on before the particle steps, which ask `BirdSkin()` for costume effects that
    // take the place of the definition's.
    if (SkinsController::IsInitialized()) {
        SkinsController::Instance()->ApplyActiveSkin(*bird);
    }

    SetupSpecialty(*bird, definition.Data());
    SetupCollisionParticles(*bird, definition);
    SetupFlightParticles(*bird, definition);
    copy->AddComponent<BounceScaleEffect>()->SetSoundEffect(false);
    // A kinematic body ignores gravity and forces, so the bird stays where it is put.
    bird->GetRigidbody2D()->SetBodyType(RigidbodyType2D::Kinematic);
    return bird;
}

Ref<TrailParticles> BirdFactory::GetTrailParticles(Ref<Transform> parent)
{
    // A child of the factory object serves as the template; the copy is switched on so that it
    // works even when the template is inactive.
    const Ref<GameObject> trail = Instantiate(GetTransform()->Find("BirdParticleTrail")->GetGameObject(), parent);
    trail->SetActive(true);
    return trail->GetComponent<TrailParticles>();
}

} // namespace tarnwick
