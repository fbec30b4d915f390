#pragma once

#include "model/blocks/BlockSettings.h"
#include "model/blocks/BlockSprites.h"
#include "model/blocks/DestructionType.h"
#include "model/blocks/TeleportQueue.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/GameObject.h"

#include <cstdint>
#include <optional>

namespace tarnwick {

class BlockAnimator;
class BlockBehaviour;
class BlockDefinition;
class ISpecialty;
class Rigidbody2D;
class RopeController;
class SpriteRenderer;
struct DamageFactor;
struct LevelDataJoint;
struct MaterialData;
struct WorldBlock;

enum class AlteredState { Normal, Frozen, Inflated, Mutated };

/// Chooses the list of pieces that a block splits into.
enum class SpawnMode { Default, Ice, Fire, Radiation };

/// How a block plays an effect. What is left out comes from the block and its definition.
struct BlockParticleOptions {
    std::optional<Vec2> position = {};
    std::optional<Vec2> scale = {};
    /// The least and the most particles.
    std::optional<Vec2> amounts = {};
    int sortingOrder = 0;
    bool useDelayHelper = false;
};

/// Every physical object of a level: a block, a pig, a piece, a rope link, a boss part. The level manager steps it and
/// destroys it once its strength is gone; to destroy one, take its strength or ask the model.
///
/// The bodies are split by topic: BlockObject.cpp (damage and looks), BlockObjectStep.cpp (the physics step),
/// BlockObjectJoints.cpp and BlockObjectDeletion.cpp.
class BlockObject final : public Component {
public:
    /// Kept by both blocks that a joint joins.
    struct JointConnection {
        Ref<Joint2D> Joint;
        Ref<BlockObject> Block1;
        Ref<BlockObject> Block2;
        std::string Name;
        std::shared_ptr<const LevelDataJoint> JointDefinition;

        /// Empty when `block` is neither end.
        Ref<BlockObject> GetOther(Ref<BlockObject> block) const;
        bool operator==(const JointConnection&) const = default;
    };

    /// A joint that a collision breaks when its force exceeds `breakForce`.
    struct JointBreak {
        Ref<Joint2D> joint;
        float breakForce = 0.0f;
    };

    /// Returns true when it has dealt with the contact, which then does no damage and makes no sound.
    using CollisionResolver = std::function<bool(const Collision2D&)>;

    // The three hit events carry the damage and are raised even when the block refused it.
    Event<float> OnDamage;
    Event<float> OnEagleDamage;
    Event<float> OnExplosionDamage;
    Event<Vec2> OnEagleForce;
    Event<Vec2> OnExplosionForce;
    /// A contact with another block, on the model's step.
    Event<Collision2D> CollisionEnterEvent;
    Event<Ref<Collider2D>> TriggerEnterEvent;

    BlockObject();
    ~BlockObject() override;

    // Identity

    /// The block's name in the level.
    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    /// The id of the template that it was made from.
    const std::string& Definition() const { return m_definition; }
    void SetDefinition(std::string_view id) { m_definition = id; }
    /// Empty for the ground.
    Ref<BlockDefinition> JsonDef() const;
    /// The id in the definition's data; empty without one.
    const std::string& BlockId() const;
    const std::string& MaterialName() const { return m_materialName; }
    void SetMaterialName(std::string_view name) { m_materialName = name; }
    const Asset<MaterialData>& GetMaterialData() const { return m_materialData; }
    /// Takes strength, armour, defence and the water values from the material.
    void SetMaterialData(Asset<MaterialData> material);
    const BlockSettings& Settings() const { return m_settings; }
    void SetSettings(const BlockSettings& settings)
    {
        m_settings = settings;
        Stir();
    }
    bool IsPortal() const;
    bool IsTransforming() const;
    bool IsBossCrystalPlanet() const { return BlockId() == "BLOCK_CRYSTAL_PLANET_BOSS"; }
    bool IsSnot() const { return BlockId() == "Snort"; }
    bool IsEggGrenade() const { return m_isEggGrenade; }

    // Durability

