#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/DroneWaves.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The mosquito swarm over the beach: seven waves of mosquitoes in suits, each a level goal. After the sixth wave the
/// winged king flies in from the right while the seventh is fought, and one hit by anything on screen brings him
/// down. The eagle's strike in this level sweeps the fight away and pays for the mosquitoes yet to come.
class BossMidsummer2LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr std::string_view PigObjectName = "Midsummer2King_1";
    static constexpr std::string_view PigWings = "Midsummer2King_Wings_1";
    static constexpr std::string_view WaveSpawner = "Midsummer2WaveSpawner_1";
    static constexpr std::string_view MosquitoBlock = "MIDSUMMER2_BOSS_MOSQUITO";
    static constexpr std::string_view SuitBlock = "B_MOSQUITO_SUIT";
    /// The only level in which the eagle's strike sweeps the fight away.
    static constexpr std::string_view EagleLevel = "Level_MSM2_30";
    static constexpr int MaxHp = 7;
    static constexpr int ScoreFromPigAndSuit = 5500;
    static constexpr Vec2 MosquitoSuitOffset{0.04f, 0.35f};
    /// Game seconds between two looks at a mosquito that has not yet come on screen.
    static constexpr float VisibleCheckInterval = 0.5f;
    /// Real seconds from the sixth wave's end to the king's entry, and from the eagle's strike to the sweep.
    static constexpr float KingEntryDelay = 2.25f;
    static constexpr float SweepDelay = 1.0f;
    /// Times the mass of king and wings, toward -x.
    static constexpr float KingImpulsePerMass = 60.0f;

    static const std::vector<DroneWaves::Wave>& Waves();

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int WaveNumber() const { return m_waveNumber; }
    int Hp() const { return m_hp; }
    bool Killed() const { return m_killed; }
    bool BossPresent() const { return m_bossPresent; }
    bool BossPhaseFinished() const { return m_bossPhaseFinished; }
    const DroneWaves::WatchList& ActiveMosquitos() const { return m_activeMosquitos; }
    const DroneWaves::WatchList& ActiveSuits() const { return m_activeSuits; }

    void MosquitoDestroy(const std::string& id);
    void MosquitoSuitDestroy(const std::string& id);
    /// The eagle's strike has reached the ground.
    void ZephrokAttacked();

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
    void SpawnWaveMosquito(const DroneWaves::Row& row, Vec2 spawner);
    Routine AddToActiveWhenVisible(Ref<BlockObject> mosquito, std::string id);
    void WaveComplete();
    void ReduceHealth();
    void FinishBossPhase();
    void MoveInBoss();
    void BossKill();
    bool OnBossHit(const Collision2D& contact);
    bool OnWingsHit(const Collision2D& contact);
    void OnBossExplode(float damage);
    void Sweep();
    void PauseMenuActivated();
    void PauseMenuDeactivated();
    void OnLevelFailed();
    void StopFlyLoop();
    Ref<BlockObject> SpawnMosquito(Vec2 position) const;
    Ref<BlockObject> SpawnMosquitoSuit(Vec2 position) const;

    std::vector<DroneWaves::Wave> m_waveData;
    int m_waveNumber = 0;
    int m_currentWave = 0;
    int m_mosquitosDestroyed = 0;
    int m_hp = MaxHp;
    bool m_isPaused = false;
    bool m_killed = false;
    bool m_bossPresent = false;
    bool m_zephrokAttacked = false;
    bool m_bossPhaseFinished = false;
    DroneWaves::WatchList m_activeMosquitos;
    DroneWaves::WatchList m_activeSuits;
    std::vector<Ref<BlockObject>> m_temporaryZephrokMosquitos;
    Ref<BlockObject> m_pig;
    Ref<BlockObject> m_pigWings;
    Ref<BlockObject> m_mosquitoWaveSpawner;
};

} // namespace tarnwick
