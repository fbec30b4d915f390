/*
 * Keeps a level object's durability, points, looks, sound and attached behaviours. A hit enters
 * through OnHit, OnEagleHit or OnExplosionHit and passes to InflictDamage, which takes it from the
 * armour and then from the strength; a change of strength picks the sprite for the new health
 * percentage, and the hit's event follows whatever the result. Nothing here destroys a block whose
 * strength is gone. Changes that may end a block's rest call Stir, which advances a counter shared
 * by all blocks. Awake gathers the collider that Start then reads, while the definition and the
 * sprite renderer are looked up on first use and kept.
 */
#include "model/blocks/BlockObject.h"

#include "abilities/ISpecialty.h"
#include "abilities/portals/Portal.h"
#include "audio/DestructiblesAudioHandlers.h"
#include "features/shop/GoldenEggsController.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/characters/CharacterAnimator.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/EffectFactory.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "world/BlockBehaviour.h"
#include "world/pigs/Werepig.h"

namespace tarnwick {

namespace {

constexpr Color ExtinguishedTint{0.1700783f, 0.2328508f, 0.245283f, 1.0f};
constexpr float SelfDestructionHitsPerSecond = 10.0f;
/// While a block wears itself away: its small hits, ten a second, make no damage sound, which would crackle on for the
/// whole of its life (a boss's notes, a cannon's plungers, a light crystal's pool).
thread_local bool wearingAway = false;

/// Cuts the fraction off, and copes with values that no integer holds.
int Truncate(float value)
{
    return FloorToInt(std::trunc(value));
}

int WithGoldenBonus(int points, bool golden)
{
    // The fraction is dropped after the multiplication, so the bonus never rounds up.
    return golden ? Truncate(static_cast<float>(points) * Score::GoldenBlockScoreMultiplier) : points;
}

} // namespace

BlockObject::BlockObject() = default;
BlockObject::~BlockObject() = default;

void BlockObject::Awake()
{
    m_collider = GetComponent<Collider2D>();
    // Takes in the behaviours present at this moment; later ones have to come through
    // RegisterBehaviour to be called.
    m_blockBehaviours = GetComponents<BlockBehaviour>();
}

void BlockObject::Start()
{
    // A density of exactly 0 marks a block that must not move, so its body becomes static.
    if (m_collider && m_body && m_collider->Density() == 0.0f) {
        m_body->SetBodyType(RigidbodyType2D::Static);
    }
    m_isEggGrenade = BlockId() == "EggGranade";
    // The reset is needed: m_lastHealthPercentage starts at 0, and SetDamageSprite otherwise takes
    // a value below 1 as a reason to leave the sprite alone.
    SetDamageSprite(true);
    DropCollectedGoldenEggs();
}

void BlockObject::DropCollectedGoldenEggs()
{
    if (m_spawnedObjects.empty() || !GoldenEggsController::IsInitialized()) {
        return;
    }
    const Ref<GameController> game = GameController::Find();
    if (!game || !game->Options()
        || !GoldenEggsController::IsGoldenEggAcquiredOnLevel(game->Options()->LevelNameWithoutDotJson())) {
        return;
    }
    // The ids are matched by substring, so variants with a prefix or suffix go as well. Other
    // pieces stay in their order.
    std::erase_if(m_spawnedObjects, [](const std::string& id) {
        return id.find("ExtraGoldenEgg") != std::string::npos || id.find("BLOCK_EGGSTEROID") != std::string::npos;
    });
}

Ref<BlockDefinition> BlockObject::JsonDef() const
{
    // A missing definition is not remembered, so the search is repeated until one is found.
    if (!m_jsonDef) {
        m_jsonDef = GetComponent<BlockDefinition>();
    }
    return m_jsonDef;
}

const std::string& BlockObject::BlockId() const
{
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none;
    const Ref<BlockDefinition> definition = JsonDef();
    return definition ? definition->Data().blockId : none;
}

namespace {
// One counter for all blocks, so stamps taken from different blocks can be compared.
std::uint64_t stirRevision = 0;
} // namespace

std::uint64_t BlockObject::StirRevision()
{
    return stirRevision;
}

void BlockObject::Stir()
{
    // A block that is stepped in full anyway tells nobody.
    if (m_wasFoundAtRest) {
        m_stirStamp = ++stirRevision;
    }
}

void BlockObject::SetMaterialData(Asset<MaterialData> material)
{
    Stir();
    m_materialData = std::move(material);
    // Current and maximum values start equal. They are assigned directly, so neither the damage
    // sprite nor the armour overlay is updated here. The material must not be null, as it is read
    // without a check.
    m_strength = m_maxStrength = m_materialData->strength;
    m_armor = m_maxArmor = m_materialData->armor;
    m_defence = m_materialData->defence;
    // A water density of 0 means that none was given, and the ordinary density stands in.
    m_densityInWater
        = m_materialData->densityInWater != 0.0f ? m_materialData->densityInWater : m_materialData->density;
    m_floatability = m_materialData->floatability;
    m_controllable = m_materialData->controllable;
    m_distance = m_materialData->distance;
}

bool BlockObject::IsPortal() const
{
    return static_cast<bool>(GetComponent<Portal>());
}

bool BlockObject::IsTransforming() const
{
    const Ref<Werepig> werepig = GetComponent<Werepig>();
    return werepig && werepig->IsTransforming();
}

void BlockObject::SetStrength(float strength)
{
    m_strength = strength;
    Stir();
    SetDamageSprite(false);
}

void BlockObject::SetArmor(float armor)
{
    m_armor = std::max(armor, 0.0f);
    const Ref<BlockDefinition> definition = JsonDef();
    // Runs on each call that leaves the armour at 0. InflictDamage calls this method only while
    // there is armour to absorb with, so its hits shatter the overlay once, when the last armour
    // goes.
    if (m_armor == 0.0f && definition && definition->Overlay() == BlockOverlay::Type::Armor) {
        definition->HideOverlay();
        AddParticles(definition->ShatterEffect());
    }
}

void BlockObject::SetTemporaryDefence(float defence, float seconds)
{
    // The real defence is saved only when no temporary one is running. With a defence of 5 raised
    // to 20 and then, before the time is up, to 30, the saved value stays 5; saving again would
    // make 20 permanent.
    if (m_defenceTimer <= 0.0f) {
        m_realDefence = m_defence;
    }
    // A time of 0 or less ends the effect at once and puts the saved defence back.
    m_defence = seconds > 0.0f ? defence : m_realDefence;
    m_defenceTimer = seconds;
    Stir();
}

int BlockObject::HealthPercentage() const
{
    // Measured against the maximum strength alone: strength 50 with armour 30 of a maximum 100
    // gives 80, and full strength with the same armour gives 130.
    return Truncate((m_strength + m_armor) / m_maxStrength * 100.0f);
}

bool BlockObject::InflictDamage(float damage)
{
    // Written as a negation so that a NaN is refused along with zero and negative damage.
    if (!(damage > 0.0f) || !m_takeDamage || GetGameObject()->Layer() == Layers::NameToLayer("NonColliding")) {
        return false;
    }
    // With armour 30, damage of 50 uses up the armour and takes the remaining 20 from the
    // strength, which may fall below 0. The block's defence is not applied here.
    const float absorbed = std::min(m_armor, damage);
    if (absorbed > 0.0f) {
        SetArmor(m_armor - absorbed);
    }
    if (const float rest = damage - absorbed; rest > 0.0f) {
        SetStrength(m_strength - rest);
    }
    if (!wearingAway) {
        PlaySound(DestructionType::Damage, 0.0f);
    }
    return true;
}

void BlockObject::OnHit(float damage)
{
    InflictDamage(damage);
    // Listeners receive the damage that was asked for, not the part that got through, with
    // negative values raised to 0.
    OnDamage.Raise(std::max(damage, 0.0f));
}

void BlockObject::OnEagleHit(float damage)
{
    InflictDamage(damage);
    OnEagleDamage.Raise(std::max(damage, 0.0f));
}

void BlockObject::OnExplosionHit(float damage)
{
    InflictDamage(damage);
    OnExplosionDamage.Raise(std::max(damage, 0.0f));
}

void BlockObject::OnEagleImpulse(Vec2 force)
{
    if (m_body) {
        m_body->AddForce(force, ForceMode2D::Impulse);
    }
    // Raised even without a body, so listeners can react to a push that moves nothing.
    OnEagleForce.Raise(force);
}

void BlockObject::OnExplosionImpulse(Vec2 force)
{
    if (m_body) {
        m_body->AddForce(force, ForceMode2D::Impulse);
    }
    OnExplosionForce.Raise(force);
}

void BlockObject::OnExplosionImpulseAt(Vec2 force, Vec2 position)
{
    if (m_body) {
        m_body->AddForceAtPosition(force, position, ForceMode2D::Impulse);
    }
    // Listeners get the force but not the point where it was applied.
    OnExplosionForce.Raise(force);
}

RoutineHandle BlockObject::StartGradualSelfDestroying(float lifetime)
{
    // A maximum strength of 100 over 5 seconds is 20 a second, which SelfDestroy deals as ten hits
    // of 2. Armour absorbs these hits first and so lengthens the block's life. An inactive block
    // gets an empty handle.
    return IsAlive() ? StartRoutine(SelfDestroy(m_maxStrength / lifetime)) : RoutineHandle();
}

Routine BlockObject::SelfDestroy(float damagePerSecond)
{
    while (IsAlive()) {
        co_await RealSeconds(1.0f / SelfDestructionHitsPerSecond);
        // Set after the wait and cleared before the next one. Held across the suspension, the flag
        // would also silence hits on other blocks.
        wearingAway = true;
        OnHit(damagePerSecond / SelfDestructionHitsPerSecond);
        wearingAway = false;
    }
}

int BlockObject::PointsForDamage() const
{
    return WithGoldenBonus(m_damageScore, m_isGolden);
}

int BlockObject::PointsForDestruction() const
{
    const Ref<BlockDefinition> definition = JsonDef();
    const bool hasOwnScore = definition && definition->Data().destroyedScoreInc;
    // A goal earns the fixed score, without a golden bonus, unless its definition has a
    // destroyedScoreInc. In that case m_destroyedScore counts, as for other blocks.
    return m_isLevelGoal && !hasOwnScore ? Score::PigSquashed : WithGoldenBonus(m_destroyedScore, m_isGolden);
}

int BlockObject::GetPointsForDestruction(float multiplier) const
{
    if (m_isUnearned) {
        return 0;
    }
    // The golden bonus has already been truncated, and the product is truncated again: 75 points
    // at 1.5 give 112.
    return Truncate(static_cast<float>(PointsForDestruction()) * multiplier);
}

void BlockObject::SetColliderDensity(float density)
{
    if (m_collider) {
        m_collider->SetDensity(density);
    }
}

Vec3 BlockObject::Rotation() const
{
    const Vec3 tilt = GetTransform()->LocalEulerAngles();
    // Repeat wraps negative angles, so -90 comes out as 270.
    return {Repeat(tilt.x, 360.0f), Repeat(tilt.y, 360.0f), Repeat(GetTransform()->Angle(), 360.0f)};
}

void BlockObject::SetExtinguishState()
{
    // The exchange sets the flag and reads its old value in one step, so a second call changes
    // nothing.
    if (std::exchange(m_isExtinguished, true)) {
        return;
    }
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) {
        renderer->SetColor(ExtinguishedTint);
    }
    m_buffParticles.clear();
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->Stop();
    }
}