    float Strength() const { return m_strength; }
    void SetStrength(float strength);
    float MaxStrength() const { return m_maxStrength; }
    void SetMaxStrength(float strength) { m_maxStrength = strength; }
    float Armor() const { return m_armor; }
    /// At 0 an overlay of armour shatters.
    void SetArmor(float armor);
    float MaxArmor() const { return m_maxArmor; }
    void SetMaxArmor(float armor) { m_maxArmor = armor; }
    float Defence() const { return m_defence; }
    void SetDefence(float defence) { m_defence = defence; }
    /// For that many seconds of model time.
    void SetTemporaryDefence(float defence, float seconds);
    const Asset<DamageFactor>& GetDamageFactor() const { return m_damageFactor; }
    void SetDamageFactor(Asset<DamageFactor> factor) { m_damageFactor = std::move(factor); }
    bool TakeDamage() const { return m_takeDamage; }
    void SetTakeDamage(bool takeDamage) { m_takeDamage = takeDamage; }
    /// Armour counts, so it can exceed 100.
    int HealthPercentage() const;

    /// Armour absorbs first. False when the block is immune or the damage is not positive.
    bool InflictDamage(float damage);
    void OnHit(float damage);
    void OnEagleHit(float damage);
    void OnExplosionHit(float damage);
    void OnEagleImpulse(Vec2 force);
    void OnExplosionImpulse(Vec2 force);
    void OnExplosionImpulseAt(Vec2 force, Vec2 position);
    /// Wears the block down over that many seconds of real time.
    RoutineHandle StartGradualSelfDestroying(float lifetime);

    // Score

    int DamageScore() const { return m_damageScore; }
    void SetDamageScore(int score) { m_damageScore = score; }
    int DestroyedScore() const { return m_destroyedScore; }
    void SetDestroyedScore(int score) { m_destroyedScore = score; }
    /// The block's weight in the star limits of a generated level.
    float ScoreContribution() const { return m_scoreContribution; }
    void SetScoreContribution(float weight) { m_scoreContribution = weight; }
    bool IsGolden() const { return m_isGolden; }
    void SetIsGolden(bool golden) { m_isGolden = golden; }
    bool IsLevelGoal() const { return m_isLevelGoal; }
    void SetIsLevelGoal(bool goal)
    {
        m_isLevelGoal = goal;
        Stir();
    }
    int PointsForDamage() const;
    int PointsForDestruction() const;
    /// None for a block that the level's own attack has set moving (see `IsUnearned`).
    int GetPointsForDestruction(float multiplier) const;
    /// Set moving by the level's own attack, such as a boss's shot, rather than by the player: the damage it takes or
    /// deals and its destruction earn the player nothing, and a loose block that it strikes is set moving the same
    /// way, until it comes to rest or a bird touches it. Blocks that take no ordinary damage are never marked.
    bool IsUnearned() const { return m_isUnearned; }
    void SetUnearned(bool unearned) { m_isUnearned = unearned; }

    // Physics

    Ref<Rigidbody2D> Body() const { return m_body; }
    void SetBody(Ref<Rigidbody2D> body)
    {
        m_body = body;
        Stir();
    }
    Ref<Collider2D> BlockCollider() const { return m_collider; }
    void SetColliderDensity(float density);
    Vec2 Position() const { return GetTransform()->Position2D(); }
    /// In degrees, each in 0..360.
    Vec3 Rotation() const;
    /// The angle in degrees and the scale with which the level placed the block.
    float Angle() const { return m_angle; }
    void SetAngle(float degrees) { m_angle = degrees; }
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    /// Per unit of mass.
    Vec2 ConstantForce() const { return m_constantForce; }
    void SetConstantForce(Vec2 force)
    {
        m_constantForce = force;
        Stir();
    }
    float DensityInWater() const { return m_densityInWater; }
    void SetDensityInWater(float density) { m_densityInWater = density; }
    float Floatability() const { return m_floatability; }
    void SetFloatability(float floatability) { m_floatability = floatability; }
    float Distance() const { return m_distance; }
    void SetDistance(float distance) { m_distance = distance; }
    /// Set by a mechanic that manages the body's damping itself.
    bool UseCustomLinearDrag() const { return m_useCustomLinearDrag; }
    void SetUseCustomLinearDrag(bool custom)
    {
        m_useCustomLinearDrag = custom;
        Stir();
    }
    /// The velocity at the end of the previous step, which is what a collision is measured by.
    Vec2 CachedPrevStepVelocity() const { return m_previousVelocity; }
    void SetPreviousVelocity();
    void SetPreviousVelocity(Vec2 velocity) { m_previousVelocity = velocity; }
    /// True while any part of the collider is inside the level's bounds.
    bool IsWithinBounds() const;
    /// A goal that has left the level's bounds is squashed in its step.
    bool LeavesBounds() const;

