#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/BossDangerZone5Parts.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class Boss6DiamondSpawner;
class Collider2D;
struct Collision2D;

/// A mutant pig rides a crystal machine that turns slowly on its axis. Its beam draws diamonds from three spawners to
/// its nose, which swallows whatever touches it; each diamond feeds a crystal planet docked below and raises the
/// bubble over the cockpit. Once a turn, at the firing angle, the machine fires the planet away to the left with a
/// gravity field, and the bubble drops. Big birds and asteroids cost it one of three hit points at the nose, and at
/// the cockpit while the bubble is down; so does the hammer. At none it is gone, for 5000 points, and a floating egg
/// drops out.
class Boss6LevelLogic final : public Component, public IBossLevel {
public:
    enum class CrystalBossMachineMovingStates { Rotation = 1, Waiting = 2 };
    enum class CrystalBossMachineGeneratingStates { Hungry = 1, Growing = 2, Undocking = 3 };

    static constexpr std::string_view ObjectName = "BOSS_CRYSTAL_MACHINE_1";
    static constexpr std::string_view BubbleName = "BOSS_CRYSTAL_MACHINE_BUBBLE_1";
    static constexpr std::string_view NoseHealthObjectName = "BOSS_CRYSTAL_MACHINE_COLLISION_MASK_NOSE_1";
    static constexpr std::string_view CockpitHealthObjectName = "BOSS_CRYSTAL_MACHINE_HEALTH_OBJECT_COCKPIT_1";
    static constexpr std::string_view PigObjectName = "BOSS_CRYSTAL_MUTANT_1";
    static constexpr std::string_view DecorationObjectName = "BOSS_CRYSTAL_BEAM_DECORATION_1";
    static constexpr std::string_view PlanetKind = "BLOCK_CRYSTAL_PLANET_BOSS";
    static constexpr std::string_view GravitationBoxKind = "BOSS_CRYSTAL_MACHINE_SENSOR_GRAVITATION_BOX";
    static constexpr std::string_view FloatingEggBlockId = "BLOCK_WATER_EGG_FLOATING";
    static constexpr std::array<std::string_view, 3> SpawnObjectsNames
        = {"BOSS_7_BLOCK_DIAMOND_1", "BOSS_7_BLOCK_DIAMOND_2", "BOSS_7_BLOCK_DIAMOND_3"};
    static constexpr std::array<std::string_view, 3> DiamondSpawnBlockNames
        = {"BLOCK_SENSOR_GRAVITATION_7", "BLOCK_SENSOR_GRAVITATION_9", "BLOCK_SENSOR_GRAVITATION_11"};
    static constexpr std::array<std::string_view, 3> WormHole
        = {"BOSS_7_WORMHOLE_BG_1", "BOSS_7_WORMHOLE_BG_2", "BOSS_7_WORMHOLE_BG_3"};
    static constexpr std::array<std::string_view, 8> CollisionBlocksNose
        = {"SpaceVedorozBird", "SpaceGrumbaldBird", "BLOCK_ASTEROID_ROCK_1", "BLOCK_ASTEROID_ROCK_2",
            "BLOCK_ASTEROID_ROCK_3", "BLOCK_ASTEROID_ICE_1", "BLOCK_ASTEROID_ICE_2", "BLOCK_ASTEROID_ICE_3"};
    static constexpr std::array<std::string_view, 9> CollisionBlocksCockpit = {"SpaceVedorozBird", "SpaceGrumbaldBird",
        "BLOCK_ASTEROID_ROCK_1", "BLOCK_ASTEROID_ROCK_2", "BLOCK_ASTEROID_ROCK_3", "BLOCK_ASTEROID_ICE_1",
        "BLOCK_ASTEROID_ICE_2", "BLOCK_ASTEROID_ICE_3", "SpaceDorrowBird"};
    static constexpr int MaxHp = 3;
    static constexpr int MaxResourcesEatenLimit = 3;
    static constexpr int BossKillScore = 5000;
    /// In degrees a second, clockwise.
    static constexpr float RotationSpeed = 24.0f;
    /// Game seconds of level time between two firing pauses at least.
    static constexpr float MinFiringGap = 5.0f;
    /// Where a fired planet ends, in world x.
    static constexpr float PlanetEndX = -72.5f;

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    void Boss6GotHit(Vec2 hitPosition);
    float GetBossDistanceFromPoint(Vec2 point) const;
    void SetCockpitColliderActive(bool active);
    /// The nose swallows whatever touches it; the listed kinds hurt, diamonds feed the machine.
    bool NoseHealthCollisionEnter(const Collision2D& collision);
    /// The listed kinds hurt at the cockpit: an asteroid is swallowed, a bird thrown back.
    bool CockpitHealthObjectCollisionEnter(const Collision2D& collision);

