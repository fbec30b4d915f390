/*
 * Declares a boss that is both the behaviour of its own block and a boss level, and keeps its hit
 * points, tuning values and fight state in one object. Contacts come in through PigPlanetCollision
 * and blocks wait in m_eatQueue, while the slow work (turning, inhaling, bloating, shrinking,
 * spawning food) is split into routines that run across many ticks. The routines and the plain
 * methods share the same members, so a value read before a wait may have changed after it. The
 * static constants set the pace and the limits of the fight.
 */
#pragma once

#include "bosses/BossLevel.h"
#include "bosses/classic/ZizarerudBossAnimation.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <deque>
#include <string_view>

namespace tarnwick {

class BlockObject;
class ConveyerBelt;
class FoodSpawner;
class IBird;
struct Collision2D;

// Exclusive modes: m_bossState holds one of them at a time and starts as Base, so the boss cannot
// be bloated and shrinking at once.
enum class ZizarerudBossState { Base = 0, Bloated = 1, Shrinking = 2 };

/// A pig planet that eats whatever touches it, one block at a time: it turns its mouth to the block and sucks it in.
/// Food makes it bloat, heal and grow and shrug off birds; a rock hurts it; anything else makes it shrink, lie open for
/// 5 s and spit the block back at the slingshot. Hard bird hits cost it a hit point while it is not bloated.
class BossZizarerudLevelLogic final : public BlockBehaviour, public IBossLevel {
public:
    static constexpr std::string_view BossSceneObjectName = "ZIZARERUD_PIG_PLANET_1";
    static constexpr std::string_view BossMouthPositionName = "MouthPosition";
    static constexpr std::string_view ConveyerBeltBlockID = "BOSS_CONVEYER_BELT";
    static constexpr std::string_view FoodSpawnerBlockID = "BOSS_FOOD_SPAWNER";
    static constexpr int MaxHp = 7;
    // One above MaxHp, the value both hit point counters start from, which leaves room for a
    // single extra point (7 to 8).
    static constexpr int AbsoluteMaxHp = 8;
    static constexpr int HpIncreasePerFood = 1;
    /// Degrees a second.
    static constexpr float RotationSpeed = 10.0f;
    // Half of RotationSpeed: a full turn takes 72 s at this speed and 36 s at the normal one.
    static constexpr float RotationSpeedBloated = 5.0f;
    /// Seconds.
    static constexpr float RotateToBlockTime = 0.5f;
    static constexpr float MouthAngleOffset = 90.0f;
    static constexpr float EatPauseTime = 0.25f;
    static constexpr float AddScalePerFood = 0.1f;
    static constexpr float MaxBloatScale = 2.0f;
    static constexpr float ScaleTweenTime = 0.4f;
    static constexpr float BloatAnimTime = 0.6f;
    static constexpr float InhaleTime = 0.3f;
    static constexpr float InhaleBlockDistance = 25.0f;
    static constexpr std::string_view DamageBlockEffectName = "rockBuff";
    static constexpr float ShrinkVulnerableTime = 5.0f;
    static constexpr float SlingshotFallbackOffset = 20.0f;
    static constexpr float SpitAnimTime = 0.5f;
    static constexpr float SpitForce = 50.0f;
    static constexpr float SpitYOffsetRange = 0.4f;
    static constexpr float SpitBlockDamagePercent = 0.5f;
    static constexpr float MouthSpawnOffset = 5.0f;
    static constexpr float SpitBlockClearDelay = 1.0f;
    /// Units a second.
    static constexpr float MinBirdDamageVelocity = 13.0f;
    // Seconds. m_lastDamageTime starts at minus this value, so the two belong together.
    static constexpr float DamageCooldown = 0.3f;
    static constexpr float ConveyerBeltFastMultiplier = 1.5f;
    static constexpr float FoodSpawnFirstDelay = 5.0f;
    static constexpr float FoodSpawnIntervalMin = 8.0f;
    // Equal to the minimum, so a delay drawn between the two is 8 s each time; raise this one to
    // get a spread.
    static constexpr float FoodSpawnIntervalMax = 8.0f;
    /// The health bar runs against this many hit points.
    static constexpr float HealthShare = 0.125f;
    // FoodSpawner::FoodBlockIds holds the same seven ids. A kind added only there would be spawned
    // without being listed as food here, so both lists have to change together.
    static constexpr std::array<std::string_view, 7> FoodItems = {"BOSS_FOOD_CAKE", "BOSS_FOOD_HAM", "BOSS_FOOD_DONUT",
        "BOSS_FOOD_CAN", "BOSS_FOOD_POPCORN_1", "BOSS_FOOD_POPCORN_2", "BOSS_FOOD_POPCORN_3"};
    static constexpr std::array<std::string_view, 4> DamageBlocks
        = {"BLOCK_ASTEROID_ROCK_1", "BLOCK_ASTEROID_ROCK_2", "BLOCK_ASTEROID_ROCK_3", "BURNT_POPCORN"};

    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<std::string> RequiredBlockKinds() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<std::string> SpawnedBlockKinds() const override;
    std::vector<RequiredEffect> RequiredEffects() const override;

