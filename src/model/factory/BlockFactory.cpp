/*
 * Creates the blocks of a level, both from level entries and on demand, plus the ground, the water
 * and a TNT that acts as a bird. Block templates come from the bundles by id and are copied;
 * `BlockSetup` then fills the copy. Entries go through `GenerateBlock`, while container contents,
 * transformations and the TNT build on `CreateDynamicObject`. `Initialize` has to come first,
 * because these paths read the level manager or the settings that it stores. Further functions
 * tell whether an entry should be left out of the level.
 */
#include "model/factory/BlockFactory.h"

#include "features/shop/GoldenEggsController.h"

#include "abilities/SpecialtyBase.h"
#include "abilities/parachute/ParachuteSpecialty.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/BlockCreationData.h"
#include "model/factory/BlockSetup.h"
#include "model/factory/EffectFactory.h"
#include "model/level/ILevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "world/boxes/CurrencyBox.h"
#include "world/fields/GravityField.h"
#include "world/fields/VacuumEffect.h"
#include "world/fields/WaterField.h"

namespace tarnwick {

REGISTER_COMPONENT(BlockFactory);

namespace {

constexpr std::string_view TntPowerUpId = "POWERUP_TNT";
constexpr float TntLaunchForce = -925.0f;
constexpr float TntDensity = 0.75f;
constexpr float TntAngularDamping = 0.1f;
constexpr int TntSortingOrder = 42;

/// Empty also when the name is that of something which is no block, such as an effect.
Ref<GameObject> FindBlockTemplate(std::string_view id)
{
    const Ref<GameObject> found = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority(id, false);
    return found && found->GetComponent<BlockDefinition>() ? found : nullptr;
}

// In vacuum levels the blocks with `Piglette` in their id get the effect or have theirs reset.
// Other blocks lose the component, in case their template brought one.
void SetupVacuumEffect(const BlockObject& block, const GameOptions& options)
{
    if (options.IsVacuumLevel() && Strings::Contains(block.BlockId(), "Piglette")) {
        block.GetGameObject()->GetOrAddComponent<VacuumEffect>()->Reset();
    } else {
        Destroy(block.GetComponent<VacuumEffect>());
    }
}

void SetupSensor(const BlockObject& block, const WorldBlock& entry, const LevelData& level)
{
    const Ref<ForceField> field = block.GetComponent<ForceField>();
    if (!field) {
        return;
    }
    const BlockData::SensorData& sensor = block.JsonDef()->Data().sensorData;
    // Zero in the entry means not given, separately for each bound: an entry with 0 and 5 and a
    // sensor with 2 and 8 give a range of 2 to 5.
    field->SetMinGravity(entry.gravitationMinForce != 0.0f ? entry.gravitationMinForce : sensor.minGravity);
    field->SetMaxGravity(entry.gravitationMaxForce != 0.0f ? entry.gravitationMaxForce : sensor.maxGravity);
    block.BlockCollider()->SetIsTrigger(true);
    if (const Ref<GravityField> gravity = field.As<GravityField>()) {
        gravity->Reset(level.gravityForceMultiplier);
    } else if (const Ref<WaterField> water = field.As<WaterField>()) {
        // Set before `Reset`, and only when given; 0 keeps the level that the field already has.
        if (entry.waterDensityZeroLevel != 0.0f) {
            water->SetWaterDensityZeroLevel(entry.waterDensityZeroLevel);
        }
        water->Reset(level.waterForceMultiplier);
    }
}

void DressTntAsBird(BirdAnimator& animator, const BlockObject& block)
{
    const Ref<SpriteRenderer> renderer = block.GetSpriteRenderer();
    renderer->SetSortingLayerName(block.JsonDef()->DefaultLayer());
    renderer->SetSortingOrder(TntSortingOrder);
    animator.Sprites().clear();
    // The TNT has one picture, so that sprite stands in for every bird pose and the animator finds
    // an entry whichever it asks for.
    for (const BirdSprites pose : EnumValues<BirdSprites>()) {
        animator.Sprites().push_back({pose, renderer->GetSprite()});
    }
    animator.SetTrailParticles(BirdFactory::Instance()->GetTrailParticles(block.GetTransform()));
}

} // namespace

void BlockFactory::Describe(Fields& fields)
{
    fields.Add("m_normalWalls", m_normalWalls);
    fields.Add("m_bouncyWalls", m_bouncyWalls);
}

void BlockFactory::Initialize(Ref<ILevelManager> levelManager)
{
    m_levelManager = levelManager;
    const GameOptions& options = levelManager->GetOptions();
    // Read once here, so later changes to the options do not reach these settings until
    // `Initialize` runs again. An egg hunt is bounded by the camera's rectangle, other levels by
    // their border.
    m_settings = {
        .Bounds = options.IsEgghunt() ? levelManager->GetCameraRect() : levelManager->GetBorderRect(),
        .UseBuggyDamageMultipliers = options.UseBuggyDamage(),
        .VelocityCancel = options.IsSpaceHogs,
        .UseLinearDrag = options.IsSpaceLevel,
        .UseFallingPigs = options.IsRoskLevel,
    };
}

Ref<BlockObject> BlockFactory::GenerateBlock(const BlockCreationData& creationData)
{
    return GenerateBlock(creationData.ToWorldBlock());
}

Ref<BlockObject> BlockFactory::GenerateBlock(const WorldBlock& worldBlock)
{
    const Ref<GameObject> blockTemplate = FindBlockTemplate(worldBlock.definition);
    if (!blockTemplate) {
        Log::Error("Level {}, entry {}: there is no block \"{}\"", m_levelManager->GetOptions().LevelName,
            worldBlock.name, worldBlock.definition);
        return {};
    }
    const Ref<GameObject> object = Instantiate(blockTemplate, m_levelManager->GetBlockContainer());
    BlockSetup setup(*object, worldBlock.definition);
    SetupVacuumEffect(*setup.Block(), m_levelManager->GetOptions());
    setup.ApplyLevelEntry(worldBlock, m_settings);
    WarmUpParticles(*setup.Block());
    SetupSensor(*setup.Block(), worldBlock, m_levelManager->GetLevelData());
    // Comes last, so that the block's own hook meets its finished state, including the sensor's
    // field.
    setup.Block()->OnSetup(worldBlock);
    return setup.Block();
}

void BlockFactory::WarmUpParticles(const BlockObject& block)
{
    for (const Ref<GameObject>& effect : block.JsonDef()->Particles()) {
        // `m_warmedUpParticles` remembers the effects already prepared, so twenty blocks that
        // share an effect cause one warm-up. Null entries are skipped.
        if (effect && std::ranges::find(m_warmedUpParticles, effect) == m_warmedUpParticles.end()) {
            EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect, EffectPool::IdlePosition);
            m_warmedUpParticles.push_back(effect);
        }
    }
}