bool BlockObject::SpecialtyIsActivatedOnDestroy() const
{
    return m_specialty && m_specialty->IsActivatedOnDestroy();
}

void BlockObject::OnSetup(const WorldBlock& entry)
{
    // Iterates over a copy, because a behaviour may add or remove others while it is being called.
    // The null check skips those that are gone by their turn.
    for (const Ref<BlockBehaviour>& behaviour : std::vector(m_blockBehaviours)) {
        if (behaviour) {
            behaviour->OnSetup(entry);
        }
    }
}

void BlockObject::OnLevelReady(GameModelTarnwick& model)
{
    // Set before the loop: a behaviour registered during it is told at once by RegisterBehaviour,
    // and as the copy below does not hold it, it is not told twice.
    m_isLevelLoaded = true;
    for (const Ref<BlockBehaviour>& behaviour : std::vector(m_blockBehaviours)) {
        if (behaviour) {
            behaviour->OnLevelReady(model);
        }
    }
}

void BlockObject::RegisterBehaviour(GameModelTarnwick& model, Ref<BlockBehaviour> behaviour)
{
    m_blockBehaviours.push_back(behaviour);
    Stir();
    if (m_isLevelLoaded) {
        behaviour->OnLevelReady(model);
    }
}

bool BlockObject::DestroyBehaviour(Ref<BlockBehaviour> behaviour)
{
    // Taken off the list before it is destroyed, so the list keeps no reference to it. A behaviour
    // that was not registered is still passed to Destroy.
    const bool wasRegistered = behaviour && std::erase(m_blockBehaviours, behaviour) > 0;
    Stir();
    Destroy(behaviour);
    return wasRegistered;
}