    void Initialize();
    bool PigPlanetCollision(const Collision2D& contact);
    void BossGotDamage();
    void BossKill();
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnBirdLaunched(Ref<IBird> bird);
    void StopFoodSpawning();
    void PauseMenuActivated();
    void PauseMenuDeactivated();
    void SpitBlock(const Ref<BlockObject>& block, Vec2 direction);
    bool IsInEatQueue(const Ref<BlockObject>& block) const;
    static bool IsFoodItem(std::string_view id);
    static bool IsDamageBlock(std::string_view id);
    int GetDamageState() const;
    Vec2 GetSlingshotPosition() const;
    void DestroyBlock(const Ref<BlockObject>& block);
    void UpdateConveyerBeltSpeed();
    float GetBossDistanceFromPoint(Vec2 point) const;

    int CurrentHp() const { return m_currentHp; }
    int DynamicMaxHp() const { return m_dynamicMaxHp; }
    ZizarerudBossState State() const { return m_bossState; }
    Ref<BlockObject> PigPlanet() const { return m_pigPlanet; }
    std::size_t EatQueueSize() const { return m_eatQueue.size(); }
    bool IsBelowHalfHealth() const { return m_isBelowHalfHealth; }
    // Asks the routine's handle instead of a separate flag, so the answer cannot drift from what
    // the routine is doing.
    bool IsFoodSpawning() const { return m_foodSpawnRoutine.IsRunning(); }
    Ref<BlockObject> SpitBlockNow() const { return m_spitBlock; }

private:
    void Start() override;
    Routine DelayInit();
    Routine BossLogic();
    // The block is passed by value on purpose: a coroutine copies its parameters into its frame,
    // so the Ref outlives the caller's variable across waits, where a reference could be left
    // dangling. The same goes for the other routines that take a block.
    Routine EatBlockRoutine(Ref<BlockObject> block);
    Routine InhaleBlock(Ref<BlockObject> block);
    Routine BloatRoutine(Ref<BlockObject> block);
    Routine ShrinkRoutine(Ref<BlockObject> block);
    Routine RotateToTargetRoutine(Vec2 target);
    Routine FoodSpawnLoop();
    Routine ClearSpitBlockAfterDelay(Ref<BlockObject> block);
    void HammerHit(Vec2 point);
    void Animate(ZizarerudBossAnimState state);
    void ReportHealth();
    Vec2 MouthPosition() const;

    int m_currentHp = MaxHp;
    int m_dynamicMaxHp = MaxHp;
    bool m_isPaused = false;
    bool m_initialized = false;
    bool m_isRotatingToBlock = false;
    int m_foodEatenCount = 0;
    // Starts one cooldown in the past, so that a hit at clock 0 already counts: 0 - (-0.3) = 0.3 s
    // have passed.
    float m_lastDamageTime = -DamageCooldown;
    ZizarerudBossState m_bossState = ZizarerudBossState::Base;
    Vec3 m_baseScale = Vec3(1.0f);
    Ref<BlockObject> m_pigPlanet;
    Ref<BlockObject> m_spitBlock;
    Ref<ZizarerudBossAnimation> m_animation;
    Ref<Transform> m_mouthPosition;
    std::vector<Ref<ConveyerBelt>> m_conveyerBelts;
    std::vector<Ref<FoodSpawner>> m_foodSpawners;
    // An index into m_foodSpawners: it must stay below the size of that list and means nothing
    // while the list is empty.
    std::size_t m_nextSpawnerIndex = 0;
    RoutineHandle m_foodSpawnRoutine;
    bool m_isBelowHalfHealth = false;
    std::deque<Ref<BlockObject>> m_eatQueue;
};

} // namespace tarnwick
