#pragma once

#include "bosses/BossLevel.h"
#include "platform/core/OrderedMap.h"
#include "world/BlockBehaviour.h"

#include <array>
#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// The king in his bubble ship, wandering between key points while asteroids fall across the sky. An asteroid that
/// reaches the bubble, a big bird, or a bomb's blast near it costs one of six lives; then the bubble breaks and the
/// king is left to ordinary damage. It sits on the level's invisible logic block.
class Boss2LevelLogic final : public BlockBehaviour, public IBossLevel {
public:
    enum class Boss2State { Idle = 0, Nervous = 1 };

    static constexpr std::string_view Boss2PigName = "BOSS_2_Regulolette_1";
    static constexpr std::string_view Boss2ShipName = "BOSS_2_BUBBLE_1";
    static constexpr std::string_view AsteroidSpawnObjectName = "BOSS_1_DUMMY_OBJECT_1_1";
    static constexpr std::array<std::string_view, 9> BossKeypointNames = {"BOSS_1_DUMMY_OBJECT_1_2",
        "BOSS_1_DUMMY_OBJECT_1_3", "BOSS_1_DUMMY_OBJECT_1_4", "BOSS_1_DUMMY_OBJECT_1_5", "BOSS_1_DUMMY_OBJECT_1_6",
        "BOSS_1_DUMMY_OBJECT_1_7", "BOSS_1_DUMMY_OBJECT_1_8", "BOSS_1_DUMMY_OBJECT_1_9", "BOSS_1_DUMMY_OBJECT_1_10"};
    static constexpr std::array<std::string_view, 3> AsteroidObjects
        = {"BLOCK_BOSS2_ASTEROID_ROCK_1", "BLOCK_BOSS2_ASTEROID_ROCK_2", "BLOCK_BOSS2_ASTEROID_ICE_2"};
    static constexpr std::array<std::string_view, 2> AsteroidMaterials = {"stoneAsteroid", "iceAsteroid"};
    static constexpr std::string_view BigBirdMaterial = "materialBigBird";

    static constexpr int Boss2MaxLives = 6;
    static constexpr int Boss2ShipSpeed = 8;
    static constexpr int ShipSpeedPerDamage = 2;
    static constexpr float BossTargetReachedDistance = 5.0f;
    static constexpr float DefaultShipRadius = 4.8f;
    static constexpr float AsteroidSpawnWidth = 30.0f;
    /// The drive of an untouched asteroid, straight down, in units a second.
    static constexpr float AsteroidYVelocity = -10.0f;
    static constexpr float AsteroidDestroyY = 45.0f;

    static Event<std::string>& OnAsteroidCollision();
    static Event<Collision2D>& OnBossBubbleCollision();
    static Event<float>& OnBossGotDamage();
    /// The spawned asteroids that nothing has touched yet, by name.
    static OrderedMap<std::string, Ref<GameObject>>& LivingAsteroids();
    /// A touched asteroid leaves the drive and becomes an ordinary block.
    static void AsteroidCollision(const std::string& id);

    std::vector<std::string> RequiredBlockNames() const override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    float GetBossDistanceFromPoint(Vec2 point) const;
    void Boss2GotDamage();
    void OnBombExplosion(Vec2 explosionPos, float explosionDamageRadius, float explosionForceRadius);

    int Lives() const { return m_boss2Lives; }
    int ShipSpeed() const { return m_boss2ShipSpeed; }

private:
    void Awake() override;
    void Initialize();
    void SetUp();
    Routine BossLogic();
    Routine SpawnAsteroid();
    void CreateAsteroid();
    void ChooseTarget();
    void Boss2BubbleCollision(const Collision2D& collision);
    void RemoveAsteroid(const std::string& name, Ref<GameObject> asteroid);
    void SetFace(Boss2State state);
    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }

    Ref<BlockObject> m_pigBoss;
    Ref<GameObject> m_bossShip;
    float m_bossShipRadius = DefaultShipRadius;
    Ref<GameObject> m_spawnPoint;
    int m_boss2Lives = Boss2MaxLives;
    int m_boss2ShipSpeed = Boss2ShipSpeed;
    int m_numAsteroidFired = 0;
    bool m_isPaused = false;
    Ref<GameObject> m_currentTarget;
    float m_spawnAsteroidInterval = 0.1f;
};

/// On the king's bubble: locked against ordinary damage, it takes a sixth of its strength with each lost life, and
/// tells the boss of every collision.
class Boss2Bubble final : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BossGotDamage(float fraction);

    Ref<BlockObject> m_blockObj;
};

/// On a spawned asteroid: its first touch takes it out of the boss's drive.
class Boss2Asteroid final : public Component {
private:
    void Start() override;
};

} // namespace tarnwick
