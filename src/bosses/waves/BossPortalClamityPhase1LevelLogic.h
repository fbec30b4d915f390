#pragma once

#include "bosses/BossBlocks.h"
#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class AutoHarpoon;
class BlockObject;
class Boss5Propeller;
struct Collision2D;

/// The first phase of the portal boss, where a run through its nine phases begins. The boss's submarine, with the two
/// boss pigs aboard, cruises a loop of waypoints and turns its ice cannon on the bird in flight. Whatever strikes it
/// costs one of its fifteen hit points, and so do the eagle and the hammer; at none it sinks into a wormhole with both
/// pigs, and the portals to the next phase open.
class BossPortalClamityPhase1LevelLogic final : public Component, public IBossLevel {
public:
    static constexpr int MaxHp = 15;
    static constexpr float ShipMovementSpeed = 10.0f;
    static constexpr float WaypointReachedThreshold = 5.0f;
    static constexpr float SlowingDistance = 10.0f;
    static constexpr float MovementSmoothing = 0.2f;
    static constexpr float RotationSmoothing = 0.2f;
    static constexpr float ShotVelocity = 100.0f;
    static constexpr float ShootingRange = 40.0f;
    static constexpr float ReloadTime = 15.0f;
    static constexpr float IceLifetime = 3.0f;
    static constexpr float AimTime = 0.5f;
    static constexpr std::string_view BossWaypointName = "BOSS_PORTAL_CLAMITY_PHASE1_WAYPOINT";
    static constexpr std::string_view Submarine = "BOSS_PORTAL_CLAMITY_SUBMARINE_BODY_1";
    static constexpr std::string_view BossPigName = "DZ5_GorlothBossPig_1";
    static constexpr std::string_view SecondPigName = "DZ5_PIG_MIRROR_1";
    static constexpr std::string_view IceCannonName = "BOSS_ICE_CANNON_1";
    static constexpr std::string_view IceCannonAmmoName = "BOSS_ICE_CANNON_AMMO";
    static constexpr std::string_view LargeWormhole = "WARPGATE_SPIRAL_10";
    static constexpr std::array<std::string_view, 5> OtherPigs
        = {"MediumPiglette_4", "MediumPiglette_3", "MediumPiglette_2", "MediumPiglette_1", "BLOCK_HOG_IN_THE_BOX_1"};
    static constexpr std::array<std::string_view, 3> LevelPlanets
        = {"BLOCK_PORTAL_CLAMITY_PLANET_11_1", "BLOCK_PLANET_CLAM_1", "BLOCK_PLANET_ANGLERFISH_2"};
    static constexpr std::array<std::string_view, 5> HitStateNames
        = {"View/SpriteHolder/DESTROYED", "View/SpriteHolder/DAMAGE_HP1", "View/SpriteHolder/DAMAGE_HP2",
            "View/SpriteHolder/DAMAGE_HP3", "View/SpriteHolder/DAMAGE_HP4"};

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int Hp() const { return m_hp; }
    bool Killed() const { return m_killed; }
    int CurrentWaypointIndex() const { return m_currentWaypointIndex; }
    const std::vector<Ref<BlockObject>>& Waypoints() const { return m_waypoints; }
    void BossGotHit(Vec2 hitPosition, bool spawnDamageBuff);
    float GetBossDistanceFromPoint(Vec2 point) const;

private:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    Routine BossPhase1Logic();
    void MoveTowardsWaypoint();
    void UseIceCannon();
    bool BossOnCollisionEnter(const Collision2D& contact);
    void OnZurirIdidiHit(Vec2 force);
    void DamageBuff(Vec2 position);
    void BossDefeat();
    Routine Phase1EndingSequence();
    void OpenWormhole(float delay);
    void ScaleSubmarineAndPigs(float delay);
    void CloseWormhole(float delay);
    std::vector<Ref<BlockObject>> FindWaypoints() const;
    static Ref<BlockObject> TryFindBlock(std::string_view name);
    void StopAllTweens();
    void PauseMenuActivated();
    void PauseMenuDeactivated();

    int m_hp = MaxHp;
    bool m_killed = false;
    int m_currentWaypointIndex = 0;
    std::vector<Ref<GameObject>> m_hitStates;
    Ref<BlockObject> m_submarine;
    Ref<BlockObject> m_iceCannon;
    Ref<BlockObject> m_largeWormhole;
    Ref<BlockObject> m_bossPig;
    Ref<BlockObject> m_secondPig;
    std::vector<Ref<BlockObject>> m_waypoints;
    std::vector<Ref<GameObject>> m_levelPlanets;
    Ref<GameObject> m_eye;
    Ref<Boss5Propeller> m_propeller;
    std::vector<int> _tweens;
    Bosses::StrikeFilter m_strikes;
    Ref<AutoHarpoon> m_iceCannonScript;
    Ref<GameObject> m_bossSubmarine;
};

} // namespace tarnwick
