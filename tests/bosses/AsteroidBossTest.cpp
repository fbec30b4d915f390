/*
 * Runs the asteroid boss's level and checks the fight through what a player could cause: stored
 * shots, blasts, bird contacts and hammer strikes. Input goes in as raised events, hand-made
 * contacts or direct physics steps, and the outcome is read from the boss's lives and from the
 * health reports that the base fixture gathers in m_healthSeen. The fixture's constructor starts
 * the level and the listening before a test body runs, so a report count covers the whole fight.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss2LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

class AsteroidBossTest : public BossFightTest {
protected:
    AsteroidBossTest() { StartLevel("Levels/FrostRings/LevelBossTheme2"); }

    // Looks the boss logic up afresh on each call. The tests use the result unchecked, even after
    // the ship has left the world, so the logic must outlive the ship.
    static Ref<Boss2LevelLogic> Boss() { return GameObject::FindObjectOfType<Boss2LevelLogic>(); }
};

TEST_F(AsteroidBossTest, SixHitsCountDownInSixthsSpeedTheShipUpAndLeaveTheKingToOrdinaryDamage)
{
    PlayStoredShots("Levels/FrostRings/LevelBossTheme2");
    ASSERT_EQ(m_healthSeen.size(), 6u);
    // Health is the fraction of the six lives left after each hit: hit 0 reports 5/6, about 0.833,
    // and hit 5 reports 0. The subtraction is unsigned, and the size asserted above keeps it from
    // wrapping.
    for (std::size_t hit = 0; hit < m_healthSeen.size(); ++hit) {
        EXPECT_NEAR(m_healthSeen[hit], static_cast<float>(5 - hit) / 6.0f, 1e-6f) << hit;
    }
    EXPECT_EQ(Boss()->ShipSpeed(), Boss2LevelLogic::Boss2ShipSpeed + 6 * Boss2LevelLogic::ShipSpeedPerDamage);
    EXPECT_FALSE(Bosses::IsInWorld(Boss2LevelLogic::Boss2ShipName));
    EXPECT_FALSE(Bosses::IsInWorld(Boss2LevelLogic::Boss2PigName));
}

TEST_F(AsteroidBossTest, UntouchedAsteroidsFallAtAFixedSpeedStandStillWhilePausedAndGoBelowTheBand)
{
    m_driver.Wait(3.0);
    // A reference, not a copy, so the later size checks and falling() see the boss's map as it
    // changes.
    auto& asteroids = Boss2LevelLogic::Shared().livingAsteroids;
    ASSERT_FALSE(asteroids.empty());
    const Ref<GameObject> first = asteroids.begin()->second;
    const auto body = first->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->LinearVelocity().y, Boss2LevelLogic::AsteroidYVelocity, 1e-3f);
    const std::size_t spawned = asteroids.size();

    GameEvents::GamePlay::GamePauseMenu.Raise();
    m_driver.Wait(3.0);
    EXPECT_LT(Length(body->LinearVelocity()), 1e-3f);
    // The count may drop during the pause but must not grow, which shows that spawning stops too.
    EXPECT_LE(asteroids.size(), spawned);
    GameEvents::GamePlay::GameUnPauseMenu.Raise();

    // Entries that are empty or inactive can sit in the map, so they are left out. The result
    // follows the map's order.
    const auto falling = [&] {
        std::vector<Ref<GameObject>> active;
        for (const auto& [name, asteroid] : asteroids) {
            if (asteroid && asteroid->ActiveInHierarchy()) {
                active.push_back(asteroid);
            }
        }
        return active;
    };
    m_driver.WaitUntil("two asteroids", [&] { return falling().size() >= 2; });
    // Both below the band: only one goes in a step.
    const std::vector<Ref<GameObject>> pair = falling();
    pair[0]->GetTransform()->SetPosition(Vec3(-40.0f, Boss2LevelLogic::AsteroidDestroyY - 0.1f, 0.0f));
    pair[1]->GetTransform()->SetPosition(Vec3(-50.0f, 30.0f, 0.0f));
    GameModelTarnwick& model = *LevelPlay::Model();
    // The step is called by hand, so exactly one boss step lies between the checks and the driver
    // moves nothing meanwhile. The asteroid earlier in the map's order goes first, the other on
    // the next step.
    Boss()->OnPhysicsStep(Time::FixedDeltaTime, model);
    EXPECT_FALSE(pair[0]->ActiveInHierarchy());
    EXPECT_TRUE(pair[1]->ActiveInHierarchy());
    Boss()->OnPhysicsStep(Time::FixedDeltaTime, model);
    EXPECT_FALSE(pair[1]->ActiveInHierarchy());
}

TEST_F(AsteroidBossTest, ABlastCountsWhenItsDamageReachesTheBubble)
{
    m_driver.Wait(1.0);
    const Vec2 ship = GameObject::Find(Boss2LevelLogic::Boss2ShipName)->GetTransform()->Position2D();
    // Two circles touch when their centres are as far apart as the sum of their radii. A blast 0.1
    // beyond that costs nothing, while one on the ship's centre costs a life.
    const float reach = Boss2LevelLogic::DefaultShipRadius + 7.5f;
    GameEvents::GamePlay::BombExplosion.Raise(ship + Vec2(reach + 0.1f, 0.0f), 7.5f, 10.0f);
    EXPECT_TRUE(m_healthSeen.empty());
    GameEvents::GamePlay::BombExplosion.Raise(ship, 7.5f, 10.0f);
    EXPECT_EQ(Boss()->Lives(), Boss2LevelLogic::Boss2MaxLives - 1);
}

TEST_F(AsteroidBossTest, EachBigBirdCostsOneLifeHoweverOftenItMeetsTheBubble)
{
    m_driver.Wait(1.0);
    const Ref<BlockObject> bubble = Bosses::FindBlock(Boss2LevelLogic::Boss2ShipName);
    const std::vector<Ref<Bird>>& birds = LevelPlay::Model()->Vudid();
    ASSERT_GE(birds.size(), 3u);
    // Hands the bubble a contact as if the bird had struck it, then lets a moment pass so that
    // repeated meetings do not all fall at the same instant.
    const auto meet = [&](const Ref<Bird>& bird) {
        Collision2D contact;
        contact.gameObject = bird->GetGameObject();
        contact.rigidbody = bird->GetComponent<Rigidbody2D>();
        contact.collider = bird->GetComponent<Collider2D>();
        contact.ownCollider = bubble->BlockCollider();
        bubble->OnCollisionEnter2D(contact);
        m_driver.Wait(0.05);
    };
    // A cardinal that strikes, rebounds and is met again by the moving ship, then a second cardinal; the blackbird
    // between them is no big bird.
    const Ref<Bird>& cardinal = birds[0];
    const Ref<Bird>& blackbird = birds[1];
    const Ref<Bird>& secondCardinal = birds[2];
    // The counts below depend on the order of birds in the level, so a changed line-up stops the
    // test here instead of giving a misleading number.
    ASSERT_EQ(cardinal->GetBirdType(), BirdType::SpaceGrumbald);
    ASSERT_EQ(blackbird->GetBirdType(), BirdType::SpaceDorrow);
    ASSERT_EQ(secondCardinal->GetBirdType(), BirdType::SpaceGrumbald);
    meet(cardinal);
    meet(cardinal);
    meet(blackbird);
    // Another bird has come between, so the boss must remember each bird that has hurt it, not
    // just compare with the last one.
    meet(cardinal);
    EXPECT_EQ(Boss()->Lives(), Boss2LevelLogic::Boss2MaxLives - 1);
    meet(secondCardinal);
    meet(secondCardinal);
    EXPECT_EQ(Boss()->Lives(), Boss2LevelLogic::Boss2MaxLives - 2);
    EXPECT_EQ(m_healthSeen.size(), 2u);
}

TEST_F(AsteroidBossTest, TheHammerStrikesTheBubbleWithinSixUnitsAndNotAfterTheDefeat)
{
    m_driver.Wait(1.0);
    const Ref<BlockObject> bubble = Bosses::FindBlock(Boss2LevelLogic::Boss2ShipName);
    // The collider's nearest point to a spot far to the right is the bubble's right edge, so an x
    // offset from it is the distance to the bubble.
    const Vec2 side = bubble->BlockCollider()->ClosestPoint(bubble->Position() + Vec2(100.0f, 0.0f));
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    GameEvents::GamePlay::HammerAimingUpdated.Raise(side + Vec2(1.0f, 0.0f));
    // One unit is within reach, yet this boss has nothing to light up while the hammer is aimed.
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(side + Vec2(6.1f, 0.0f));
    EXPECT_TRUE(m_healthSeen.empty());
    GameEvents::GamePlay::HammerDetonated.Raise(side + Vec2(6.0f, 0.0f));
    ASSERT_EQ(m_healthSeen.size(), 1u);
    // One life is already gone, so five of these strikes finish the boss and the sixth must go
    // unreported: 1 + 5 = 6.
    for (int strike = 0; strike < 6; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(side);
    }
    EXPECT_EQ(m_healthSeen.size(), 6u);
    EXPECT_EQ(Boss()->Lives(), 0);
}

TEST_F(AsteroidBossTest, TheHammerCannotReachAShipThatHasNoBlock)
{
    m_driver.Wait(1.0);
    const Ref<BlockObject> bubble = Bosses::FindBlock(Boss2LevelLogic::Boss2ShipName);
    const Vec2 at = bubble->Position();
    bubble->BlockCollider()->SetEnabled(false);
    // With the collider off, the distance is taken to the block's position instead of its edge, so
    // 20 units from there gives 20.
    EXPECT_NEAR(Boss()->GetBossDistanceFromPoint(at + Vec2(20.0f, 0.0f)), 20.0f, 1e-3f);
    DestroyImmediate(bubble);
    // Infinity lies beyond any reach, so even a strike on the spot where the ship stood is
    // ignored.
    EXPECT_EQ(Boss()->GetBossDistanceFromPoint(at), std::numeric_limits<float>::infinity());
    GameEvents::GamePlay::HammerDetonated.Raise(at);
    EXPECT_TRUE(m_healthSeen.empty());
}

} // namespace
} // namespace tarnwick
