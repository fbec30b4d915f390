#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>

namespace tarnwick {

/// The buggy on the fire planet. There is nothing to wear down: the pigs in the buggy fall to ordinary damage. The boss
/// only makes the ride rough, with one outer and one planet steam vent (each with the gravity box beside it) steaming
/// at a time and a kick to a front wheel every 1.8 s, and plays the tune, the engine and the stinger.
class Boss4LevelLogic final : public Component, public IBossLevel {
public:
    /// The vent at an index belongs with the sensor at that index. 0 to 6 are the outer vents, 8 to 12 the planet's;
    /// 7 and 13 are only switched off.
    static constexpr std::array<std::string_view, 14> Boss4SteamSpawnerObjects = {"BLOCK_BOSS_MARS_STEAM_SPAWNER_3_9",
        "BLOCK_BOSS_MARS_STEAM_SPAWNER_2_2", "BLOCK_BOSS_MARS_STEAM_SPAWNER_3_4", "BLOCK_BOSS_MARS_STEAM_SPAWNER_1_4",
        "BLOCK_BOSS_MARS_STEAM_SPAWNER_2_4", "BLOCK_BOSS_MARS_STEAM_SPAWNER_3_5", "BLOCK_BOSS_MARS_STEAM_SPAWNER_2_5",
        "BLOCK_BOSS_MARS_STEAM_SPAWNER_3_8", "BLOCK_BOSS_MARS_STEAM_SPAWNER_2_6", "BLOCK_BOSS_MARS_STEAM_SPAWNER_1_6",
        "BLOCK_BOSS_MARS_STEAM_SPAWNER_2_7", "BLOCK_BOSS_MARS_STEAM_SPAWNER_1_5", "BLOCK_BOSS_MARS_STEAM_SPAWNER_3_7",
        "BLOCK_BOSS_MARS_STEAM_SPAWNER_1_7"};
    static constexpr std::array<std::string_view, 14> Boss4SteamSensorObjects
        = {"BLOCK_SENSOR_GRAVITATION_BOX_20", "BLOCK_SENSOR_GRAVITATION_BOX_21", "BLOCK_SENSOR_GRAVITATION_BOX_22",
            "BLOCK_SENSOR_GRAVITATION_BOX_23", "BLOCK_SENSOR_GRAVITATION_BOX_24", "BLOCK_SENSOR_GRAVITATION_BOX_25",
            "BLOCK_SENSOR_GRAVITATION_BOX_26", "BLOCK_SENSOR_GRAVITATION_BOX_27", "BLOCK_SENSOR_GRAVITATION_BOX_32",
            "BLOCK_SENSOR_GRAVITATION_BOX_33", "BLOCK_SENSOR_GRAVITATION_BOX_34", "BLOCK_SENSOR_GRAVITATION_BOX_28",
            "BLOCK_SENSOR_GRAVITATION_BOX_29", "BLOCK_SENSOR_GRAVITATION_BOX_30"};
    static constexpr std::array<std::string_view, 3> Boss4FrontWheelObjects
        = {"BOSS_MARS_WHEEL_FRONT_1", "BOSS_MARS_WHEEL_FRONT_2", "BOSS_MARS_WHEEL_FRONT_3"};
    static constexpr std::string_view BuggyName = "BOSS_MARS_BODY_1";
    static constexpr std::string_view PlanetName = "BLOCK_THEME_FIRE_PLANET_3_10";

    static constexpr float SpawnOuterInterval = 4.7f;
    static constexpr float SpawnPlanetInterval = 3.0f;
    static constexpr float BumpyRoadInterval = 1.8f;
    static constexpr float BumpForce = 70000.0f;

    std::vector<std::string> RequiredBlockNames() const override;

    static int GetRandomOuterSpawnerNum();
    static int GetRandomPlanetSpawnerNum();
    void ActivateSpawner(int objectNumber, bool activate, bool forced);
    /// True while the level has goals left.
    bool PigletsLeft() const;
    void BumpyRoad();
    int ActivatedOuterSpawner() const { return m_activatedOuterSpawner; }
    int ActivatedPlanetSpawner() const { return m_activatedPlanetSpawner; }

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void Initialize();
    void OnScoreChanged();
    static void Boss4ActivateSteamSpawner(int objectNumber, bool activate, bool forced);
    static void Boss4ActivateSteamGravitation(int objectNumber, bool activate);
    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }

    float m_spawnOuterTimer = 0.0f;
    float m_spawnPlanetTimer = 0.0f;
    int m_activatedOuterSpawner = 0;
    int m_activatedPlanetSpawner = 0;
    float m_bumpyRoadTimer = 0.0f;
    Ref<GameObject> m_bossBuggy;
    bool m_isPaused = false;
    bool m_endOfLevelAudioTriggered = false;
};

} // namespace tarnwick
