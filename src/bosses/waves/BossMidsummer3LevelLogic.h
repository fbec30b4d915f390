#pragma once

#include "bosses/BossLevel.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class BossMidsummer3Ship;
struct Collision2D;

/// The king's boat at sea: it sails to and fro between two marks while the wind turbine on deck turns its gust to a
/// new angle at each stop. Any block that strikes the hull is destroyed and costs a hit point, and so does each big
/// bird once and the hammer; the eagle in this level sinks it at once. At none the king stops being the level's goal
/// and the wreck limps to a third mark, for 5000 points.
class BossMidsummer3LevelLogic final : public Component, public IBossLevel {
public:
    enum class Midsummer3BossState { Stationary = 0, Moving = 1, RotatingWindTurbine = 2, ShipDestroyed = 3 };

    static constexpr std::string_view PigObjectName = "Midsummer3King_1";
    static constexpr std::string_view PigShip = "BOSS_MIDSUMMER3_SHIP_1";
    static constexpr std::string_view PigShipMovement = "BOSS_MIDSUMMER3_SHIP_MOVEMENT_1";
    static constexpr std::string_view PigShipWindTurbine = "BOSS_MIDSUMMER3_SHIP_WINDTURBINE_1";
    static constexpr std::string_view PigShipWindTurbineGravitationBox = "BLOCK_SENSOR_GRAVITATION_BOX_SHIP_1";
    static constexpr std::string_view StonePortal = "StonePortalRed_1";
    static constexpr std::array<std::string_view, 2> BossKeypointNames
        = {"BLOCK_BOSS_MIDSUMMER3_DUMMY_OBJECT_1", "BLOCK_BOSS_MIDSUMMER3_DUMMY_OBJECT_2"};
    static constexpr std::string_view DestroyedShipTargetName = "BLOCK_BOSS_MIDSUMMER3_DUMMY_OBJECT_3";
    static constexpr std::array<std::string_view, 3> DamageVudid = {"PlovarBigBird", "VarnBigBird", "VedorozBird"};
    static constexpr std::array<std::string_view, 2> IgnoreBlocks = {"ZephrokSardine", "ZephrokBigSardine"};
    /// The three angles of the turbine, in degrees.
    static constexpr std::array<float, 3> WindTurbineRotations = {90.0f, 135.0f, 180.0f};
    /// The only level in which the eagle sinks the boat.
    static constexpr std::string_view EagleLevel = "MSM3_level_45";
    static constexpr float BossTargetReachedDistance = 5.0f;
    static constexpr int BossMaxHp = 22;
    static constexpr float WindTurbineStartRotation = 90.0f;
    /// Real seconds at each stop.
    static constexpr float BossStationaryTime = 5.0f;
    static constexpr int BossKillScore = 5000;
    static constexpr float BaseMass = 500.0f;
    /// Degrees a second: at a stop, and when it turns before setting off again.
    static constexpr float StopTurnSpeed = 50.0f;
    static constexpr float SetOffTurnSpeed = 75.0f;

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    int Hp() const { return _hp; }
    bool Killed() const { return _killed; }
    Midsummer3BossState CurrentState() const { return _currentState; }
    int CurrentDamageState() const { return _currentDamageState; }
    float WindTurbineTargetRotation() const { return _windTurbineTargetRotation; }
    int SelectedWindTurbineRotation() const { return _selectedWindTurbineRotation; }
    Ref<GameObject> CurrentTarget() const { return _currentTarget; }

    /// Whether the contact costs a hit point; a block that strikes the hull is taken away.
    bool CanDamageBoss(const Collision2D& contact);
    void DamageBossShip();
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// The eagle's strike has reached the ground.
    void ZephrokAttacked();
    void SelectBossTarget();
    void SetWindTurbineTargetRotation();

private:
    void Start() override;
    void OnDestroy() override;
    void Initialize();
    void SetUp();
    Routine BossLogic();
    Routine RotateWindTurbine();
    bool HasBossReachedTarget() const;
    Vec2 GetBossToTargetVector() const;
    void SteerTowardsTarget();
    bool TurnTurbineTowards(float maxDegreesPerSecond);
    void BossKill();
    void SetDamageState(int state);
    void PlayExplosionEffect(Vec2 point);
    void ShipDestroyedExplosionEffect(Vec2 offset);
    static void DestroyBlock(const Ref<BlockObject>& block);
    void LevelFinished();
    void PauseMenuActivated();
    void PauseMenuDeactivated();

    bool _killed = false;
    int _hp = BossMaxHp;
    Midsummer3BossState _currentState = Midsummer3BossState::Moving;
    Ref<GameObject> _currentTarget;
    float _windTurbineTargetRotation = WindTurbineStartRotation;
    int _selectedWindTurbineRotation = -1;
    int _currentDamageState = 0;
    std::vector<Ref<Bird>> _vudidDamaged;
    Ref<BlockObject> _pig;
    Ref<BlockObject> _bossShip;
    Ref<BlockObject> _shipMovementObject;
    Ref<BlockObject> _shipWindTurbine;
    Ref<BlockObject> _shipWindTurbineGravitationBox;
    Ref<BossMidsummer3Ship> _shipMovement;
};

} // namespace tarnwick
