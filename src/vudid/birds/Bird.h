#pragma once

#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"
#include "vudid/birds/IBird.h"
#include "vudid/slingshot/SlingModel.h"

#include <optional>

namespace tarnwick {

class BlockBehaviour;
class BlockDefinition;
class BlockObject;
class GameModelTarnwick;
class ISpecialty;
class SlingshotBase;
class SpriteInterpolator;
struct DamageFactor;
struct InputActivateBirdPower;
struct PhysicsMaterial2D;
struct SkinUIData;
struct SlingshotTransform;

/// The same angle in -pi..pi.
inline float WrapRadians(float radians)
{
    return Repeat(radians + Pi, 2.0f * Pi) - Pi;
}

/// The projectile of a level: it waits in the queue, is launched, collides, and is removed once it has settled.
/// The level model steps it; `BirdAnimator` gives it its looks.
class Bird final : public Component, public IBird {
public:
    /// Seconds from settling to removal.
    static constexpr float DefaultBirdRemoveTime = 1.0f;
    /// In space levels a space bird gets this linear damping once it has hit something or flown for the delay.
    static constexpr float SpaceDamping = 0.15f;
    static constexpr float SpaceDampingDelay = 3.0f;

    /// Raised at a splitting bird's collisions while the super seed is active.
    Event<Ref<Bird>> birdCollidedHandler;

    Bird();
    ~Bird() override;

    /// Logs an error for an unknown id.
    static bool ResolveBirdType(std::string_view blockId, BirdType& type);
    /// `padding` widens the screen on every side, as a share of its size.
    static bool IsOnScreen(Vec2 position, float padding = 0.0f);

    // IBird

    float GetCachedMass() const override { return m_cachedMass; }
    float GetLaunchForce() const override { return -m_slingshotLaunchForce; }
    const std::string& GetName() const override { return m_name; }
    float GetBirdRadius() const override;
    Ref<Bird> GetBird() override { return this; }
    State BirdState() const override { return m_state; }
    void SetBirdState(State state) override { m_state = state; }
    BirdType GetBirdType() const override { return m_type; }
    Vec2 GetPosition() const override;
    float GetRotation() const override;
    Vec2 GetOriginalPosition() const override { return m_originalPosition; }
    Vec2 GetSpriteOffset() const override;
    Vec2 GetVelocity() const override;
    Ref<BirdAnimator> GetBirdAnimator() const override;
    Vec3 GetEulers() const override;
    Ref<Rigidbody2D> GetRigidbody2D() const override { return m_body; }
    Ref<CircleCollider2D> GetCircleCollider2D() const override { return m_collider; }
    Ref<BoxCollider2D> GetBoxCollider2D() const override;
    Ref<Collider2D> GetCollider2D() const override;
    void DebugSortingOrder() const override;
    void PlaySelectedSound() override;
    void SetExtraCollisionParticle(Ref<GameObject> particle) override { m_extraCollisionParticle = particle; }
    Ref<GameObject> AddExtraFlightParticle(Ref<GameObject> particle) override;
    bool HasSpecialtyUsable() const override;
    bool HasTwoStepSpecialty() const override { return m_type == BirdType::SpaceKroo; }
    bool GetReticleAiming() const override { return m_reticleAiming; }

    // Set-up

    void Initialize(std::string_view name, std::string_view blockId);
    /// Unique among the birds of one run; -1 before `Initialize`.
    int BirdId() const { return m_birdId; }
    const std::string& Name() const { return m_name; }
    Ref<BlockDefinition> JsonDef() const;
    const std::string& GetSoundId() const;
    bool IsSpaceBird() const { return IsSpaceBirdType(m_type); }
    void SetRigidbody2D(Ref<Rigidbody2D> body) { m_body = body; }
    void SetCollider(Ref<CircleCollider2D> collider) { m_collider = collider; }
    void SetBirdRadius(float radius);
    /// From the centre to the top.
    float GetBirdHeight() const;
    Ref<SpriteInterpolator> Interpolator() const { return m_interpolator; }
    const Asset<SkinUIData>& BirdSkin() const { return m_skin; }
    void SetBirdSkin(Asset<SkinUIData> skin) { m_skin = std::move(skin); }
    /// Leaving this rectangle removes the bird.
    const Rect& LevelRect() const { return m_levelRect; }
    void SetLevelRect(const Rect& rect) { m_levelRect = rect; }

