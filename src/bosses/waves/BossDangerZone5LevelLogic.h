#pragma once

#include "bosses/BossLevel.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockDefinition;
class BlockObject;
class BossDangerZone5DiamondSpawner;
class Collider2D;
class Rigidbody2D;
struct Collision2D;

enum class CrystalBossMachineMovingStates { Rotation = 1, Waiting = 2 };

/// The last stage of the danger-zone boss: a crystal machine with the boss pigs aboard turns slowly in place. Floating
/// eggs drift into its nose, and each one it swallows feeds a gravity wormhole docked there, which it fires off to the
/// right when its turn brings it to the firing angle. Heavy birds, asteroids and mines that reach the nose, and the
/// hammer, cost it one of ten hit points; at none it is gone, and five floating eggs burst out where it was.
class BossDangerZone5LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view ObjectName = "BOSS_MACHINE_DZ5_1";
    static constexpr std::string_view NoseHealthObjectName = "BOSS_MACHINE_DZ5_COLLISION_MASK_NOSE_1";
    static constexpr std::string_view Pig1ObjectName = "DZ5_GorlothBossPig_1";
    static constexpr std::string_view Pig2ObjectName = "DZ5_PIG_MIRROR_1";
    static constexpr std::string_view DecorationObjectName = "DANGER_ZONE_5_BOSS_CRYSTAL_BEAM_DECORATION_1";
    static constexpr std::array<std::string_view, 2> SpawnObjectsNames
        = {"BLOCK_WATER_EGG_FLOATING_DZ5", "BLOCK_WATER_EGG_FLOATING_DZ5_2"};
    static constexpr std::array<std::string_view, 4> DiamondSpawnBlockNames = {"BLOCK_SENSOR_GRAVITATION_7",
        "BLOCK_SENSOR_GRAVITATION_9", "BLOCK_SENSOR_GRAVITATION_11", "BLOCK_SENSOR_GRAVITATION_12"};
    static constexpr std::array<std::string_view, 7> CollisionBlocksNose = {"SpaceVedorozBird", "SpaceGrumbaldBird",
        "BLOCK_ASTEROID_ROCK_2", "BLOCK_ASTEROID_ICE_1", "BLOCK_ASTEROID_ICE_2", "BLOCK_ASTEROID_ICE_3", "DZ_MINE"};
    static constexpr int MaxHp = 10;
    static constexpr float WormholeStartingRadius = 7.0f;
    static constexpr float WormholeSizeStep = 0.5f;
    static constexpr int MaxResourcesEatenLimit = 3;
    static constexpr int BossKillScore = 5000;
    /// Where a fired wormhole ends, in world x.
    static constexpr float WormholeEndX = 107.5f;
    static constexpr float RotationSpeed = 24.0f;
    /// Game seconds of stage time between two shots at least.
    static constexpr float MinShotGap = 5.0f;

    static std::string GetRandomEggId();

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int Hp() const { return m_hp; }
    bool Killed() const { return m_killed; }
    int PlanetResourcesEaten() const { return m_planetResourcesEaten; }
    Ref<BlockObject> DockedPlanet() const { return m_dockedPlanet; }
    Ref<BlockObject> ShotPlanet() const { return m_shotPlanet; }
    CrystalBossMachineMovingStates MovingState() const { return m_movingState; }
    bool Shaking() const { return m_shaking; }
    void Boss5GotHit(Vec2 point);
    float GetBossDistanceFromPoint(Vec2 point) const;
    void SparkDamageBoss(Vec2 point, float radius);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    Routine Boss5Logic();
    Routine MoveDockedPlanet(Ref<BlockObject> planet);
    Routine ShakeRoutine();
    bool MachineCollisionEnter(const Collision2D& contact);
    bool NoseHealthCollisionEnter(const Collision2D& contact);
    void Boss5Kill();
    void SetDockedPlanetSize();
    void UndockPlanet();
    float GetUndockingAngle() const;
    void DestroyBlock(const Ref<GameObject>& object);
    void DamageBuff(Vec2 point);
    void SetDamageState(float hpPercent);
    void SpawnFloatingEgg(Vec2 centre);
    void EndShotPlanet();
    void PauseMenuActivated() { _isPaused = true; }
    void PauseMenuDeactivated() { _isPaused = false; }

    AnimationCurve m_wormholeScaleCurve;
    float m_planetUndockingAngle = 270.0f;
    float m_planetUndockingTime = 0.3f;
    float m_planetUndockingWaitingTime = 2.0f;
    float m_initialAngle = 110.0f;
    Ref<GameObject> m_ufo;

    int m_hp = MaxHp;
    CrystalBossMachineMovingStates m_movingState = CrystalBossMachineMovingStates::Rotation;
    int m_planetResourcesEaten = 0;
    float m_levelTime = 0.0f;
    float m_lastWaitTime = 0.0f;
    bool _isPaused = false;
    bool m_killed = false;
    bool m_shaking = false;
    bool m_destroy = false;
    Ref<BlockObject> m_machine;
    Ref<BlockObject> m_noseHealth;
    Ref<BlockObject> m_pig1;
    Ref<BlockObject> m_pig2;
    Ref<BlockObject> m_beam;
    std::vector<Ref<BossDangerZone5DiamondSpawner>> m_diamondSpawners;
    Ref<BlockObject> m_dockedPlanet;
    Ref<BlockObject> m_shotPlanet;
    std::vector<Ref<Collider2D>> m_docketPlanetCollisionIgnore;
};

} // namespace tarnwick