    /// Returns the points that the block's collisions earned in this step.
    int OnPhysicsStep(bool settling, float step, GameModelTarnwick& model);
    /// Asleep, still and with nothing under way, so that a step after settling would change nothing of the block's but
    /// a goal's bounds, and leave it asleep.
    bool IsAtRest() const;
    /// Moves on whenever a block that was found at rest changes, other than through its body, in a way that may end
    /// its rest: a collision or trigger heard, a behaviour, timer, force or ability, its strength, settings, goal or
    /// body. With the sleep revision it tells whether blocks that lay at rest still do.
    static std::uint64_t StirRevision();
    /// Set by the level's pass over its blocks.
    void SetFoundAtRest(bool atRest) { m_wasFoundAtRest = atRest; }
    /// The stir revision just after the block's latest stir, which tells whether it changed since a pass that found it
    /// at rest.
    std::uint64_t StirStamp() const { return m_stirStamp; }
    /// What `OnPhysicsStep` does to a block at rest.
    int StepAtRest()
    {
        m_isUnearned = false;
        if (m_isLevelGoal) {
            SquashIfOutOfBounds();
        }
        return 0;
    }
    /// Resolvers are asked in the order in which they were added. One ends with its owner.
    void AddCollisionResolver(Owner owner, CollisionResolver resolver);
    void RemoveCollisionResolvers(Owner owner);
    TeleportQueue& Teleports() { return m_teleports; }

    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    // State

    bool IsAlive() const { return GetGameObject()->ActiveInHierarchy(); }
    void SetIsAlive(bool alive) { GetGameObject()->SetActive(alive); }
    bool IsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool destroyed) { m_isDestroyed = destroyed; }
    AlteredState GetAlteredState() const { return m_alteredState; }
    void SetAlteredState(AlteredState state) { m_alteredState = state; }
    bool IsFrozen() const { return m_alteredState == AlteredState::Frozen; }
    bool IsInflated() const { return m_alteredState == AlteredState::Inflated; }
    bool IsMutated() const { return m_alteredState == AlteredState::Mutated; }
    bool IsExtinguished() const { return m_isExtinguished; }
    /// Chars the block and takes its effects and pieces away.
    void SetExtinguishState();
    bool IsTeleporting() const { return m_isTeleporting; }
    void SetIsTeleporting(bool teleporting) { m_isTeleporting = teleporting; }
    /// Explosions do a controllable block no damage.
    bool Controllable() const { return m_controllable; }
    void SetControllable(bool controllable) { m_controllable = controllable; }
    bool IgnoreExplosion() const { return m_ignoreExplosion; }
    void SetIgnoreExplosion(bool ignore) { m_ignoreExplosion = ignore; }
    bool IgnoreExplosionDamage() const { return m_ignoreExplosionDamage; }
    void SetIgnoreExplosionDamage(bool ignore) { m_ignoreExplosionDamage = ignore; }
    bool DisableBirdPassThrough() const { return m_disableBirdPassThrough; }
    void SetDisableBirdPassThrough(bool disable) { m_disableBirdPassThrough = disable; }
    bool PreventBirdCollision() const { return m_preventBirdCollision; }
    void SetPreventBirdCollision(bool prevent) { m_preventBirdCollision = prevent; }
    /// Such a block stays in the level when its strength is gone.
    bool FakeDestroy() const { return m_fakeDestroy; }
    void SetFakeDestroy(bool fake) { m_fakeDestroy = fake; }
    bool HasUsedFakeDestroy() const { return m_hasUsedFakeDestroy; }
    void OnFakeDestroy();

    // Ability and behaviours

    Ref<ISpecialty> GetSpecialty() const { return m_specialty; }
    void SetSpecialty(Ref<ISpecialty> specialty)
    {
        m_specialty = specialty;
        Stir();
    }
    bool SpecialtyIsActivatedOnDestroy() const;
    void OnSetup(const WorldBlock& entry);
    void OnLevelReady(GameModelTarnwick& model);

    template <class T>
    Ref<T> AddBehaviour(GameModelTarnwick& model)
    {
        return AddBehaviour(model, GetGameObject()->template AddComponent<T>());
    }
    /// The behaviour hears `OnLevelReady` at once when this block already has.
    template <class T>
    Ref<T> AddBehaviour(GameModelTarnwick& model, Ref<T> behaviour)
    {
        RegisterBehaviour(model, behaviour);
        return behaviour;
    }
    /// True when the behaviour was registered.
    bool DestroyBehaviour(Ref<BlockBehaviour> behaviour);

    // Joints and ropes

