/*
 * Turns a freshly instantiated template into a working block by copying the values of its
 * definition, and of its level entry if there is one, onto the block, body, collider and
 * renderers. The constructor adds the block component and gathers the parts that the steps share;
 * then the caller runs either the level path or the path for objects that appear during play. Both
 * paths use the same small steps but in a different order, because later steps read or overwrite
 * what earlier ones set. Body and collider may be absent, so the steps that use them check first
 * or hand them on as they are.
 */
#include "model/factory/BlockSetup.h"

#include "abilities/SpecialtyBase.h"
#include "model/blocks/BlockAnimator.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimator.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/factory/SpecialtyFactory.h"
#include "model/level/WorldBlock.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {

namespace {

// The linear damping ConfigureBody gives a body when the level uses linear drag.
constexpr float SpaceLinearDamping = 0.15f;
constexpr float SpawnDefenceSeconds = 0.2f;

// Zero stands for "not set" in level entries and definitions, so a real zero cannot be asked for
// through this: NonZeroOr(0, 1) gives 1, while NonZeroOr(-2, 1) gives -2.
float NonZeroOr(float value, float fallback)
{
    return value != 0.0f ? value : fallback;
}

} // namespace

// The members are initialised in the order the class declares them, and m_data needs m_definition
// before it. Object, definition, data and block are held by reference, so a BlockSetup must not
// outlive the object. The definition is dereferenced unchecked; body and collider may stay empty.
BlockSetup::BlockSetup(GameObject& object, std::string_view definitionId)
    : m_object(object)
    , m_definition(*object.GetComponent<BlockDefinition>())
    , m_data(m_definition.Data())
    , m_block(*object.AddComponent<BlockObject>())
    , m_body(object.GetComponent<Rigidbody2D>())
    , m_collider(object.GetComponent<Collider2D>())
{
    m_block.SetDefinition(definitionId);
    m_block.SetIgnoreExplosion(m_data.materialData.ignoreExplosion);
    m_block.SetIgnoreExplosionDamage(m_data.materialData.ignoreExplosionDamage);
    m_block.SetSoundId(m_definition.SoundId());
    m_block.SetSpawnedObjects(m_data.spawnedObjects);
}

// The order matters. The collider takes its shape before ApplySprites builds a mesh from its
// points, the body is placed before looping effects are created at the block's position, and
// overrides come after ApplyMaterial and ApplyKind so that the entry has the last word.
void BlockSetup::ApplyLevelEntry(const WorldBlock& entry, const BlockSettings& settings)
{
    if (CharacterAnimator::ShouldAnimate(m_data.blockId)) {
        BlockFactory::SetupCharacterAnimator(&m_object);
    }
    m_block.SetName(entry.name);
    m_block.SetSettings(settings);
    m_block.SetIsLevelGoal(m_data.levelGoal);
    m_block.SetWorldZOrder(entry.z_order);
    m_block.SetFakeDestroy(m_data.fakeDestroy);

    ApplyMaterial();
    ShapeCollider(entry);
    PlaceBody(entry);
    ConfigureBody(settings.UseLinearDrag);
    ApplySprites();
    // The entry wins if it names a value: with z_order 0 and a blank layer, the definition's order
    // and default layer are used; with z_order 7 and a blank layer, order 7 on the default layer.
    ApplySorting(entry.z_order != 0 ? entry.z_order : m_data.spriteData.z_order,
        Strings::IsBlank(entry.z_layer) ? m_definition.DefaultLayer() : entry.z_layer);
    ApplyKind();
    if (entry.overrides) {
        ApplyOverrides(*entry.overrides);
    }
    ApplyConstantForce({entry.forceX, entry.forceY});
    AttachLoopingParticles();
    ApplyCollisionLayer();

    // Tested after the overrides, so a density given by the entry counts here. A body whose
    // collider still has zero density is made static.
    if (m_body && m_collider && m_collider->Density() == 0.0f) {
        m_body->SetBodyType(RigidbodyType2D::Static);
    }
    if (const Ref<SpriteRenderer> sprite = m_block.GetSpriteRenderer()) {
        // The sprite's colour is recorded before the entry's tint replaces it, so the block still
        // knows its untinted colour.
        m_block.SetOriginalSpriteColor(sprite->GetColor());
        sprite->SetColor(entry.color ? entry.color->ToColor() : sprite->GetColor());
        // This can hide the sprite but never show it: one that is already disabled stays disabled
        // whatever the material says.
        sprite->SetEnabled(sprite->Enabled() && !m_data.materialData.invisible);
    }
}

