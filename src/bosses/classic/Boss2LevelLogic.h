#pragma once

#include "bosses/classic/AsteroidShipBoss.h"

#include <array>

namespace tarnwick {

/// The king in his bubble ship, wandering between nine key points while asteroids fall across the sky. An asteroid
/// that reaches the bubble, a big bird, or a bomb's blast near it costs one of six lives; then the bubble breaks and
/// the king is left to ordinary damage. It sits on the level's invisible logic block.
class Boss2LevelLogic final : public AsteroidShipBoss {
public:
    static constexpr std::string_view Boss2PigName = "BOSS_2_Regulolette_1";
    static constexpr std::string_view Boss2ShipName = "BOSS_2_BUBBLE_1";
    static constexpr std::string_view AsteroidSpawnObjectName = "BOSS_1_DUMMY_OBJECT_1_1";
    static constexpr std::array<std::string_view, 9> BossKeypointNames = {"BOSS_1_DUMMY_OBJECT_1_2",
        "BOSS_1_DUMMY_OBJECT_1_3", "BOSS_1_DUMMY_OBJECT_1_4", "BOSS_1_DUMMY_OBJECT_1_5", "BOSS_1_DUMMY_OBJECT_1_6",
        "BOSS_1_DUMMY_OBJECT_1_7", "BOSS_1_DUMMY_OBJECT_1_8", "BOSS_1_DUMMY_OBJECT_1_9", "BOSS_1_DUMMY_OBJECT_1_10"};
    static constexpr std::array<std::string_view, 3> AsteroidObjects
        = {"BLOCK_BOSS2_ASTEROID_ROCK_1", "BLOCK_BOSS2_ASTEROID_ROCK_2", "BLOCK_BOSS2_ASTEROID_ICE_2"};
    static constexpr std::array<std::string_view, 2> AsteroidMaterials = {"stoneAsteroid", "iceAsteroid"};

    static constexpr int Boss2MaxLives = 6;
    static constexpr int Boss2ShipSpeed = 8;
    static constexpr float AsteroidSpawnWidth = 30.0f;
    /// The drive of an untouched asteroid, straight down, in units a second.
    static constexpr float AsteroidYVelocity = -10.0f;
    static constexpr float AsteroidDestroyY = 45.0f;

    Boss2LevelLogic();

    /// The class-wide state that the bubble and the asteroids share with the boss.
    static AsteroidShipFight& Shared();

private:
    AsteroidShipFight& Fight() const override { return Shared(); }
    /// The bubble is gone: the king is left to ordinary damage.
    void OnDefeated() override;
};

/// On the king's bubble: locked against ordinary damage, it takes a sixth of its strength with each lost life, and
/// tells the boss of every collision.
class Boss2Bubble final : public AsteroidShipBubble {
private:
    AsteroidShipFight& Fight() const override { return Boss2LevelLogic::Shared(); }
};

/// On a spawned asteroid: its first touch takes it out of the boss's drive.
class Boss2Asteroid final : public Component {
private:
    void Start() override;
};

} // namespace tarnwick
