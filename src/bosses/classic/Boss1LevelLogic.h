#pragma once

#include "bosses/BossLevel.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class Boss1SensorLimit;
struct Collision2D;

/// The king pig on his tank: the tank rolls to and fro, four cannons fire bubbles of asteroids and vegetables, and each
/// asteroid that hits the tank costs the boss one of four lives. Then the tank blows up and the king escapes in a copy
/// of his bubble ship, and the level ends. It sits on the level's invisible logic block, which stays a goal until the
/// escape is over; its definition's effects are the bursts of the defeat.
class Boss1LevelLogic final : public Component, public IBossLevel {
public:
    enum class BossState { Idle = 0, Happy = 1, Nervous = 2 };
    enum class CannonSide { Left = 0, Right = 1 };

    static constexpr std::string_view Boss1PigName = "BOSS_1_Regulolette";
    static constexpr std::string_view BossRightSensor = "BLOCK_SENSOR_BOSS_1_LIMIT_2";
    static constexpr std::string_view TankName = "BOSS_1_TANK_BODY_1";
    static constexpr std::string_view ShipName = "BOSS_1_BUBBLE_1";
    static constexpr std::string_view Boss1ShipDuplicateName = "BOSS_1_BUBBLE_2_1";
    static constexpr std::string_view Wheel1Name = "BOSS_1_WHEEL_1";
    static constexpr std::string_view Wheel2Name = "BOSS_1_WHEEL_2";
    static constexpr std::string_view ExhaustPipe = "BOSS_1_DUMMY_OBJECT_1_16";
    static constexpr std::string_view Boss1ShipSlingshotTargetName = "BOSS_1_DUMMY_OBJECT_1_9";
    static constexpr std::string_view Boss1ShipEscapeTargetName = "BOSS_1_DUMMY_OBJECT_1_10";
    static constexpr std::array<std::string_view, 4> Cannons
        = {"BLOCK_BOSS_CANNON_1_1", "BLOCK_BOSS_CANNON_2_1", "BLOCK_BOSS_CANNON_3_1", "BLOCK_BOSS_CANNON_4_1"};
    static constexpr std::array<std::string_view, 4> BubbleTargets
        = {"BOSS_1_DUMMY_OBJECT_1_1", "BOSS_1_DUMMY_OBJECT_1_2", "BOSS_1_DUMMY_OBJECT_1_3", "BOSS_1_DUMMY_OBJECT_1_4"};
    static constexpr std::array<std::string_view, 4> CannonSpawnTargets
        = {"BOSS_1_DUMMY_OBJECT_1_5", "BOSS_1_DUMMY_OBJECT_1_6", "BOSS_1_DUMMY_OBJECT_1_7", "BOSS_1_DUMMY_OBJECT_1_8"};
    static constexpr std::array<std::string_view, 1> AsteroidBubbleTypes = {"BOSS_1_CANNON_ASTEROID_BUBBLE"};
    static constexpr std::array<std::string_view, 2> VegetablesBubbleTypes
        = {"BOSS_1_CANNON_TURNIP_BUBBLE", "BOSS_1_CANNON_CARROT_BUBBLE"};

    static constexpr int BossTotalLives = 4;
    static constexpr float InitMinBossSpeed = 100.0f;
    static constexpr float MazBossSpeed = 200.0f;
    static constexpr float MinBossDecisionTime = 5.5f;
    static constexpr float MaxBossDecisionTime = 12.0f;
    static constexpr int InitMaxBubbleCount = 8;
    static constexpr float Boss1ShootBubbleMinInterval = 1.0f;
    static constexpr float Boss1ShootBubbleRandomRange = 1.5f;
    static constexpr float BossShipRiseUpTime = 4.0f;
    static constexpr float BossRiseUpSpeed = 5.0f;
    static constexpr float BossFlyToSlingshotSpeed = 30.0f;
    static constexpr float BossTargetReachedThreshold = 10.0f;
    static constexpr float BossShipLaughTime = 2.0f;
    static constexpr float BossShipEscapeTime = 2.0f;

    // The relays between the boss and the components on its blocks; each listener ends with its owner.
    static Event<Collision2D>& OnTankPartCollision();
    static Event<Collision2D>& OnBossBubbleCollision();
    static Event<Collision2D>& OnWheelCollision();
    static Event<float>& OnBossGotDamage();
    static Event<>& OnTankDestroyed();
    static Event<float>& OnBossChangedSpeed();

    static int NumVegetableBubbles();
    static int NumAsteroidBubbles();
    static int NumLivingBubbles();
    static OrderedMap<std::string, Ref<GameObject>>& LivingBubbles();
    /// A popped or lost bubble leaves the counts.
    static void BubbleGone(const std::string& name, std::string_view blockId);

    std::vector<std::string> RequiredBlockNames() const override;

    /// The distance from a world point to the tank body, the king's bubble and the wheels.
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// One life less; the fourth destroys the tank.
    void BossGotDamage();

    int Lives() const { return m_bossLives; }
    bool IsDamagedState() const { return m_bossLives < 3; }
    bool IsEscaping() const { return m_escapingInProgress; }
    int MaxBubbleCount() const { return m_maxBubbleCount; }
    float CurrentBossSpeed() const { return m_currentBossSpeed; }

private:
    void Awake() override;
    void Initialize();
    void SetUp();
    void ApplyExtraBombRange();
    void HideInvisibleBlocks();

    Routine BossLogic();
    Routine BossShootObjects();
    void TurnRound();
    void ChangeBossDirection();
    void SetCannonReady(const Ref<BlockObject>& cannon) const;
    void SetCannonIdle(const Ref<BlockObject>& cannon) const;
    void CannonShootObject(Ref<BlockObject> cannon, Ref<BlockObject> spawnTarget);
    void CreateBubble(Vec2 position);
    void CreateBubbleInstance(std::span<const std::string_view> kinds, Vec2 position);

    void Boss1Collision(const Collision2D& collision);
    void Boss1BubbleCollision(const Collision2D& collision);
    void BossWheelCollision(const Collision2D& collision);
    bool IgnoresCollisions(const Collision2D& collision) const;
    void PlayReguloLaugh();
    void SetFace(BossState state);
    void FaceBackToIdleLater();

    void DestroyTank();
    void Boss1RiseUp();
    void Boss1FlyToSlingshot();
    void Boss1Laugh();
    void Boss1Escape();
    bool EscapeGoesOn() const;

    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }
    void StopMusic();

    Ref<BlockObject> m_pigBoss;
    Ref<Boss1SensorLimit> m_bossRightSenseSensorLimit;
    std::vector<Ref<BlockObject>> m_bossParts;
    float m_timeElapsed = 0.0f;
    /// Where the king's bubble was when the tank burst.
    Vec2 m_shipPosition;
    float m_minBossSpeed = InitMinBossSpeed;
    float m_maxBossSpeed = MazBossSpeed;
    float m_currentBossSpeed = 0.0f;
    int m_currentBossDirection = 1;
    bool m_ignoreDirectionChange = false;
    int m_bossLives = BossTotalLives;
    int m_maxBubbleCount = InitMaxBubbleCount;
    int m_numBubblesFired = 0;
    bool m_escapingInProgress = false;
    CannonSide m_cannonSide = CannonSide::Left;
    bool m_isPaused = false;
};

} // namespace tarnwick