    int Hp() const { return m_hp; }
    bool Killed() const { return m_killed; }
    int PlanetResourcesEaten() const { return m_planetResourcesEaten; }
    float LevelTime() const { return m_levelTime; }
    Ref<BlockObject> DockedPlanet() const { return m_dockedPlanet; }
    Ref<BlockObject> ShotPlanet() const { return m_shotPlanet; }
    Ref<BlockObject> ShotGravityBlock() const { return m_shotGravityBlock; }
    CrystalBossMachineMovingStates MovingState() const { return m_movingState; }

private:
    void Start() override;
    void Update() override;
    void Initialize();
    void SetUp();
    void SetUpDiamondSpawners();
    void IgnoreMachineCollisions();
    Routine Boss6Logic();
    Routine MoveDockedPlanet(Ref<BlockObject> planet, Ref<BlockObject> gravityBlock);
    void Boss6Kill();
    void SetDamageState(int state);
    void SetDockedPlanetSize();
    void UndockPlanet();
    void SpawnFloatingEgg(Vec2 position);
    void DestroyBlock(const Ref<GameObject>& object, bool skipParticle);
    void OnScoreChanged(int) {}
    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }

    float m_planetUndockingAngle = -90.0f;
    float m_planetUndockingTime = 0.3f;
    float m_planetUndockingWaitingTime = 2.0f;
    int m_planetResourcesEaten = 0;
    /// In radians.
    float m_initialAngle = 4.2411504f;
    int m_hp = MaxHp;
    CrystalBossMachineMovingStates m_movingState = CrystalBossMachineMovingStates::Rotation;
    CrystalBossMachineGeneratingStates m_generatingState = CrystalBossMachineGeneratingStates::Hungry;
    bool m_isPaused = false;
    bool m_killed = false;
    std::vector<Ref<BlockObject>> m_wormHoles;
    Ref<BlockObject> m_machine;
    Ref<BlockObject> m_machineBubble;
    Ref<BlockObject> m_pig;
    Ref<BlockObject> m_noseHealth;
    Ref<BlockObject> m_cockpitHealth;
    Ref<BlockObject> m_beam;
    std::vector<Ref<Boss6DiamondSpawner>> m_diamondSpawners;
    Ref<BlockObject> m_dockedPlanet;
    Ref<BlockObject> m_shotPlanet;
    Ref<BlockObject> m_shotGravityBlock;
    std::vector<Ref<Collider2D>> m_docketPlanetCollisionIgnore;
    Ref<GameObject> m_ufo;
    float m_levelTime = 0.0f;
    float m_lastWaitTime = 0.0f;
};

/// The crystal machine's tractor beam: the same beam as the danger-zone machine's, which brakes what enters it to a
/// tenth of its speed and draws it to the nose.
class Boss6Beam final : public BossDangerZone5Beam {};

/// A spawn point of diamonds for the crystal machine: one at once, then one every 15 to 16 game seconds, for as long
/// as it spawns.
class Boss6DiamondSpawner final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Nothing while it spawns already.
    void StartSpawning(const std::string& spawnBlockId);
    void StopSpawning();
    void SpawnDiamond(int& counter);
    bool Spawning() const { return m_spawning; }

private:
    Routine SpawnRoutine();

    bool m_spawning = false;
    std::string m_spawnBlockId;
    float m_spawnIntervalMin = 15.0f;
    float m_spawnIntervalMax = 16.0f;
    RoutineHandle m_routine;
};

} // namespace tarnwick