// There is no level entry here, so shape, position, mass and gravity are not taken from one.
// ConfigureBody runs before ApplySorting because it may make the body static, and that decides the
// order: 1 for a static body, 0 otherwise.
void BlockSetup::ApplyDynamic(bool useLinearDrag)
{
    ConfigureBody(useLinearDrag);
    ApplyMaterial();
    ApplySprites();
    ApplySorting(m_body && m_body->IsStatic() ? 1 : 0, m_definition.DefaultLayer());
    ApplyKind();
    // A zero vector makes both components fall back to the material's force.
    ApplyConstantForce({});
    AttachLoopingParticles();
    ApplyCollisionLayer();
    // Unlike a level entry, a body without density is not made static here; it only loses its
    // gravity and can still be moved in other ways.
    if (m_body && (!m_collider || m_collider->Density() == 0.0f)) {
        m_body->SetGravityScale(0.0f);
    }
}

void BlockSetup::ApplyMaterial()
{
    if (const Asset<MaterialData>& material = m_definition.Material()) {
        m_block.SetMaterialData(material);
        BlockFactory::SetDensity(m_body, m_collider, material->density);
    }
}

// Each shape reads its own fields, and a value that is missing keeps the template's shape. A box
// needs both sides: width 2 with height 0 changes nothing.
void BlockSetup::ShapeCollider(const WorldBlock& entry)
{
    if (const auto circle = m_collider.As<CircleCollider2D>(); circle && entry.radius > 0.0f) {
        circle->SetRadius(entry.radius);
    }
    if (const auto box = m_collider.As<BoxCollider2D>(); box && entry.width != 0.0f && entry.height != 0.0f) {
        box->SetSize({entry.width, entry.height});
    }
    if (const auto polygon = m_collider.As<PolygonCollider2D>(); polygon && !entry.points.empty()) {
        polygon->SetPoints(entry.points);
    }
}

void BlockSetup::PlaceBody(const WorldBlock& entry)
{
    m_block.SetAngle(entry.WorldAngle());
    m_block.SetScale({entry.scaleX, entry.scaleY});
    m_object.GetTransform()->SetPositionAndAngle(entry.WorldPosition(), entry.WorldAngle());
    m_object.GetTransform()->SetLocalScale(Vec3(entry.scaleX, entry.scaleY, 0.0f));
    if (!m_body) {
        return;
    }
    // Gravity is taken as it stands, so 0 means weightless, whereas a mass of 0 means that the
    // body keeps the one it has.
    m_body->SetGravityScale(entry.gravityScale);
    if (entry.mass != 0.0f) {
        m_body->SetMass(entry.mass);
    }
}

void BlockSetup::ConfigureBody(bool useLinearDrag)
{
    // Only the "View" child is scaled, so the collider on the object itself keeps its size. A
    // scale of 0 leaves the view as the template has it.
    if (const Ref<Transform> view = m_object.GetTransform()->Find("View"); view && m_data.scale != 0.0f) {
        view->SetLocalScale(Vec3(m_data.scale, m_data.scale, 0.0f));
    }
    if (!m_body) {
        return;
    }
    m_body->SetCollisionDetectionMode(CollisionDetectionMode2D::Discrete);
    m_body->SetAngularDamping(NonZeroOr(m_data.materialData.angularDamping, 1.0f));
    // Linear damping belongs to the level (space drag or none), whatever the template's body says.
    m_body->SetLinearDamping(useLinearDrag ? SpaceLinearDamping : 0.0f);
    // Any one of three signs makes the body static: the collider type, or "immovable" or
    // "noCollision" anywhere in the material name. Nothing here turns a static body back into a
    // dynamic one.
    if (m_data.materialData.collider == ColliderType::staticType || Strings::Contains(m_data.materialName, "immovable")
        || Strings::Contains(m_data.materialName, "noCollision")) {
        m_body->SetBodyType(RigidbodyType2D::Static);
    }
    m_block.SetBody(m_body);
}