void BlockObject::ForEachBehaviourInReverse(const std::function<void(BlockBehaviour&)>& call)
{
    for (std::size_t i = m_blockBehaviours.size(); i-- > 0;) {
        // The size is checked again because a call may remove more than itself. If the last of
        // three removes two entries, index 1 no longer exists and is skipped.
        if (i < m_blockBehaviours.size() && m_blockBehaviours[i]) {
            call(*m_blockBehaviours[i]);
        }
    }
}

Ref<SpriteRenderer> BlockObject::GetSpriteRenderer() const
{
    if (!m_spriteRenderer) {
        m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    }
    return m_spriteRenderer;
}

void BlockObject::SetWorldZOrderAndSortingOrder(int order)
{
    m_worldZOrder = order;
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) {
        renderer->SetSortingOrder(order);
    }
}

const DamageSprite& BlockObject::CurrentDamageSprite() const
{
    static const DamageSprite none;
    if (m_damageSprites.empty()) {
        return none;
    }
    const int health = HealthPercentage();
    // Bounds are inclusive and the first matching entry wins. With entries 67..100, 34..66 and
    // 0..33, a health of 66 selects the second.
    for (const DamageSprite& entry : m_damageSprites) {
        if (entry.min <= health && health <= entry.max) {
            return entry;
        }
    }
    // Health below the last range, such as a negative one, keeps the most damaged look.
    if (health < m_damageSprites.back().min) {
        return m_damageSprites.back();
    }
    // Health above the first range is normal for an armoured block and gets the undamaged sprite
    // silently. Anything else that arrives here fell into a gap between ranges, which is logged.
    if (health <= m_damageSprites.front().max) {
        Log::Warning("Unable to resolve damage sprite for {} at {}%", m_name, health);
    }
    return m_damageSprites.front();
}