    // Material

    float Strength() const { return m_strength; }
    void SetStrength(float strength) { m_strength = strength; }
    float CachedMass() const { return m_cachedMass; }
    void SetCachedMass(float mass) { m_cachedMass = mass; }
    float Density() const { return m_density; }
    void SetDensity(float density) { m_density = density; }
    float DensityInWater() const { return m_densityInWater; }
    void SetDensityInWater(float density) { m_densityInWater = density; }
    float Floatability() const { return m_floatability; }
    void SetFloatability(float floatability) { m_floatability = floatability; }
    /// As the bird data stores it: negative, or 0 for the slingshot's default.
    float SlingshotLaunchForce() const { return m_slingshotLaunchForce; }
    void SetSlingshotLaunchForce(float force) { m_slingshotLaunchForce = force; }
    const Asset<DamageFactor>& GetDamageFactor() const { return m_damageFactor; }
    void SetDamageFactor(Asset<DamageFactor> factor) { m_damageFactor = std::move(factor); }
    /// Further multipliers from the slingshot or a power-up; may be null.
    const Asset<DamageFactor>& GetExtraDamageFactors() const { return m_extraDamageFactor; }
    void SetExtraDamageFactors(Asset<DamageFactor> factor) { m_extraDamageFactor = std::move(factor); }
    void SetBounciness(float bounciness);
    void RestoreDefaultMaterial();
    void SetGravity(float scale);

    // The queue and the slingshot

    bool IsInQueue() const { return m_state == State::AIdle; }
    /// Its order number in the level file.
    int StartNumber() const { return m_startNumber; }
    void SetStartNumber(int number) { m_startNumber = number; }
    std::optional<int> DynamicSpawnIndex() const { return m_dynamicSpawnIndex; }
    void SetDynamicSpawnIndex(std::optional<int> index) { m_dynamicSpawnIndex = index; }
    void SetOriginalPosition(Vec2 position) { m_originalPosition = position; }
    /// In radians, -pi..pi.
    float GetOriginalRotation() const { return m_originalRotation; }
    void SetOriginalRotation(float radians);
    float GetOriginalRadius() const { return m_originalRadius; }
    void SetOriginalRadius(float radius) { m_originalRadius = radius; }
    void MoveToOriginalPosition();
    /// The up direction of its place in the queue.
    Vec2 GetLocalUp() const;
    /// Where it stood when it became the slingshot's bird.
    Vec2 GetBirdInitialPosition() const { return m_initialPosition; }
    void SetBirdInitialPosition() { m_initialPosition = GetPosition(); }
    void SetBirdPosition(Vec2 position);
    void SetBirdRotation(float degrees);
    Ref<Transform> GetBirdTransform() const { return GetTransform(); }
    bool BirdMirrored() const { return m_mirrored; }
    /// Mirrors the bird once; false does nothing.
    void SetBirdMirrored(bool mirrored);
    /// Whether it faces left.
    bool IsFlipped() const;
    void SetFlipped(bool flipped);
    /// The place of a slingshot that stands where this bird does.
    void PlaceSlingshot(SlingshotTransform& placement) const;
    void ForceDefaultSortingOrder();

    // Flight