void BlockSetup::ApplySprites()
{
    const Ref<SpriteRenderer> renderer = m_block.GetSpriteRenderer();
    // A block without damage sprites gets its present sprite as the only one, so the list passed
    // on below is empty only when there is no renderer either.
    if (renderer && m_definition.DamageSprites().empty()) {
        DamageSprite only;
        only.sprite = renderer->GetSprite();
        only.max = 100;
        m_definition.AddDamageSprite(only);
    }
    m_block.SetDamageSprites(m_definition.DamageSprites());
    AssignPolyMesh();
}

// Fills the block's mesh with the outline of its polygon collider, so the picture matches the
// physical shape. On any failure the renderer keeps the mesh it had.
void BlockSetup::AssignPolyMesh()
{
    const Ref<MeshRenderer> renderer = m_object.GetComponentInChildren<MeshRenderer>();
    const Ref<PolygonCollider2D> polygon = m_collider.As<PolygonCollider2D>();
    if (!renderer || !polygon) {
        return;
    }
    // Fewer than three points enclose no area, so there is nothing to triangulate.
    if (polygon->Points().size() < 3) {
        Log::Error("Trying to create a {} vertex polygon mesh for block {}, mesh not created", polygon->Points().size(),
            m_object.Name());
        return;
    }
    // Both conditions must hold: a background block that has a body still gets its mesh.
    if (!m_body && m_object.Name().starts_with(BlockFactory::StaticBackgroundBlockIdentifier)) {
        return;
    }
    Mesh mesh = Mesh::FromPolygon(polygon->Points());
    if (mesh.triangles.empty()) {
        Log::Error("Failed to create polyground mesh for {}!", m_object.Name());
        return;
    }
    renderer->SetMesh(std::move(mesh));
}

void BlockSetup::ApplySorting(int order, const std::string& layer)
{
    if (const Ref<SortingGroup> group = m_object.GetComponentInChildren<SortingGroup>()) {
        group->SetSortingLayerName(layer);
        group->SetSortingOrder(order);
        // Inside the group the layer comes first too, so a body must not leave its face behind.
        for (const Ref<SpriteRenderer>& part : group->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            part->SetSortingLayerName(layer);
        }
    }
    const Ref<SpriteRenderer> sprite = m_block.GetSpriteRenderer();
    if (!sprite) {
        return;
    }
    sprite->SetSortingLayerName(layer);
    sprite->SetSortingOrder(order);

    const Ref<BlockOverlay> overlay = m_definition.OverlayComponent();
    if (overlay && overlay->HasArmor() && overlay->GetGameObject()->ActiveSelf()) {
        // The body is drawn one step behind its armour: with the overlay's sprite at order 5 the
        // body moves to 4, whatever order was passed in.
        sprite->SetSortingOrder(overlay->GetComponentInChildren<SpriteRenderer>()->SortingOrder() - 1);
    }
}

void BlockSetup::ApplyKind()
{
    m_block.SetMaterialName(m_data.materialName);
    if (m_data.spawnDefence > 0.0f) {
        m_block.SetTemporaryDefence(m_data.spawnDefence, SpawnDefenceSeconds);
    }
    ApplySurface();
    m_block.SetDamageFactor(m_definition.DamageFactors());
    m_block.SetDisableBirdPassThrough(m_data.materialData.disableBirdPassThrough);
    m_block.SetPreventBirdCollision(m_data.materialData.preventBirdCollisionState);
    // Without a configured score the maximum strength is rounded down, 37.8 giving 37. It is read
    // here, before ApplyOverrides may set another strength.
    m_block.SetDamageScore(m_data.damageScore.value_or(FloorToInt(m_block.MaxStrength())));
    m_block.SetDestroyedScore(m_data.destroyedScoreInc.value_or(Score::BlockDestroyed));
    m_block.BuffParticles() = m_definition.BuffParticles();

    if (!m_definition.Animations().empty()) {
        m_block.SetAnimator(m_object.AddComponent<BlockAnimator>());
        for (const SpriteAnimation& animation : m_definition.Animations()) {
            m_block.GetAnimator()->AddAnimation(animation);
        }
    }
    // Without a named specialty the block takes the one the template already carries, if any.
    if (m_data.specialty.empty()) {
        m_block.SetSpecialty(m_object.GetComponent<SpecialtyBase>());
    } else {
        SpecialtyFactory::CreateSpecialty(m_data.specialty, &m_object);
    }
}