// Turns an existing object into ground, borrowing material and definition from the `Ground`
// template without copying that template. The body is added before the lookup, so on false the
// object has a static body but no `BlockObject` from here.
bool BlockFactory::CreateStaticGround(Ref<GameObject> baseObj)
{
    const Ref<Rigidbody2D> body = baseObj->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
    const Ref<GameObject> groundTemplate = FindBlockTemplate("Ground");
    if (!groundTemplate) {
        return false;
    }
    body->SetSharedMaterial(groundTemplate->GetComponent<Rigidbody2D>()->SharedMaterial());

    const Ref<BlockDefinition> definition = groundTemplate->GetComponent<BlockDefinition>();
    const Ref<BlockObject> block = baseObj->AddComponent<BlockObject>();
    block->SetMaterialData(definition->Material());
    block->SetMaterialName(definition->Data().materialName);
    block->SetDamageScore(1);
    block->SetDamageFactor(std::make_shared<DamageFactor>());
    return true;
}

Ref<GameObject> BlockFactory::CreateDynamicObject(std::string_view objName, Vec2 position)
{
    const Ref<GameObject> blockTemplate = FindBlockTemplate(objName);
    if (!blockTemplate) {
        Log::Warning("No block found for id: {}", objName);
        return {};
    }
    const Ref<GameObject> object = Instantiate(blockTemplate);
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    // There is no level entry here, so `ApplyDynamic` takes the place of `ApplyLevelEntry`. This
    // method does not run the particle warm-up, the sensor setup or `OnSetup` either.
    BlockSetup(*object, objName).ApplyDynamic(m_settings.UseLinearDrag);
    return object;
}

// The new block takes over place and angle; the container is only read, and removing it is left to
// the caller.
Ref<GameObject> BlockFactory::CreateContentBlock(Ref<GameObject> container, std::string_view blockName)
{
    const Ref<GameObject> object = CreateDynamicObject(blockName);
    if (object) {
        object->GetTransform()->SetPosition(container->GetTransform()->Position());
        object->GetTransform()->SetAngle(container->GetTransform()->Angle());
    }
    return object;
}

// Makes the block that another turns into. The old block is only read, and what must outlive the
// change is copied: place, angle, sorting, goal status, settings and linear velocity. Spin is not
// carried over.
Ref<BlockObject> BlockFactory::CreateTransformationBlock(Ref<BlockObject> block, std::string_view blockName)
{
    const Ref<GameObject> object = CreateContentBlock(block->GetGameObject(), blockName);
    if (!object) {
        return {};
    }
    if (const Ref<Transform> view = object->GetTransform()->Find("View")) {
        // Moves the picture alone by one unit in z, from 0 to -1 for example, while the object
        // with its body keeps its place.
        view->SetPosition(view->Position() - Vec3(0.0f, 0.0f, 1.0f));
    }
    const Ref<BlockObject> replacement = object->GetComponent<BlockObject>();
    replacement->SetWorldZOrderAndSortingOrder(block->WorldZOrder());
    replacement->SetIsLevelGoal(block->IsLevelGoal());
    replacement->SetSettings(block->Settings());
    if (replacement->Body() && block->Body()) {
        replacement->Body()->SetLinearVelocity(block->Body()->LinearVelocity());
    }
    const Vec2 position = replacement->Position();
    Log::Info("<color=cyan>Block '{}' placed at ({}, {}), z {}</color>", blockName, position.x, position.y,
        block->WorldZOrder());
    return replacement;
}