    std::vector<JointConnection>& JointConnections() { return m_jointConnections; }
    std::vector<Ref<RopeController>>& RopeConnections() { return m_ropeConnections; }
    /// The blocks that are destroyed with this one.
    std::vector<Ref<BlockObject>>& DestroyableChildren() { return m_destroyableChildren; }
    std::vector<JointBreak>& JointBreaks() { return m_jointBreaks; }
    /// Ignores a joint that collisions may not break.
    void AddJointBreak(const LevelDataJoint& data, Ref<Joint2D> joint);
    void RemoveJoints();
    void RemoveBreakableJoints();
    void RemoveJointIfFound(Ref<BlockObject> other);
    void DestroyAttachedRopes();
    /// Destroys the destroyable children, each after its own timer.
    void DestroyJoints();
    void DestroyFromJointConnection();
    void SetDestroyJointDestroyTimer(float seconds) { m_destroyJointDestroyTimer = seconds; }
    bool HasDestroyTimer() const { return m_destroyJointDestroyTimer != 0.0f; }

    // Deletion

    /// Shows the points, plays the effects, spawns the pieces and tells the listeners. The caller counts the points and
    /// takes the block out of the level.
    void OnDelete(GameModelTarnwick& model);
    /// The listener hears the event name that the trigger map gives for "onDestroy", or an empty one.
    ListenerId SubscribeTo(Owner owner, std::function<void(const std::string&)> listener);
    OrderedMap<std::string, std::string>& EventTriggerAndNameMap() { return m_eventNames; }
    SpawnMode SplitType() const { return m_splitType; }
    void SetSplitType(SpawnMode mode) { m_splitType = mode; }
    const std::vector<std::string>& SpawnedObjects() const { return m_spawnedObjects; }
    void SetSpawnedObjects(std::vector<std::string> ids) { m_spawnedObjects = std::move(ids); }
    /// The ids of the pieces for the current split type.
    const std::vector<std::string>& GetSpawnables() const;
    void ThrowPig();
    void AddCakeCream(GameModelTarnwick& model);

    // Looks and sound

    /// The first one among the block's children.
    Ref<SpriteRenderer> GetSpriteRenderer() const;
    Color OriginalSpriteColor() const { return m_originalSpriteColor; }
    void SetOriginalSpriteColor(Color color) { m_originalSpriteColor = color; }
    int WorldZOrder() const { return m_worldZOrder; }
    void SetWorldZOrder(int order) { m_worldZOrder = order; }
    void SetWorldZOrderAndSortingOrder(int order);
    Ref<BlockAnimator> GetAnimator() const { return m_animator; }
    void SetAnimator(Ref<BlockAnimator> animator) { m_animator = animator; }
    const std::vector<DamageSprite>& DamageSprites() const { return m_damageSprites; }
    void SetDamageSprites(std::vector<DamageSprite> sprites) { m_damageSprites = std::move(sprites); }
    /// An entry without sprites when the block has none.
    const DamageSprite& CurrentDamageSprite() const;
    /// Without `reset`, only when the health percentage has changed.
    void SetDamageSprite(bool reset);

    std::vector<Ref<GameObject>>& BuffParticles() { return m_buffParticles; }
    Ref<GameObject> AddParticles(Ref<GameObject> effect, const BlockParticleOptions& options = {});
    std::vector<Ref<GameObject>> AddParticles(
        const std::vector<Ref<GameObject>>& effects, const BlockParticleOptions& options = {});
    /// Plays the definition's first effect whose name contains the keyword.
    Ref<GameObject> AddParticles(std::string_view keyword, const BlockParticleOptions& options = {});
    void ActivateBoomBoxParticles();

    /// Empty for a silent block.
    const std::string& SoundId() const { return m_soundId; }
    void SetSoundId(std::string_view id) { m_soundId = id; }
    /// For a block with a part of its own that voices its defeat: its destruction then adds no sound of the block's.
    void LeaveDefeatSoundToPart() { m_defeatSoundInPart = true; }
    void PlaySound(DestructionType type, float modifier);
    bool UseCharacterAudio() const;

private:
    void Stir();
    /// In a level whose golden egg has been found, its blocks no longer break into another egg.
    void DropCollectedGoldenEggs();
    void Awake() override;
    void Start() override;

    void RegisterBehaviour(GameModelTarnwick& model, Ref<BlockBehaviour> behaviour);
    /// From the last to the first over the live list, so that a behaviour may remove itself.
    void ForEachBehaviourInReverse(const std::function<void(BlockBehaviour&)>& call);
    Routine SelfDestroy(float damagePerSecond);