    /// `force` is an impulse.
    void Launch(GameModelTarnwick& model, Vec2 force, int launchNumber);
    bool IsFlying() const { return m_state == State::CFlying; }
    std::optional<int> LaunchNumber() const { return m_launchNumber; }
    void SetLaunchNumber(std::optional<int> number) { m_launchNumber = number; }
    SlingModel SlingModelUsed() const { return m_slingModelUsed; }
    void SetSlingModelUsed(SlingModel model) { m_slingModelUsed = model; }
    /// Returns the score of the step.
    int OnPhysicsStep(bool settling, float step, GameModelTarnwick& model);
    /// The velocity that the next step's collisions count with.
    Vec2 CachedPrevStepVelocity() const { return m_cachedPrevStepVelocity; }
    void SetCachedPrevStepVelocity(Vec2 velocity) { m_cachedPrevStepVelocity = velocity; }
    void SetCachedVelocity();
    /// Abilities clear it to take over the rotation.
    bool AutoOrient() const { return m_autoOrient; }
    void SetAutoOrient(bool orient) { m_autoOrient = orient; }
    void SetFlightRotation();
    /// Faces the way it moves. Returns whether the bird is now flipped.
    bool FlipBird(float velocityX, float speed);
    void ApplyVelocityDirectionRotation(float velocityX, float speed);
    /// Like the above, but the bird rights itself when it slows down.
    void ApplyPKRoskRotation(float velocityX, float speed);
    /// A bird in a vacuum tube is not stepped.
    bool IsInTube() const { return m_inTube; }
    void SetIsInTube(bool inTube) { m_inTube = inTube; }
    void DisableGravityFor(float seconds) { m_gravityDisableTimer = seconds; }
    void DisableWaterFieldFor(float seconds) { m_waterFieldDisableTimer = seconds; }
    /// Whether gravity fields pull the bird.
    bool GravityEnabled() const { return m_gravityDisableTimer <= 0.0f; }
    bool WaterFieldPhysicsEnabled() const { return m_waterFieldDisableTimer <= 0.0f; }

    // Collisions

    void OnCollisionEnter2D(const Collision2D& collision) override;
    /// Deals the damage of the contacts recorded since the last step and returns its score.
    int ResolveCollisions(bool settling, GameModelTarnwick& model);
    /// The sound and the particles of one hit.
    void OnHit(float force, float velocity);
    /// Seconds since the last collision; nothing before the first.
    std::optional<float> TimeSinceCollision() const;

    // Ability and power-ups

    Ref<ISpecialty> Specialty() const { return m_specialty; }
    void SetSpecialty(Ref<ISpecialty> specialty);
    void DisableSpeciality();
    /// Returns whether the ability fired.
    bool TriggerPower(GameModelTarnwick& model, const InputActivateBirdPower* event);
    bool SpecialtyInAction() const { return m_specialtyInAction; }
    void SetSpecialtyInAction(bool inAction) { m_specialtyInAction = inAction; }
    /// While it drills, collisions leave its state as it is.
    bool VortexSpinDrilling() const { return m_vortexSpinDrilling; }
    void SetVortexSpinDrilling(bool drilling) { m_vortexSpinDrilling = drilling; }
    void SetReticleAiming(bool aiming) { m_reticleAiming = aiming; }
    /// The super seed was applied to this bird.
    bool Seeded() const { return m_seeded; }
    void SetSeeded(bool seeded) { m_seeded = seeded; }
    /// The super seed was active at the launch.
    bool SuperSeedActive() const { return m_superSeedActive; }
    void SetSuperSeedActive(bool active) { m_superSeedActive = active; }

    /// The bird steps the behaviour from now on.
    template <class T>
    Ref<T> AddBehaviour(GameModelTarnwick& model, Ref<T> behaviour)
    {
        AttachBehaviour(model, behaviour);
        return behaviour;
    }
    template <class T>
    Ref<T> AddBehaviour(GameModelTarnwick& model)
    {
        return AddBehaviour(model, GetGameObject()->AddComponent<T>());
    }

    // Removal

