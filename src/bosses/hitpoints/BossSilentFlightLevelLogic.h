#pragma once

#include "bosses/BossLevel.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "platform/scene/Component.h"

#include <array>
#include <span>
#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// A villain pig flies a helicopter round a fixed route. Hard knocks on the helicopter cost him hit points, and after
/// each stage of knocks the helicopter freezes in ice and shrugs off blows until the ice is broken, by blows or by a
/// bell's shatter. Eight hit points; the hammer and the eagle hurt him too.
class BossSilentFlightLevelLogic final : public Component, public IBossLevel {
public:
    static constexpr int MaxHitpoints = 8;
    /// Units a second.
    static constexpr float DamageThreshold = 10.0f;
    /// Seconds of the engine's game clock.
    static constexpr float DamageCooldown = 0.5f;
    static constexpr float WaypointThreshold = 2.0f;
    static constexpr float MovementSpeed = 16.0f;
    static constexpr std::string_view QuarnName = "Quarn_1";
    static constexpr std::string_view HelicopterName = "BOSS_SILENTFLIGHT_HELICOPTER_1";
    static constexpr std::string_view PropellerName = "BOSS_SILENTFLIGHT_PROPELLER_1";
    /// Waypoint 5 is the hub between the four arms 2-7, 3-9, 6 and 4-8.
    static constexpr std::array<std::string_view, 16> WaypointPath = {"BLOCK_WAYPOINT_SILENTFLIGHT_1",
        "BLOCK_WAYPOINT_SILENTFLIGHT_5", "BLOCK_WAYPOINT_SILENTFLIGHT_2", "BLOCK_WAYPOINT_SILENTFLIGHT_7",
        "BLOCK_WAYPOINT_SILENTFLIGHT_2", "BLOCK_WAYPOINT_SILENTFLIGHT_5", "BLOCK_WAYPOINT_SILENTFLIGHT_3",
        "BLOCK_WAYPOINT_SILENTFLIGHT_9", "BLOCK_WAYPOINT_SILENTFLIGHT_3", "BLOCK_WAYPOINT_SILENTFLIGHT_5",
        "BLOCK_WAYPOINT_SILENTFLIGHT_6", "BLOCK_WAYPOINT_SILENTFLIGHT_5", "BLOCK_WAYPOINT_SILENTFLIGHT_4",
        "BLOCK_WAYPOINT_SILENTFLIGHT_8", "BLOCK_WAYPOINT_SILENTFLIGHT_4", "BLOCK_WAYPOINT_SILENTFLIGHT_5"};
    static constexpr std::array<std::string_view, 3> Bells
        = {"BossSFLoudBell1_3", "BossSFLoudBell1_8", "BossSFLoudBell1_7"};
    static constexpr std::array<std::string_view, 7> Eagles = {"SmallEagle_3", "SmallEagle_4", "MediumEagle_1",
        "MediumEagle_2", "MediumEagle_5", "LargeEagle_5", "LargeEagle_6"};
    static constexpr std::string_view EngineLoop = "SFX/Gameplay/SilentFlightBossHelicopter/Loop";
    static constexpr std::string_view FightMusic = "Music/Core/SilentFlightBossFight";

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<std::string> ArmouredBlocks() const override;
    std::vector<RequiredEffect> RequiredEffects() const override;

    void Initialize();
    static Ref<BlockObject> TryFindBlock(std::string_view name);
    /// Logs the name of a block that the level lacks.
    static Ref<BlockObject> FindBlock(std::string_view name);
    bool OnBossHit(const Collision2D& contact);
    /// One hit point less; a hit of a bird or a block counts toward the next freeze, the hammer's does not.
    void InflictDamage(Vec2 at, bool isBirdHit);
    void BossDefeat();
    void ZephrokAttacked();
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// A shatter reached the helicopter: the hits count from 0 again.
    void ResetBirdCounter();
    void FreezeHelicopter();
    void SpawnIceEffect();
    /// Shows the helicopter's damage sprite for that share of health, in percent.
    void SetDamageState(float hpPercent);
    std::vector<Ref<BlockObject>> FindWaypoints() const;
    static std::vector<Ref<BlockObject>> FindBlocks(std::span<const std::string_view> names);
    bool ReachedWaypoint(const Ref<BlockObject>& waypoint) const;
    void PauseMenuActivated();
    void PauseMenuDeactivated();
    void OnLevelFailed();

    int CurrentHP() const { return m_CurrentHP; }
    int CurrentBirdHits() const { return m_CurrentBirdHits; }
    int CurrentWaypointIndex() const { return m_CurrentWaypointIndex; }
    bool IsFrozen() const;
    Ref<BlockObject> Helicopter() const { return m_Helicopter; }
    Ref<BlockObject> Quarn() const { return m_Quarn; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine DelayInit();
    Routine MoveBetweenWaypoints();
    void HammerHit(Vec2 point);
    void StopEngineLoop();
    void OnHelicopterDamaged();

    std::vector<int> m_HitSequence = {2, 2, 2, 2, 2};
    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_Quarn;
    Ref<BlockObject> m_Helicopter;
    Ref<BlockObject> m_Propeller;
    std::vector<Ref<BlockObject>> m_Waypoints;
    std::vector<Ref<BlockObject>> m_Bells;
    std::vector<Ref<BlockObject>> m_Eagles;
    int m_CurrentHP = MaxHitpoints;
    float m_LastHit = 0.0f;
    int m_CurrentBirdHits = 0;
    int m_CurrentHitStageIndex = 0;
    int m_CurrentWaypointIndex = 0;
    Ref<GameObject> m_BossHelicopter;
    float m_DamagePercent = 100.0f;
    float m_TargetScaleX = 1.0f;
    bool m_WasFrozen = false;
    HitPoints::WaypointFlight m_Flight;
};

} // namespace tarnwick