    void StepBody(bool settling, float step);
    void ApplyConstantForce(float step);
    void StepTimers(float step);
    int ResolveCollisions(bool settling, GameModelTarnwick& model);
    bool AskCollisionResolvers(const Collision2D& collision);
    int HitBlock(BlockObject& other, const Rigidbody2D& otherBody, bool settling, GameModelTarnwick& model);
    float DamageMultiplierAgainst(const BlockObject& other) const;
    void CatchUnearned();
    void SquashIfOutOfBounds();

    void RemoveJointsIf(const std::function<bool(const JointConnection&)>& matches);
    void ShowDestructionPoints(GameModelTarnwick& model);
    void PlayDestructionEffects();

    std::string m_name;
    std::string m_definition;
    std::string m_materialName;
    std::string m_soundId;
    Asset<MaterialData> m_materialData;
    Asset<DamageFactor> m_damageFactor;
    mutable Ref<BlockDefinition> m_jsonDef;
    BlockSettings m_settings;

    float m_strength = 0.0f;
    float m_maxStrength = 0.0f;
    float m_armor = 0.0f;
    float m_maxArmor = 0.0f;
    float m_defence = 0.0f;
    float m_realDefence = 0.0f;
    float m_defenceTimer = 0.0f;
    int m_damageScore = 0;
    int m_destroyedScore = 0;
    float m_scoreContribution = 1.0f;

    Ref<Rigidbody2D> m_body;
    Ref<Collider2D> m_collider;
    /// The latest answer of `IsWithinBounds` and what it was worked out from: the collider's shapes cost a layout of
    /// their outline, and a goal asks in every step, although a resting one has not moved.
    struct BoundsAnswer {
        ObjectId collider;
        std::uint64_t shapeRevision = 0;
        std::uint32_t colliderVersion = 0;
        std::uint32_t bodyVersion = 0;
        Rect bounds;
        bool isWithin = false;
    };
    mutable std::optional<BoundsAnswer> m_boundsAnswer;
    Vec2 m_constantForce;
    Vec2 m_previousVelocity;
    Vec2 m_scale{1.0f};
    float m_angle = 0.0f;
    float m_forceTimer = 0.0f;
    float m_densityInWater = 0.0f;
    float m_floatability = 0.0f;
    float m_distance = 0.0f;
    std::vector<Collision2D> m_cachedCollisions;
    std::vector<std::pair<Owner, CollisionResolver>> m_collisionResolvers;
    TeleportQueue m_teleports;

    Ref<ISpecialty> m_specialty;
    std::vector<Ref<BlockBehaviour>> m_blockBehaviours;
    std::vector<JointConnection> m_jointConnections;
    std::vector<JointBreak> m_jointBreaks;
    std::vector<Ref<RopeController>> m_ropeConnections;
    std::vector<Ref<BlockObject>> m_destroyableChildren;
    float m_destroyJointDestroyTimer = 0.0f;
    std::vector<std::string> m_spawnedObjects;
    Event<std::string> m_blockEvent;
    OrderedMap<std::string, std::string> m_eventNames;

    mutable Ref<SpriteRenderer> m_spriteRenderer;
    Ref<BlockAnimator> m_animator;
    std::vector<DamageSprite> m_damageSprites;
    std::vector<Ref<GameObject>> m_buffParticles;
    Color m_originalSpriteColor;
    int m_worldZOrder = 0;
    int m_lastHealthPercentage = 0;

    AlteredState m_alteredState = AlteredState::Normal;
    SpawnMode m_splitType = SpawnMode::Default;
    bool m_takeDamage = true;
    bool m_isGolden = false;
    bool m_isLevelGoal = false;
    bool m_isLevelLoaded = false;
    bool m_isDestroyed = false;
    bool m_isEggGrenade = false;
    bool m_isExtinguished = false;
    bool m_isTeleporting = false;
    bool m_controllable = false;
    bool m_useCustomLinearDrag = false;
    bool m_ignoreExplosion = false;
    bool m_ignoreExplosionDamage = false;
    bool m_disableBirdPassThrough = false;
    bool m_preventBirdCollision = false;
    bool m_fakeDestroy = false;
    bool m_hasUsedFakeDestroy = false;
    bool m_defeatSoundInPart = false;
    bool m_toBeRemovedFromDestroyJoint = false;
    bool m_wasFoundAtRest = false;
    bool m_isUnearned = false;
    std::uint64_t m_stirStamp = 0;
};

} // namespace tarnwick