// Builds a bird for the slingshot out of a TNT block, in much the same steps as
// `BirdFactory::GenerateBird` but with constants for launch force and density.
Ref<GameObject> BlockFactory::CreateTntPowerUp()
{
    const Ref<GameObject> object = CreateDynamicObject(TntPowerUpId);
    if (!object) {
        return {};
    }
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    const Ref<Rigidbody2D> body = block->Body();
    // The object is to behave as a bird now, so its block component is switched off; it still
    // supplies the body, sprite and definition.
    block->SetEnabled(false);
    const Ref<BirdAnimator> animator
        = object->GetTransform()->Find("View")->GetGameObject()->AddComponent<BirdAnimator>();
    object->SetTag("Bird");
    object->SetLayer(Layers::NameToLayer("QueueVudid"));
    object->SetActive(true);

    const Ref<Bird> bird = object->AddComponent<Bird>();
    bird->Initialize(TntPowerUpId, TntPowerUpId);
    bird->SetLevelRect(m_levelManager->GetBorderRect());
    bird->SetRigidbody2D(body);
    bird->SetSlingshotLaunchForce(TntLaunchForce);
    bird->SetDensity(TntDensity);
    bird->SetDamageFactor(std::make_shared<DamageFactor>());
    bird->SetSpecialty(object->GetComponent<ParachuteSpecialty>());
    DressTntAsBird(*animator, *block);

    body->SetAngularDamping(TntAngularDamping);
    bird->SetCachedMass(body->Mass());
    body->SetBodyType(RigidbodyType2D::Kinematic);
    return object;
}

Ref<GameObject> BlockFactory::CreateLevelWater()
{
    const Ref<GameObject> water = BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority("Water", true);
    return water ? Instantiate(water) : nullptr;
}

bool BlockFactory::IsCollectedGoldenEgg(const WorldBlock& worldBlock, std::string_view levelName)
{
    // Eggs are looked up without the extension: `Level7.json` becomes `Level7`. Only the local
    // view is shortened.
    if (levelName.ends_with(".json")) {
        levelName.remove_suffix(std::string_view(".json").size());
    }
    if (!GoldenEggsController::IsInitialized() || !GoldenEggsController::IsGoldenEggAcquiredOnLevel(levelName)) {
        return false;
    }
    if (GoldenEggsController::IsGoldenEggBlock(worldBlock.definition)) {
        return true;
    }
    std::set<std::string> connected;
    // The operands must stay in this order: `MooncakeConnectedByBlock` fills `connected`, which is
    // then searched by the entry's name and not by its definition.
    return GoldenEggsController::IsMooncakeLevel(levelName)
        && GoldenEggsController::MooncakeConnectedByBlock(levelName, connected) && connected.contains(worldBlock.name);
}

// An ice bird that was rescued should not be trapped again; apart from that, only collected eggs
// are left out.
bool BlockFactory::IsExcludedBlock(const WorldBlock& worldBlock, std::string_view levelName)
{
    if (worldBlock.definition == Rescuable::TrappedIceBirdId && Rescuable::IsIceBirdRescued()) {
        return true;
    }
    return IsCollectedGoldenEgg(worldBlock, levelName);
}

// Objects that have a `PigAnimator` are left alone, as are those without a `View`. Call it once
// per object, since an existing `CharacterAnimator` is not looked for.
void BlockFactory::SetupCharacterAnimator(Ref<GameObject> object)
{
    const Ref<Transform> view = object->GetTransform()->Find("View");
    if (view && !object->GetComponentInChildren<PigAnimator>()) {
        view->GetGameObject()->AddComponent<CharacterAnimator>()->Initialize(object->GetComponent<BlockDefinition>());
    }
}

void BlockFactory::ResetCharacterAnimator(Ref<GameObject> object)
{
    if (const Ref<PigAnimator> pig = object->GetComponentInChildren<PigAnimator>()) {
        pig->DoReset(true);
    } else if (const Ref<CharacterAnimator> character = object->GetComponentInChildren<CharacterAnimator>()) {
        character->DoReset();
    }
}

void BlockFactory::SetDensity(Ref<GameObject> object, float density)
{
    SetDensity(object->GetComponent<Rigidbody2D>(), object->GetComponent<Collider2D>(), density);
}

void BlockFactory::SetDensity(Ref<Rigidbody2D> body, Ref<Collider2D> collider, float density)
{
    // A density has a use only where the mass is computed from it, so all of these must hold.
    // Otherwise the call does nothing: a kinematic bird, for instance, keeps the density it has.
    if (body && collider && body->UseAutoMass() && body->IsDynamic() && collider->IsActiveAndEnabled()
        && collider->AttachedRigidbody() == body) {
        collider->SetDensity(density);
    }
}

} // namespace tarnwick
