#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The miner's second stage: his ship is in the level from the start, already damaged. One touch of a listed bird on
/// the hull or the bubble kills him, and so do the eagle, the hammer and the loss of the pig, the hull or the bubble by
/// any other means. Breaking the computer calls four drones from two spawners. The kill destroys the pig, the level's
/// goal, and the level ends by the ordinary goal rule.
class BossBeakImpact2LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view PigObjectName = "BeakImpactKing_2";
    static constexpr std::string_view Hull = "MINER_BOSS2_HULL_3";
    static constexpr std::string_view Bubble = "BUBBLE_2_2";
    static constexpr std::string_view LeftArm = "MINER_BOSS1_ARM_LEFT_7";
    static constexpr std::string_view RightArm = "MINER_BOSS1_ARM_RIGHT_6";
    static constexpr std::string_view Battery4 = "BLOCK_MINER_BATTERY1_4";
    static constexpr std::string_view Battery5 = "BLOCK_MINER_BATTERY1_5";
    static constexpr std::string_view Battery6 = "BLOCK_MINER_BATTERY1_6";
    static constexpr std::string_view Spawner1 = "MINER_BOSS2_SPAWNER_REINFORCEMENTS_1";
    static constexpr std::string_view Spawner2 = "MINER_BOSS2_SPAWNER_REINFORCEMENTS_ANGLED_1";
    static constexpr std::string_view ComputerTrigger = "MINER_BOSS2_COMPUTER_TRIGGER_1";
    static constexpr std::string_view DroneBlock = "MINER_BOSS_DRONE";
    static constexpr int DronesPerSpawner = 2;
    /// Game seconds between two drones of a spawner, and between the spawners.
    static constexpr float DroneInterval = 0.75f;
    static constexpr float SpawnerInterval = 2.0f;
    static constexpr float DroneDamping = 0.43f;
    static constexpr float StartHealth = 0.5f;

    static bool IsBubbleCollisionBlock(std::string_view blockId);

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    bool Killed() const { return m_killed; }
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// The kill rule: a listed body's contact, or a forced kill; once.
    void BossKill(const Collision2D* contact, bool forceKill);

private:
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void SetUpBlocks();
    void ComputerDestroy(const std::string& eventName);
    void HullOrBubbleDestroy(const std::string& eventName);
    void OnZurirIdidiForce(Vec2 force);
    Routine SpawnRoutine();
    void SpawnAndMoveDrone(Vec2 spawnPosition, Vec2 targetPosition, float speed);
    Ref<BlockObject> SpawnDrone(Vec2 position) const;
    static void DestroyBlock(const Ref<BlockObject>& block);

    std::vector<Vec2> m_droneTargetPositions;
    std::vector<float> m_droneWaveForces;

    bool m_killed = false;
    Ref<BlockObject> m_pig;
    Ref<BlockObject> m_hull;
    Ref<BlockObject> m_bubble;
    Ref<BlockObject> m_leftArm;
    Ref<BlockObject> m_rightArm;
    Ref<BlockObject> m_battery4;
    Ref<BlockObject> m_battery5;
    Ref<BlockObject> m_battery6;
    Ref<BlockObject> m_spawner1;
    Ref<BlockObject> m_spawner2;
    Ref<BlockObject> m_computerTrigger;
    std::vector<Ref<BlockObject>> m_killDestroyBlocks;
};

} // namespace tarnwick
