/*
 * Declares a boss fight as three components: a horn that supplies a launch point, a player for the
 * planet's faces, and the logic that drives both. The logic looks the other two up when the fight
 * is set up and keeps references to them. Its mouth and popcorn routines run side by side and
 * share plain flags and counts with the collision handlers. Whenever the face changes, the logic
 * hands the animation a state together with a damage level taken from the hit points.
 */
#pragma once

#include "bosses/BossLevel.h"
#include "platform/content/Resources.h"
#include "platform/scene/Component.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <string_view>

namespace tarnwick {

class BlockObject;
class BounceScaleEffect;
class Collider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
struct Collision2D;

/// The planet's faces: they follow the mouth and the hits.
enum class Boss3State { Idle = 0, Spit = 1, Sucking = 2, Eating = 3 };

/// A horn beside the pig planet that shoots popcorn at it.
class CornucopiaPopcornSpawner final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<GameObject> View() const { return m_view; }
    Vec2 SpawnPoint() const;
    float DefaultScale() const { return m_defaultScale; }

private:
    void Start() override;

    Ref<GameObject> m_view;
    Ref<Transform> m_popcornSpawnPoint;
    Ref<Transform> m_rangeLeft;
    Ref<Transform> m_rangeRight;
    // Taken from the view in Start; it stays 1 for a horn without a view.
    float m_defaultScale = 1.0f;
};

/// Plays the pig planet's frames for a face at a damage level.
class PigPlanetAnimation : public Component {
public:
    struct PigPlanetAnimationSet {
        std::vector<Asset<Sprite>> m_sprites;

        void Describe(Fields& fields);
    };
    struct PigPlanetAnimationState {
        Boss3State m_state = Boss3State::Idle;
        float m_timePerFrame = 0.1f;
        /// One set for each damage level, 0 to 2.
        std::vector<PigPlanetAnimationSet> m_animationSet;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void InitAnimation();
    // Replaces the running frame loop; a call with the face already shown starts it afresh.
    void SetAnimationState(Boss3State state, int damageState);
    const PigPlanetAnimationState* GetState(Boss3State state) const;
    Boss3State CurrentState() const { return m_current; }
    int CurrentDamageState() const { return m_currentDamage; }

private:
    Routine Animate(const PigPlanetAnimationState& state, int damageState);

    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<PigPlanetAnimationState> m_animationStates;
    RoutineHandle m_animationRoutineReference;
    Boss3State m_current = Boss3State::Idle;
    int m_currentDamage = 0;
};

/// The pig planet that turns in the middle of the level and eats the popcorn its horns shoot at it. Asteroids, burnt
/// popcorn, the first big bird and the hammer in its throat hurt it; six hits destroy it.
class Boss3LevelLogic final : public BlockBehaviour, public IBossLevel {
public:
    // Spawning pauses while the count stands at this or above.
    static constexpr int MaxPopcorns = 40;
    static constexpr int MaxHp = 6;
    static constexpr float MouthOpenTime = 2.0f;
    static constexpr float MouthClosedTime = 3.0f;
    // Seconds of rest after a spit. A hit during the rest leads to a new spit when it ends, since
    // m_idleAfterSpitState is already cleared.
    static constexpr float AfterSpitIdleTime = 2.0f;
    // Seconds of spit before the rest; a hit in this time doesn't prolong it.
    static constexpr float SpitMinumumTime = 0.5f;
    static constexpr float MaxAngularSpeed = 0.25f;
    static constexpr float MaxLinearSpeed = 0.25f;
    static constexpr float RotationSpeed = 12.0f;
    // Scales the launch impulse. As it is an impulse, the speed a popcorn reaches also depends on
    // its mass.
    static constexpr float LaunchSpeed = 15.0f;
    static constexpr std::string_view BURNT_POPCORN_ID = "BURNT_POPCORN";
    static constexpr std::string_view PigPlanet = "PIG_PLANET_1";
    static constexpr std::string_view HealthObject = "BOSS_3_PIG_HEALTH_OBJECT_1";
    static constexpr std::string_view MouthCollisionMask = "BOSS_3_PIG_COLLISION_BOTTOM_CENTER_1";
    static constexpr std::array<std::string_view, 4> PopcornIds
        = {"BLOCK_POPCORN_1", "BLOCK_POPCORN_2", "BLOCK_POPCORN_3", "BOSS_CORN_SEED_1"};
    // Burnt popcorn isn't in this list, so the throat treats it as harmful and not as food.
    static constexpr std::array<std::string_view, 4> CollisionPopcorns = PopcornIds;
    // Kinds the throat pushes back out. When one of them or an asteroid strikes a horn, the next
    // popcorn is burnt.
    static constexpr std::array<std::string_view, 10> CollisionVudid
        = {"SpaceVarnBird", "SpaceGlobeBird", "SpaceGrumbaldBird", "SpaceBlueBird", "IceBird", "LaserBird",
            "SpaceDorrowBird", "SpaceVedorozBird", "BirdAntennaEgg", "POWERUP_TNT"};
    static constexpr std::array<std::string_view, 6> CollisionAsteroids
        = {"BLOCK_ASTEROID_ROCK_1", "BLOCK_ASTEROID_ROCK_2", "BLOCK_ASTEROID_ROCK_3", "BLOCK_ASTEROID_ICE_1",
            "BLOCK_ASTEROID_ICE_2", "BLOCK_ASTEROID_ICE_3"};

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void StopBossRoutines();
    void Boss3GotDamage(bool explosion);
    void Boss3Kill();
    void Boss3SetState(bool gotHit, bool gotoIdle);
    void CloseMouth();
    float GetBossDistanceFromPoint(Vec2 point) const;
    Vec2 GetCornucopiaShootingDirection(Vec2 spawnPoint, float speed) const;
    void PopcornDestroy(const std::string& eventName);