void BlockObject::SetDamageSprite(bool reset)
{
    const int health = HealthPercentage();
    // Once the stored percentage is below 1 the sprite stays as it is, until a caller passes
    // `reset`. An unchanged percentage saves the component searches below.
    if (!reset && (m_lastHealthPercentage < 1 || m_lastHealthPercentage == health)) {
        return;
    }
    m_lastHealthPercentage = health;

    // A pig's face parts choose their own sprites, the first renderer's among them.
    if (const Ref<PigAnimator> pig = GetComponentInChildren<PigAnimator>()) {
        pig->SetDamage(health);
    } else if (const Ref<CharacterAnimator> character = GetComponentInChildren<CharacterAnimator>()) {
        character->UpdateSprite();
    } else if (GetSpriteRenderer() && !m_damageSprites.empty()) {
        GetSpriteRenderer()->SetSprite(CurrentDamageSprite().sprite);
    }
}

Ref<GameObject> BlockObject::AddParticles(Ref<GameObject> effect, const BlockParticleOptions& options)
{
    if (!effect) {
        return {};
    }
    std::optional<Vec2> amounts = options.amounts;
    // The caller's amounts come first, then the definition's, where zero means unset. If neither
    // is given, the value goes to the factory empty.
    if (!amounts && JsonDef() && JsonDef()->ParticleAmounts() != Vec2(0.0f)) {
        amounts = JsonDef()->ParticleAmounts();
    }
    return EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect,
        options.position.value_or(Position()),
        {.particleAmounts = amounts,
            .orderInLayer = options.sortingOrder,
            .useDelayHelper = options.useDelayHelper,
            .scale = options.scale});
}

std::vector<Ref<GameObject>> BlockObject::AddParticles(
    const std::vector<Ref<GameObject>>& effects, const BlockParticleOptions& options)
{
    std::vector<Ref<GameObject>> instances;
    for (const Ref<GameObject>& effect : effects) {
        // Null effects are skipped, so the result can be shorter than the input and its indices
        // need not match.
        if (effect) {
            instances.push_back(AddParticles(effect, options));
        }
    }
    return instances;
}

Ref<GameObject> BlockObject::AddParticles(std::string_view keyword, const BlockParticleOptions& options)
{
    // When no name matches, the lookup gives an empty reference, which the overload above turns
    // into an empty result.
    return JsonDef() ? AddParticles(JsonDef()->FindParticle(keyword), options) : nullptr;
}

void BlockObject::PlaySound(DestructionType type, float modifier)
{
    if (m_soundId.empty()) {
        return;
    }
    DestructiblesAudioHandlers::Instance()->RegisterEvent(Position(), type, m_soundId, modifier, UseCharacterAudio());
}

bool BlockObject::UseCharacterAudio() const
{
    // Goals use the character audio, except those whose sound id is "Balloon" or "Ice".
    return m_isLevelGoal && m_soundId != "Balloon" && m_soundId != "Ice";
}

} // namespace tarnwick