    void SetBirdRemoveTime(float seconds) { m_birdRemoveTime = seconds; }
    void SetBirdRemoveTimeToDefault() { m_birdRemoveTime = DefaultBirdRemoveTime; }
    void DisableBirdRemove() { m_birdRemoveTime = Infinity; }
    /// The running countdown; clear it to keep the bird in play.
    std::optional<float> BirdRemoveTimer() const { return m_removeTimer; }
    void SetBirdRemoveTimer(std::optional<float> seconds) { m_removeTimer = seconds; }
    void OnDelete(bool eagleDeletion = false);

    // Clones: each makes this new bird a copy of a launched one.

    void Clone(Ref<Bird> source);
    void FlockClone(Ref<Bird> source, float scale);
    void MusicNoteClone(Ref<Bird> source);
    bool Cloned() const { return m_cloned; }
    Ref<Bird> ClonedParent() const { return m_clonedParent; }
    bool FlockBird() const { return m_flockBird; }
    void SetFlockBird(bool flockBird) { m_flockBird = flockBird; }

    // Effects. Particles are given as templates.

    Ref<GameObject> PrimaryCollisionParticle() const { return m_primaryCollisionParticle; }
    void SetPrimaryCollisionParticle(Ref<GameObject> particle) { m_primaryCollisionParticle = particle; }
    Ref<GameObject> SecondaryCollisionParticle() const { return m_secondaryCollisionParticle; }
    void SetSecondaryCollisionParticle(Ref<GameObject> particle) { m_secondaryCollisionParticle = particle; }
    Ref<GameObject> TertiaryCollisionParticle() const { return m_tertiaryCollisionParticle; }
    void SetTertiaryCollisionParticle(Ref<GameObject> particle) { m_tertiaryCollisionParticle = particle; }
    Ref<GameObject> ExtraCollisionParticle() const { return m_extraCollisionParticle; }
    const std::vector<Ref<GameObject>>& ExtraFlightParticleDefinitions() const { return m_flightParticleDefinitions; }
    /// The live instances of the definitions, in the same order.
    const std::vector<Ref<GameObject>>& ExtraFlightParticleEffects() const { return m_flightParticleEffects; }
    void ApplySlingSpecialty(Ref<SlingshotBase> slingshot, GameModelTarnwick& model);
    void ApplySlingSpecialty(Ref<GameObject> collisionParticle, const std::vector<Ref<GameObject>>& flightParticles);
    /// Takes over the source's slingshot effects that this bird lacks.
    void CloneSlingSpecialty(Ref<Bird> source, GameModelTarnwick& model);
    /// Destroys one of the live instances, and forgets its definition.
    void RemoveExtraFlightParticle(Ref<GameObject> effect);
    void EnableExtraFlightParticles(float scale);
    void StopExtraFlightParticles();
    /// For a bird that vanishes here and comes back elsewhere.
    void PauseTrail(bool pause);
    void FeatherBuff(Vec2 position);
    /// Heard only while the bird is on screen.
    void PlaySound(std::string_view eventName);

private:
    void Awake() override;
    void Start() override;

    void StepInPlay(float step, GameModelTarnwick& model);
    void GuardAgainstLaunchCollision(int& score);
    void Orient();
    void StepAttachments(float step, GameModelTarnwick& model);
    void ChooseCollisionDetection();
    void CountDownTimers(float step);
    bool StaysInPlay(float step);
    void LeaveLevel();
    bool VanishesByItsAbility() const;
    void MakeSmokePuff();
    Ref<GameObject> Emit(Ref<GameObject> particle, Vec2 amounts) const;

    float ResolveCollision(
        const Collision2D& collision, Ref<BlockObject> block, bool settling, GameModelTarnwick& model);
    void NoteCollision(GameModelTarnwick& model);
    float DamageMultiplierFor(const std::string& material) const;
    float DealDamage(BlockObject& block, Ref<Rigidbody2D> blockBody, bool settling, GameModelTarnwick& model);
    float ScoreHit(const BlockObject& block, float damage, int multiplier) const;
    void PassThrough(const BlockObject& block, float force, float strengthBefore);

