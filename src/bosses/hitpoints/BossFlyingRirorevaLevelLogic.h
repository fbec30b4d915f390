#pragma once

#include "bosses/BossLevel.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <span>
#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The zeppelin boss: a zeppelin that drifts between waypoints while the harpoon cannon jointed to it aims at the
/// bird in play and fires plungers by itself. The zeppelin and every block jointed to it are the boss: a hard contact
/// on any of them costs a hit point, and all of them show the boss's health through their strength.
class BossFlyingRirorevaLevelLogic final : public BlockBehaviour, public IBossLevel {
public:
    static constexpr std::string_view BossWaypointName = "BLOCK_WAYPOINT_RIROREVA";
    static constexpr std::string_view ChefName = "Braskolette_1";
    static constexpr std::string_view ZeppelinName = "BLOCK_STATIC_ZEPPELIN_SQUARE_1";
    static constexpr std::string_view HarpoonName = "AutoHarpoon_1";
    static constexpr std::string_view ShipName = "BOSS_RIROREVA_SHIP_1";
    static constexpr std::string_view RopeBlockId = "NEW24_ROPE_1";
    static constexpr std::array<std::string_view, 7> TurbineBlocks
        = {"BLOCK_WINDTURBINE1_5", "BLOCK_WINDTURBINE2_1", "BLOCK_WINDTURBINE2_2", "BLOCK_WINDTURBINE2_3",
            "BLOCK_WINDTURBINE2_4", "BLOCK_WINDTURBINE2_7", "BLOCK_WINDTURBINE2_8"};
    static constexpr std::array<std::string_view, 6> GravityBoxes
        = {"BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_4", "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_7",
            "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_8", "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_9",
            "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_12", "BLOCK_SENSOR_GRAVITATION_BOX_CLASSIC_13"};
    static constexpr std::array<std::string_view, 3> LevelPigs
        = {"LargePiglette_1", "LargePiglette_2", "LargePiglette_3"};
    static constexpr std::string_view BossMusic = "Music/Core/MidsummerMayham3BossFight";
    static constexpr std::string_view BossDefeatMusic = "Music/Stingers/LevelEndBoss";
    static constexpr std::string_view BossDefeatSound = "SFX/Gameplay/ZeppelinBoss/Defeat";
    static constexpr std::string_view BossHitSound = "SFX/Gameplay/ZeppelinBoss/Hit";

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    std::vector<RequiredChild> RequiredChildren() const override;
    std::vector<RequiredEffect> RequiredEffects() const override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    void Initialize();
    /// The hit filter of one boss part.
    void OnBossHit(const Ref<BlockObject>& part, const Collision2D& collision);
    /// One hit at a point; the zeppelin's own hit shows smoke, a part's shows scrap.
    void InflictDamage(Vec2 at, bool playSmokeBuff);
    void BossDefeat();
    void ZephrokAttacked();
    /// To the closest point of any part's enabled collider; infinite without one.
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// The direction's angle in degrees, held within the aiming range and given between -180 and 180.
    float AimAngle(Vec2 direction) const;

    /// Empty when the object is missing, and logs it.
    static Ref<BlockObject> FindBlock(std::string_view name);
    static Ref<BlockObject> TryFindBlock(std::string_view name);
    static std::vector<Ref<BlockObject>> FindBlocks(std::span<const std::string_view> names);
    /// "BLOCK_WAYPOINT_RIROREVA_1", "_2", ... up to the first that is missing.
    static std::vector<Ref<BlockObject>> FindWaypoints();
    /// The block and every block that joints reach from it, each once.
    static std::vector<Ref<BlockObject>> FindAttachments(const Ref<BlockObject>& root);
    bool ReachedWaypoint(const Ref<BlockObject>& waypoint) const;

    int CurrentHP() const { return m_CurrentHP; }
    int MaxHP() const { return MaxHitpoints; }
    const std::vector<Ref<BlockObject>>& Attachments() const { return m_Attachments; }
    Ref<BlockObject> Zeppelin() const { return m_Zeppelin; }
    Ref<BlockObject> Harpoon() const { return m_Harpoon; }
    /// The waypoint of the leg under way, or none while it stands still.
    Ref<BlockObject> CurrentWaypoint() const { return m_CurrentWaypoint; }
    int DefeatCount() const { return m_DefeatCount; }

private:
    void Start() override;
    void OnDestroy() override;
    Routine DelayInit();
    Routine MoveBetweenWaypoints();
    bool SetUp();
    void SetAttachmentsUp();
    void AimHarpoon(GameModelTarnwick& model);
    void SpawnHitEffect(Vec2 at, bool smoke);

    float ShotVelocity = 40.0f;
    float ReloadTime = 5.0f;
    float PlungerLifetime = 20.0f;
    float AimTime = 0.5f;
    float MinAngle = 150.0f;
    float MaxAngle = 260.0f;
    int MaxHitpoints = 1;
    float DamageThreshold = 0.0f;
    float DamageCooldown = 0.0f;
    float WaypointThreshold = 0.5f;
    float MovementSpeed = 1.0f;

    Ref<BlockObject> m_BlockSelf;
    Ref<BlockObject> m_Chef;
    Ref<BlockObject> m_Zeppelin;
    Ref<BlockObject> m_Harpoon;
    Ref<BlockObject> m_Ship;
    std::vector<Ref<BlockObject>> m_Waypoints;
    std::vector<Ref<BlockObject>> m_Turbines;
    std::vector<Ref<BlockObject>> m_Gravities;
    std::vector<Ref<BlockObject>> m_LevelPigs;
    std::vector<Ref<BlockObject>> m_Attachments;
    int m_CurrentHP = 0;
    float m_CurrentMoveSpeed = 0.0f;
    float m_CurrentMoveTime = 0.0f;
    float m_CurrentAimSpeed = 0.0f;
    float m_LastHit = 0.0f;
    HitPoints::WaypointFlight m_Flight;
    Ref<BlockObject> m_CurrentWaypoint;
    int m_DefeatCount = 0;
};

} // namespace tarnwick
