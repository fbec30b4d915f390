#pragma once

#include "bosses/classic/AsteroidShipBoss.h"

#include <array>

namespace tarnwick {

class BlockDefinition;

/// The king's second bubble ship, armed with two drills, wandering between five key points while asteroids stream
/// across the sky. Some asteroids are special: the first touch breaks a fragment off them and sets off their ice,
/// radiation or fire. An asteroid that reaches the bubble, a big bird, or a bomb's blast near it costs one of eight
/// lives; at the last the king, his drills and their arm break. Four regular pigs aboard score on their own. It sits on
/// the level's invisible logic block.
class BossEggspansionTheoryLevelLogic final : public AsteroidShipBoss {
public:
    static constexpr std::string_view BossPigName = "BOSS_2_Regulolette_1";
    static constexpr std::string_view BossShipName = "BOSS_EGGSPANSIONTHEORY_BUBBLE_1";
    static constexpr std::string_view AsteroidSpawnObjectName = "BOSS_1_DUMMY_OBJECT_1_1";
    static constexpr std::string_view BossDrillLeft = "BOSS_EGGSPANSIONTHEORY_DRILL_1";
    static constexpr std::string_view BossDrillRight = "BOSS_EGGSPANSIONTHEORY_DRILL_2";
    static constexpr std::string_view DrillArmsCenterBlock = "BLOCK_MINER_PIPE_BLANK2_1";
    static constexpr std::array<std::string_view, 5> BossKeypointNames = {"BOSS_1_DUMMY_OBJECT_1_2",
        "BOSS_1_DUMMY_OBJECT_1_3", "BOSS_1_DUMMY_OBJECT_1_4", "BOSS_1_DUMMY_OBJECT_1_5", "BOSS_1_DUMMY_OBJECT_1_6"};
    static constexpr std::array<std::string_view, 7> AsteroidObjects
        = {"BLOCK_MINER_ASTEROID_ROCK_SMALL1_EGGSPANSION", "BLOCK_MINER_ASTEROID_ROCK_SMALL2_EGGSPANSION",
            "BLOCK_MINER_ASTEROID_ROCK_SMALL3_EGGSPANSION", "BLOCK_MINER_ASTEROID_ROCK_SMALL4_EGGSPANSION",
            "BLOCK_MINER_ASTEROID_FIRE2", "BLOCK_MINER_ASTEROID_FIRE3", "BLOCK_MINER_ASTEROID_FIRE4"};
    static constexpr std::array<std::string_view, 6> AsteroidMaterials = {"stoneAsteroid", "minerRockAsteroid",
        "iceAsteroid", "minerIceAsteroid", "minerRadioactiveAsteroid", "minerFireAsteroid"};
    static constexpr std::string_view IceAsteroid = "BLOCK_BOSS_EGGSPANSIONTHEORY_ASTEROID_ICE_ROCK_1";
    static constexpr std::string_view RadiationAsteroid = "BLOCK_BOSS_EGGSPANSIONTHEORY_ASTEROID_RADIOACTIVE_ROCK_1";
    static constexpr std::string_view FireAsteroid = "BLOCK_BOSS_EGGSPANSIONTHEORY_ASTEROID_FIRE_ROCK_1";
    /// What a special asteroid leaves of itself.
    static constexpr std::string_view RegularAsteroid = "BLOCK_MINER_ASTEROID_ROCK1_EGGSPANSION";

    static constexpr int BossMaxLives = 8;
    static constexpr int BossShipSpeed = 5;
    /// Kinds below this one are ordinary rock.
    static constexpr int MaxRegularAsteroidIndex = 3;
    static constexpr float AsteroidSpawnWidth = 20.0f;
    static constexpr float AsteroidDestroyY = 25.0f;
    static constexpr int RegularPigScore = 5000;

    BossEggspansionTheoryLevelLogic();

    /// The class-wide state that the bubble, the drills and the asteroids share with the boss.
    static AsteroidShipFight& Shared();
    /// The drive of an untouched asteroid, in units a second.
    static Vec2 AsteroidVelocity(bool paused);

    void Describe(Fields& fields) override;
    std::vector<std::string> RequiredBlockNames() const override;
    /// Picks the index of the next asteroid's kind: three ordinary ones first, then ordinary or special until a
    /// special one comes.
    int ChooseAsteroidKind() override;

    const OrderedMap<std::string, Ref<GameObject>>& RegularPigObjects() const { return m_regularPigObjects; }

private:
    AsteroidShipFight& Fight() const override { return Shared(); }
    void PrepareParts() override;
    std::vector<Ref<BlockObject>> HammerHighlights() const override;
    void OnAsteroidSpawned(const Ref<BlockObject>& asteroid, const std::string& name) override;
    /// The king, his drills and their arm break.
    void OnDefeated() override;
    void PrepareRegularPigs();
    void OnRegularPigDestroyed(const std::string& name);

    std::vector<std::string> m_regularPigs
        = {"SmallPiglette_1", "MediumPiglette_1", "MediumPiglette_2", "MediumPiglette_3"};
    OrderedMap<std::string, Ref<GameObject>> m_regularPigObjects;
    Ref<BlockObject> m_bossDrillLeft;
    Ref<BlockObject> m_bossDrillRight;
    Ref<BlockObject> m_drillArmsCenterObj;
    int m_specialAsteroidInterval = 2;
    int m_currentAsteroidsWithoutSpecial = 0;
};

/// On the second ship's bubble: locked against ordinary damage, it takes an eighth of its strength with each lost
/// life, and tells the boss of every collision.
class BossEggspansionTheoryBubble final : public AsteroidShipBubble {
private:
    AsteroidShipFight& Fight() const override { return BossEggspansionTheoryLevelLogic::Shared(); }
};

/// On a spawned asteroid of the second ship's level: its first touch takes it out of the boss's drive, and a special
/// one breaks a fragment off and sets off its ability then.
class BossEggspansionTheoryAsteroid final : public Component {
public:
    bool IsSpecial() const { return m_isSpecialAsteroid; }
    bool Collided() const { return m_asteroidCollided; }

private:
    void Start() override;
    void OnCollision();

    bool m_isSpecialAsteroid = false;
    bool m_asteroidCollided = false;
    Ref<BlockObject> m_obj;
};

/// A drill arm of the second ship: unbreakable, it grinds up any asteroid that touches it and shakes.
class BossEggspansionTheoryAsteroidDrill final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    bool OnDrillCollision(const Collision2D& collision);
    Routine ShakeDrill();

    Ref<BlockObject> m_blockObj;
    Ref<BlockDefinition> m_blockDef;
    Ref<GameObject> m_drillSprite;
    /// In game seconds.
    float m_shakeDuration = 0.45f;
    float m_magnitude = 0.6f;
};

} // namespace tarnwick