// A value the definition leaves out comes from the body's current material: friction 0.8 alone,
// over a current 0.4 and 0.2, gives 0.8 and 0.2. A new material is created, so other bodies that
// share the old one are unaffected. A body that has a material and no values to change keeps it.
void BlockSetup::ApplySurface()
{
    const BlockData::MaterialData& kind = m_data.materialData;
    if (!m_body || (m_body->SharedMaterial() && !kind.friction && !kind.bounciness)) {
        return;
    }
    const PhysicsMaterial2D current = m_body->SharedMaterial() ? *m_body->SharedMaterial() : PhysicsMaterial2D();
    m_body->SetSharedMaterial(PhysicsMaterial2D::Create(
        kind.friction.value_or(current.friction), kind.bounciness.value_or(current.bounciness)));
}

void BlockSetup::ApplyOverrides(const BlockOverrides& overrides)
{
    // Maximum and current value are set together, here and for armour, so the block starts
    // undamaged at its new strength.
    if (overrides.strength != 0.0f) {
        m_block.SetMaxStrength(overrides.strength);
        m_block.SetStrength(overrides.strength);
    }
    if (overrides.armor != 0.0f) {
        m_block.SetMaxArmor(overrides.armor);
        m_block.SetArmor(overrides.armor);
    }
    if (overrides.density != 0.0f) {
        BlockFactory::SetDensity(m_body, m_collider, overrides.density);
    }
    m_block.SetDefence(NonZeroOr(overrides.defence, m_block.Defence()));
    m_block.SetDensityInWater(NonZeroOr(overrides.densityInWater, m_block.DensityInWater()));
    m_block.SetFloatability(NonZeroOr(overrides.floatability, m_block.Floatability()));
    m_block.SetDistance(NonZeroOr(overrides.distance, m_block.Distance()));
    if (!overrides.soundId.empty()) {
        m_block.SetSoundId(overrides.soundId);
    }
    // A list that is present but empty still replaces the definition's, so an entry can make a
    // block spawn nothing.
    if (overrides.spawnedObjects) {
        m_block.SetSpawnedObjects(*overrides.spawnedObjects);
    }
}

void BlockSetup::ApplyConstantForce(Vec2 entryForce)
{
    const MaterialData material = m_definition.Material() ? *m_definition.Material() : MaterialData();
    // The fallback is chosen per component, and y is negated afterwards, whichever source it came
    // from: entry (0, 3) with material force (2, 5) gives (2, -3), and entry (0, 0) gives (2, -5).
    m_block.SetConstantForce({NonZeroOr(entryForce.x, material.forceX), -NonZeroOr(entryForce.y, material.forceY)});
}

void BlockSetup::AttachLoopingParticles()
{
    const BlockData::ParticleData& particles = m_data.particleData;
    for (const std::string& name : particles.loopingParticles) {
        const Ref<GameObject> effectTemplate = m_definition.FindParticle(name);
        // A missing effect costs only itself; the remaining names are still tried.
        if (!effectTemplate) {
            Log::Warning("Block {} missing particle effect {}", m_object.Name(), name);
            continue;
        }
        const Ref<GameObject> effect = EffectFactory::Instance()->GenerateParticleEffectNewInstance(effectTemplate,
            m_block.Position(), {.sortingLayer = particles.sortingLayer, .orderInLayer = particles.sortingOrder});
        // As a child of the block the effect moves with it, and the zero local angle lines it up
        // with the block's own rotation.
        effect->GetTransform()->SetParent(m_object.GetTransform());
        effect->GetTransform()->SetLocalAngle(0.0f);
    }
}

void BlockSetup::ApplyCollisionLayer()
{
    if (!m_data.materialData.collision) {
        m_object.SetLayer(Layers::NameToLayer("BackgroundBlocks"));
        if (m_collider) {
            m_collider->SetIsTrigger(true);
        }
    }
    // Checked last, so a ghost block that does not collide ends on "GhostBlocks" but keeps the
    // trigger set above.
    if (m_data.materialName == "ghostBlock") {
        m_object.SetLayer(Layers::NameToLayer("GhostBlocks"));
    }
}

} // namespace tarnwick