    int Hp() const { return m_currentHp; }
    bool MouthOpen() const { return m_mouthOpen; }
    bool SpawnBurntPopcorn() const { return m_spawnBurntPopcorn; }
    int PopcornCount() const { return m_currentPopcornsAmount; }
    bool Initialized() const { return m_initialized; }

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    Routine Boss3Logic();
    Routine PopcornSpawningRoutine();
    Routine BirdColliderDisableEnableRoutine(Ref<Collider2D> collider);
    void CreatePopcornInstance(Ref<CornucopiaPopcornSpawner> spawner);
    bool ApplyBounceEffect(const Collision2D& collision);
    bool HealthObjectCollision(const Collision2D& collision);
    bool CornucopiaCollision(const Ref<CornucopiaPopcornSpawner>& spawner, const Collision2D& collision);
    void DestroyBlock(const Ref<GameObject>& object);
    int DamageState() const;

    float m_startDelay = 1.0f;
    bool m_isBossSpawningPopcorns = true;
    int m_currentPopcornsAmount = 0;
    float m_spawnInterval = 0.4f;
    float m_spawnVelocity = 0.0f;
    std::vector<Ref<CornucopiaPopcornSpawner>> m_popcornSpawners;
    Ref<BlockObject> m_mouthCollisionMask;
    Ref<BlockObject> m_healthObjectBlock;
    Ref<BlockObject> m_pigPlanet;
    // The object that the planet's sounds are tied to, available before SetUp has filled
    // m_pigPlanet.
    Ref<GameObject> m_bossPigPlanet;
    bool m_mouthOpen = false;
    // Raised by a hit; Boss3Logic takes it down when it starts the spit.
    bool m_spitting = false;
    // True from the start of a spit until the rest begins, which keeps a hit in between from
    // queuing another spit.
    bool m_idleAfterSpitState = false;
    int m_currentHp = MaxHp;
    Ref<PigPlanetAnimation> m_animation;
    // Raised when a horn is struck and lowered by the next shot; while it is up,
    // m_collidedPopcornSpawner holds the horn to use.
    bool m_spawnBurntPopcorn = false;
    Ref<CornucopiaPopcornSpawner> m_collidedPopcornSpawner;
    // True from the end of a successful SetUp until StopBossRoutines; OnPhysicsStep does nothing
    // without it.
    bool m_initialized = false;
    // Bodies whose speeds OnPhysicsStep caps. Initialize empties the list, so that another SetUp
    // doesn't add the same bodies twice.
    std::vector<Ref<Rigidbody2D>> colliderRb2d;
};

} // namespace tarnwick
