#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/DroneWaves.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace tarnwick {

class BlockObject;
class LevelManager;

/// The first stage of the danger-zone boss: five waves of drones, each drone coming out of a portal that opens at its
/// own fixed point. A drone that leaves the screen is destroyed. After the last wave the logic block, the stage's goal,
/// breaks, and the stage ends by the ordinary goal rule.
class BossDangerZone1LevelLogic final : public Component, public IBossLevel {
public:
    struct WaveDrone {
        float x = 0.0f;
        float y = 0.0f;
        float impulseX = 0.0f;
        float impulseY = 0.0f;
    };
    struct WaveData {
        /// Game seconds before the wave's drones begin to come.
        float dt = 0.0f;
        std::vector<WaveDrone> m_drones;
    };

    static const std::vector<WaveData>& Waves();

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override { return {}; }

    int WaveNumber() const { return m_waveNumber; }
    /// The watch list: the live drones by their ids.
    const DroneWaves::WatchList& ActiveDrones() const { return m_activeDrones; }
    /// Counts a destroyed drone of the running wave; the whole wave gone completes it.
    void DroneDestroy(const std::string& eventName);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Initialize();
    void StartNextWave();
    Routine SpawnWaveRoutine();
    Routine SpawnDrone(std::string id, WaveDrone drone);
    void WaveComplete();
    Ref<BlockObject> CreateBlock(const std::string& blockId, Vec2 position) const;
    void CullOffScreenDrones();
    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }

    std::string m_droneTemplate = "DZ_BOSS_DRONE";
    std::string m_wormholeTemplate = "WARPGATE_SPIRAL";
    float m_forceMultiplier = 12.5f;
    float m_randomSpawnDelay = 1.0f;
    float m_portalScaleTime = 0.35f;
    float m_portalScale = 0.66f;

    int m_waveNumber = 0;
    int m_currentWave = 0;
    int m_dronesDestroyed = 0;
    DroneWaves::WatchList m_activeDrones;
    bool m_isPaused = false;
    Ref<LevelManager> m_levelManager;
    Ref<BlockObject> m_parentBlock;
};

} // namespace tarnwick
