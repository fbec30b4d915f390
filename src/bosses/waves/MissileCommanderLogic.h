#pragma once

#include "bosses/BossLevel.h"
#include "bosses/waves/IEgg.h"
#include "platform/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class LevelManager;
class TouchInput;
struct JoyStickMovementInput;

/// One bomb of a wave: where it appears beside its spawner (y measured downwards), the push it gets, and its name.
struct MissileBomb {
    float ImpulseX = 0.0f;
    float ImpulseY = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    std::string Id;
};

/// The bombs that a spawner lets go together, after waiting `DT` game seconds since its last wave.
struct MissileWave {
    float DT = 0.0f;
    std::vector<MissileBomb> Bombs;
};

/// A missile-command level: bombs fall in timed waves from three spawners towards ten cities, and the player fires
/// the level's birds from a fixed launcher at points of the sky, by touch or with the gamepad's reticle. The level
/// lasts until every bomb has gone off or every city is gone; the cities left are its result. It sits on the level's
/// invisible logic block.
class MissileCommanderLogic final : public Component, public IBossLevel {
public:
    /// A city that was still standing when the survivors were listed.
    class MissileCity final : public IEgg {
    public:
        explicit MissileCity(Vec2 position)
            : _position(position)
        {
        }
        Vec2 GetPosition() const override { return _position; }

    private:
        const Vec2 _position;
    };

    static constexpr std::string_view MissileCommanderLogicBlock = "MISSILE_COMMANDER_LOGIC_1";
    static constexpr std::string_view SpawnerLeftBlockId = "SPAWNER_LEFT_1";
    static constexpr std::string_view SpawnerMidBlockId = "SPAWNER_MID_1";
    static constexpr std::string_view SpawnerRightBlockId = "SPAWNER_RIGHT_1";
    static constexpr std::string_view MissileBombBlockId = "MISSILE_BOMB";
    /// The launch force of a bird per unit of direction.
    static constexpr int VudidForceMultiplier = 700;
    /// The scale of a bomb's table impulse.
    static constexpr int AsteroidsForceMultiplier = 83;
    static constexpr std::array<std::string_view, 10> EggIds
        = {"MISSILE_CITY_1_62", "MISSILE_CITY_1_63", "MISSILE_CITY_1_69", "MISSILE_CITY_1_58", "MISSILE_CITY_1_56",
            "MISSILE_CITY_1_65", "MISSILE_CITY_1_54", "MISSILE_CITY_1_68", "MISSILE_CITY_1_60", "MISSILE_CITY_1_53"};
    static constexpr Vec2 ReticleInitPos{0.0f, 50.0f};

    static Ref<BlockObject> SpawnMissileBomb(Vec2 position);
    static bool IsLastBirdLaunched();
    /// The point of the camera's widest box nearest to v.
    static Vec2 ClampTarget(Vec2 v);
    static Ref<BlockObject> FindBlockById(std::string_view id);
    /// The cities that survived in the level's logic block, or none when the level has no such block.
    static std::optional<std::vector<Ref<IEgg>>> GetSurvivedTargets(const LevelManager& levelManager);

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;

    void Initialize();
    void StartNextWave();
    void HandleTouchInput(const std::shared_ptr<TouchInput>& touch, bool disabled);
    void HandleJoystickInput();
    void StartAiming();
    void AimReticle(JoyStickMovementInput input);
    void AimLock();
    void LaunchBird(Vec2 targetPosition);
    void SetActiveBird(Ref<Bird> bird);
    void OnCounterUpdate();
    void OnCounterInit();
    void SetLevelTargets(bool enable);
    void SetLevelEnded() { SetLevelTargets(false); }
    std::vector<Ref<IEgg>> GetSurvivedTargets();

    int TotalMissileNumber() const { return m_totalMissileNumber; }
    int DestroyedMissileNumber() const { return m_destroyedMissileNumber; }
    bool AimingInProgress() const { return m_aimingInProgress; }
    bool BirdInTransition() const { return m_birdInTransition; }
    Ref<Bird> ActiveBird() const { return m_activeBird; }
    Ref<GameObject> Reticle() const { return m_reticle; }
    const std::vector<MissileWave>& LeftSpawnerData() const { return m_leftSpawnerData; }
    const std::vector<MissileWave>& MidSpawnerData() const { return m_midSpawnerData; }
    const std::vector<MissileWave>& RightSpawnerData() const { return m_rightSpawnerData; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetUp();
    void UnregisterAiming();
    Routine SpawnMissileBombsRoutine(Ref<BlockObject> spawner, std::vector<MissileWave> spawnerData);
    Routine ShootBird(Ref<Bird> bird, Vec2 targetPosition);
    void SetReticleShown(bool shown);

    const std::vector<MissileWave> m_leftSpawnerData;
    const std::vector<MissileWave> m_midSpawnerData;
    const std::vector<MissileWave> m_rightSpawnerData;
    Ref<GameObject> m_rotationPoint;
    Ref<GameObject> m_startingPos;
    Ref<GameObject> m_reticle;
    Ref<Bird> m_activeBird;
    Vec2 m_initialBirdPosition{0.0f};
    Ref<BlockObject> m_leftSpawner;
    Ref<BlockObject> m_midSpawner;
    Ref<BlockObject> m_rightSpawner;
    int m_totalMissileNumber = 0;
    int m_destroyedMissileNumber = 0;
    bool m_birdInTransition = false;
    bool m_aimingInProgress = false;
    Vec2 m_reticleMoveDir{0.0f};
    /// Every list of survivors handed out lives as long as the level.
    std::vector<std::unique_ptr<MissileCity>> m_survivors;

public:
    MissileCommanderLogic();
};

} // namespace tarnwick