    void CopyLineage(Ref<Bird> source);
    void CopyLaunch(const Bird& source);
    void BecomeTinyCopyOf(const Bird& source);
    void StartTrailIfFlying();
    Ref<GameObject> MakeFlightEffect(Ref<GameObject> particle);
    void AttachBehaviour(GameModelTarnwick& model, Ref<BlockBehaviour> behaviour);

    int m_birdId = -1;
    std::string m_name;
    BirdType m_type = BirdType::Undefined;
    State m_state = State::AIdle;
    Asset<SkinUIData> m_skin;

    Ref<Rigidbody2D> m_body;
    Ref<CircleCollider2D> m_collider;
    Ref<SpriteInterpolator> m_interpolator;
    mutable Ref<BirdAnimator> m_birdAnimator;
    mutable Ref<BlockDefinition> m_jsonDef;
    Ref<ISpecialty> m_specialty;
    std::vector<Ref<BlockBehaviour>> m_birdBehaviours;

    float m_strength = 0.0f;
    float m_cachedMass = 0.0f;
    float m_density = 0.0f;
    float m_densityInWater = 0.0f;
    float m_floatability = 0.0f;
    float m_slingshotLaunchForce = 0.0f;
    Asset<DamageFactor> m_damageFactor;
    Asset<DamageFactor> m_extraDamageFactor;
    Asset<PhysicsMaterial2D> m_defaultPhysicsMaterial2D;

    int m_startNumber = 0;
    std::optional<int> m_dynamicSpawnIndex;
    Vec2 m_originalPosition;
    float m_originalRotation = 0.0f;
    float m_originalRadius = 0.0f;
    Vec2 m_initialPosition;
    bool m_mirrored = false;

    std::optional<int> m_launchNumber;
    SlingModel m_slingModelUsed = SlingModel::Default;
    /// Seconds that the model has stepped this bird; the launch and collision times are readings of it.
    float m_clock = 0.0f;
    float m_launchTime = -1.0f;
    float m_collisionTime = -1.0f;
    Vec2 m_cachedPrevStepVelocity;
    /// Which kind of ability takes the bird's speed after every step, for the ability of that id.
    enum class SpeedTaker { None, Dash, Thrust };
    ObjectId m_speedTakerOf;
    SpeedTaker m_speedTaker = SpeedTaker::None;
    bool m_autoOrient = true;
    bool m_isRotationLocked = false;
    bool m_inTube = false;
    float m_gravityDisableTimer = 0.0f;
    float m_waterFieldDisableTimer = 0.0f;

    std::vector<Collision2D> m_cachedCollisions;
    /// The frame of a space bird's last contact with each object, by name.
    OrderedMap<std::string, int> m_previousCollisions;
    bool m_okForCollision = false;

    bool m_specialtyInAction = false;
    bool m_vortexSpinDrilling = false;
    bool m_reticleAiming = false;
    bool m_seeded = false;
    bool m_superSeedActive = false;

    Rect m_levelRect;
    float m_birdRemoveTime = DefaultBirdRemoveTime;
    std::optional<float> m_removeTimer;

    bool m_cloned = false;
    bool m_flockBird = false;
    Ref<Bird> m_clonedParent;

    Ref<GameObject> m_primaryCollisionParticle;
    Ref<GameObject> m_secondaryCollisionParticle;
    Ref<GameObject> m_tertiaryCollisionParticle;
    Ref<GameObject> m_extraCollisionParticle;
    float m_particleCooldownTimer = 0.0f;
    std::vector<Ref<GameObject>> m_flightParticleDefinitions;
    std::vector<Ref<GameObject>> m_flightParticleEffects;
};

} // namespace tarnwick
