#pragma once

#include "bosses/BossLevel.h"
#include "platform/core/OrderedMap.h"
#include "world/BlockBehaviour.h"

#include <span>
#include <string_view>

namespace tarnwick {

class BlockObject;
struct Collision2D;

/// What an asteroid ship's fight shares with its bubble and its asteroids, which reach it without a handle on the boss.
struct AsteroidShipFight {
    /// The spawned asteroids that nothing has touched yet, by name.
    OrderedMap<std::string, Ref<GameObject>> livingAsteroids;
    Event<std::string> onAsteroidCollision;
    Event<Collision2D> onBossBubbleCollision;
    Event<float> onBossGotDamage;

    /// A touched asteroid leaves the drive and becomes an ordinary block.
    void AsteroidCollision(const std::string& id);
};

/// The king in a bubble ship that wanders between key points, faster with each lost life, while asteroids cross the
/// sky. An asteroid that reaches the bubble, a big bird (once), a bomb's blast near it or the hammer costs a life; what
/// the last one breaks is the ship's own. Each ship names its blocks and tuning; it sits on the level's invisible logic
/// block.
class AsteroidShipBoss : public BlockBehaviour, public IBossLevel {
public:
    enum class BossState { Idle = 0, Nervous = 1 };

    static constexpr int ShipSpeedPerDamage = 2;
    static constexpr float BossTargetReachedDistance = 5.0f;
    static constexpr float DefaultShipRadius = 4.8f;
    static constexpr std::string_view BigBirdMaterial = "materialBigBird";

    struct Tuning {
        std::string_view pigName;
        std::string_view shipName;
        std::string_view spawnPointName;
        std::span<const std::string_view> keypointNames;
        std::span<const std::string_view> asteroidKinds;
        std::span<const std::string_view> asteroidMaterials;
        /// The spawned asteroids are named this and their number.
        std::string_view spawnedName;
        std::string_view fightMusic;
        int maxLives = 1;
        int shipSpeed = 1;
        /// In real seconds: the wait between asteroids is the least and two random shares of the spread.
        float spawnWaitLeast = 1.0f;
        float spawnWaitSpread = 1.0f;
        /// How far along the unit `spawnLine` from the spawn point an asteroid may appear.
        float spawnWidth = 0.0f;
        Vec2 spawnLine{1.0f, 0.0f};
        /// The drive of an untouched asteroid, in units a second, while the game runs and while it is paused.
        Vec2 drive{0.0f, 0.0f};
        Vec2 pausedDrive{0.0f, 0.0f};
        /// An untouched asteroid at or below this height leaves the world.
        float destroyY = 0.0f;
        /// Whether asteroids stop coming once the last life is lost.
        bool lastLifeEndsSpawning = false;
        /// Whether the level's ambience is silenced for the fight.
        bool silencesAmbience = false;
        /// Whether the hammer measures to the ship object itself when the ship has no block or no enabled collider;
        /// otherwise a ship without a block cannot be hit.
        bool shipCountsWithoutBlock = false;
    };

    explicit AsteroidShipBoss(const Tuning& tuning)
        : m_tuning(tuning)
    {
    }

    std::vector<std::string> RequiredBlockNames() const override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    float GetBossDistanceFromPoint(Vec2 point) const;
    void BossGotDamage();
    void OnBombExplosion(Vec2 explosionPos, float explosionDamageRadius, float explosionForceRadius);
    /// Picks the index of the next asteroid's kind; by default any kind.
    virtual int ChooseAsteroidKind();

    int Lives() const { return m_bossLives; }
    int ShipSpeed() const { return m_bossShipSpeed; }

protected:
    /// The ship's class-wide state.
    virtual AsteroidShipFight& Fight() const = 0;
    /// After the king, the ship and the spawn point are found, before the fight starts.
    virtual void PrepareParts() {}
    /// The blocks that glitter while the hammer aims at the boss.
    virtual std::vector<Ref<BlockObject>> HammerHighlights() const { return {}; }
    /// Just before the asteroid joins the drive.
    virtual void OnAsteroidSpawned(const Ref<BlockObject>& /*asteroid*/, const std::string& /*name*/) {}
    /// The last life is lost.
    virtual void OnDefeated() = 0;

    Ref<BlockObject> m_pigBoss;
    Ref<BlockObject> m_bossShipBlock;

private:
    void Awake() override;
    void Initialize();
    void SetUp();
    Routine BossLogic();
    Routine SpawnAsteroid();
    void CreateAsteroid();
    void ChooseTarget();
    void BossBubbleCollision(const Collision2D& collision);
    void RemoveAsteroid(const std::string& name, Ref<GameObject> asteroid);
    void SetFace(BossState state);
    void PauseMenuActivated() { m_isPaused = true; }
    void PauseMenuDeactivated() { m_isPaused = false; }

    const Tuning& m_tuning;
    Ref<GameObject> m_bossShip;
    float m_bossShipRadius = DefaultShipRadius;
    Ref<GameObject> m_spawnPoint;
    int m_bossLives = 0;
    int m_bossShipSpeed = 0;
    int m_numAsteroidFired = 0;
    bool m_isPaused = false;
    Ref<GameObject> m_currentTarget;
    float m_spawnAsteroidInterval = 0.1f;
    /// The big birds that have cost a life already.
    std::vector<Ref<GameObject>> m_birdsThatStruck;
};

/// On an asteroid ship's bubble: locked against ordinary damage, it takes its share of strength with each lost life,
/// and tells the boss of every collision.
class AsteroidShipBubble : public Component {
protected:
    /// The ship's class-wide state.
    virtual AsteroidShipFight& Fight() const = 0;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void BossGotDamage(float fraction);

    Ref<BlockObject> m_blockObj;
};

} // namespace tarnwick
