/*
 * Configures the shared AsteroidShipBoss fight for the second boss: the constructor hands over a
 * constant tuning table, and the base class is left to run on it. Asteroids report their
 * collisions through the fight state that Shared() returns, so they need no reference to the boss.
 */
#include "bosses/classic/Boss2LevelLogic.h"

#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Boss2LevelLogic);
REGISTER_COMPONENT(Boss2Bubble);
REGISTER_COMPONENT(Boss2Asteroid);

namespace {

using Logic = Boss2LevelLogic;

// Asteroids spawn along a horizontal line and are driven purely vertically; the paused drive is
// zero on both axes.
constexpr AsteroidShipBoss::Tuning Boss2Tuning{
    .pigName = Logic::Boss2PigName,
    .shipName = Logic::Boss2ShipName,
    .spawnPointName = Logic::AsteroidSpawnObjectName,
    .keypointNames = Logic::BossKeypointNames,
    .asteroidKinds = Logic::AsteroidObjects,
    .asteroidMaterials = Logic::AsteroidMaterials,
    .spawnedName = "BOSS2_SPAWNED_ASTEROID_",
    .fightMusic = "Music/Core/ColdCutsBossFight",
    .maxLives = Logic::Boss2MaxLives,
    .shipSpeed = Logic::Boss2ShipSpeed,
    .spawnWaitLeast = 1.0f,
    .spawnWaitSpread = 1.5f,
    .spawnWidth = Logic::AsteroidSpawnWidth,
    .spawnLine = {1.0f, 0.0f},
    .drive = {0.0f, Logic::AsteroidYVelocity},
    .pausedDrive = {0.0f, 0.0f},
    .destroyY = Logic::AsteroidDestroyY,
};

EngineLocal<AsteroidShipFight> shared;

} // namespace

Boss2LevelLogic::Boss2LevelLogic()
    : AsteroidShipBoss(Boss2Tuning)
{
}

AsteroidShipFight& Boss2LevelLogic::Shared()
{
    return *shared;
}

// Unlocks the pig for damage before letting go of it. A repeated call finds null and does nothing.
void Boss2LevelLogic::OnDefeated()
{
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(true);
    }
    m_pigBoss = nullptr;
}

void Boss2Asteroid::Start()
{
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    block->AddCollisionResolver(this, [this](const Collision2D&) {
        // Sends the asteroid's own name, not what it struck, so listeners must identify it by
        // name.
        Boss2LevelLogic::Shared().onAsteroidCollision.Raise(GetGameObject()->Name());
        return false;
    });
}

} // namespace tarnwick
