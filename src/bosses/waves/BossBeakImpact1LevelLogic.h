#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/DroneWaves.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockDefinition;
class BlockObject;
struct Collision2D;

/// The miner's first stage: six waves of drones come out of a warp gate, and each cleared wave costs the boss one of
/// seven hit points. Then his ship flies in from the right, and one hit on it by a listed bird, asteroid or planet
/// kills him: the goal block goes, and the level ends by the ordinary goal rule. It sits on the level's logic block.
class BossBeakImpact1LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view PigObjectName = "BeakImpactKing_1";
    static constexpr std::string_view Hull = "MINER_BOSS2_HULL_1";
    static constexpr std::string_view Bubble = "BI_1_BUBBLE_2_2";
    static constexpr std::string_view Goal = "BeakImpactBoss1Goal_1";
    static constexpr std::string_view WormHole = "WARPGATE_SPIRAL_10";
    static constexpr std::array<std::string_view, 4> ArmNames
        = {"MINER_BOSS1_ARM_LEFT_1", "MINER_BOSS1_ARM_LEFT_2", "MINER_BOSS1_ARM_RIGHT_1", "MINER_BOSS1_ARM_RIGHT_2"};
    static constexpr std::string_view DroneBlock = "MINER_BOSS_DRONE";
    static constexpr int MaxHp = 7;
    static constexpr float HullMass = 10.0f;
    static constexpr float HullDamping = 6.0f;
    /// Toward -x, on each of pig, hull and bubble.
    static constexpr float FlyInImpulse = 5400.0f;
    /// In real seconds, from a drone's spawn to its place on the watch list.
    static constexpr float WatchDelay = 1.0f;

    static const std::vector<DroneWaves::Wave>& Waves();
    static bool IsDamageCollisionBlock(std::string_view blockId);
    static bool IsDamagePlanetBlock(std::string_view blockId);

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int WaveNumber() const { return m_waveNumber; }
    int Hp() const { return m_hp; }
    bool BossPresent() const { return m_bossPresent; }
    const DroneWaves::WatchList& ActiveDrones() const { return m_activeDrones; }
    /// The smaller distance to the hull and to the bubble; infinite without either.
    float GetBossDistanceFromPoint(Vec2 point) const;

    /// Counts a destroyed drone of the running wave; the whole wave gone completes it.
    void DroneDestroy(const std::string& eventName);
    /// Kills the boss, once, while his ship is present.
    void BossKill();
    /// A contact with the hull or the bubble. A listed body kills on screen and is put out of play off it; a planet
    /// kills anywhere. True when the contact is dealt with; an asteroid's kill leaves it its ordinary damage.
    bool OnBossHit(const Collision2D& contact);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Initialize();
    void SetUpBlocks();
    void StartNextWave();
    Routine SpawnWaveRoutine();
    void SpawnWaveDrone(const DroneWaves::Row& row, Vec2 gate);
    void WatchDrone(const std::string& id, Ref<BlockObject> drone);
    void WaveComplete();
    void ReduceHealth();
    void MoveInShip();
    Routine EnableArmColliders();
    void OnZurirIdidiForce(Vec2 force);
    void PlayArmParticles();
    void CancelHullTweens();
    void PauseMenuActivated();
    void PauseMenuDeactivated();
    void OnLevelFailed();
    Ref<BlockObject> SpawnDrone(Vec2 position) const;
    static void DestroyBlock(const Ref<BlockObject>& block);

    std::vector<DroneWaves::Wave> m_waveData;
    int m_waveNumber = 0;
    int m_currentWave = 0;
    int m_dronesDestroyed = 0;
    DroneWaves::WatchList m_activeDrones;
    int m_hp = MaxHp;
    bool m_isPaused = false;
    bool m_bossPresent = false;
    Ref<BlockObject> m_pig;
    Ref<BlockObject> m_hull;
    Ref<BlockObject> m_bubble;
    Ref<BlockObject> m_goal;
    Ref<BlockObject> m_wormHole;
    std::vector<Ref<BlockObject>> m_arms;
    std::vector<Ref<BlockObject>> m_shipBlocks;
    std::vector<Tween> m_hullTweens;
};

} // namespace tarnwick
