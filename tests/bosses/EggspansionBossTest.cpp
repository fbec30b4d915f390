/*
 * Runs the level with this boss in the engine and checks the boss logic through what it reports
 * and leaves behind. The fixture starts the level, and each test then raises hammer events, plays
 * stored shots, spawns blocks or calls the boss's own methods. Results are read from m_healthSeen,
 * which gathers the reported health shares, from the running model and from the asteroids in
 * Logic::Shared(). That shared map is also what the boss works on, so a test that wants known
 * asteroids has to empty it and fill it itself.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossEggspansionTheoryLevelLogic.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"

namespace tarnwick {
namespace {

using Logic = BossEggspansionTheoryLevelLogic;

class EggspansionBossTest : public BossFightTest {
protected:
    EggspansionBossTest() { StartLevel("Levels/FrostRings/LevelBossEggspansionTheory"); }

    static Ref<Logic> Boss() { return GameObject::FindObjectOfType<Logic>(); }
};

TEST_F(EggspansionBossTest, EightHitsCountDownInEighthsAndBreakTheKingHisDrillsAndTheirArm)
{
    m_driver.Wait(1.0);
    const Ref<BlockObject> ship = Bosses::FindBlock(Logic::BossShipName);
    // The point of the bubble's collider closest to a spot 100 units to the right is its right
    // rim, so offsets added to this point are distances from the rim and not from the centre.
    const Vec2 side = ship->BlockCollider()->ClosestPoint(ship->Position() + Vec2(100.0f, 0.0f));
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    GameEvents::GamePlay::HammerAimingUpdated.Raise(side + Vec2(4.0f, 0.0f));
    EXPECT_EQ(hammer->ActiveHighlights().size(), 1u);
    // At 4 units the ship lit up; at 6.1 the blow falls short and must not report any health.
    GameEvents::GamePlay::HammerDetonated.Raise(side + Vec2(6.1f, 0.0f));
    EXPECT_TRUE(m_healthSeen.empty());
    // Two blows more than the boss has lives: the exact count of eight reports below also shows
    // that surplus blows report nothing.
    for (int strike = 0; strike < Logic::BossMaxLives + 2; ++strike) {
        // Six units from the bubble, less what rounding adds.
        GameEvents::GamePlay::HammerDetonated.Raise(side + Vec2(5.999f, 0.0f));
    }
    // Stops the test on a wrong count, because 7 - hit in the loop is unsigned and would wrap for
    // a ninth report.
    ASSERT_EQ(m_healthSeen.size(), 8u);
    for (std::size_t hit = 0; hit < m_healthSeen.size(); ++hit) {
        // The first hit leaves 7 * 0.125 = 0.875 and the eighth leaves 0.
        EXPECT_FLOAT_EQ(m_healthSeen[hit], static_cast<float>(7 - hit) * 0.125f) << hit;
    }
    // Speed grows once per counted hit, so the two surplus blows must not have added to it.
    EXPECT_EQ(Boss()->ShipSpeed(), Logic::BossShipSpeed + 8 * Logic::ShipSpeedPerDamage);
    m_driver.Wait(1.0);
    for (const std::string_view part :
        {Logic::BossPigName, Logic::BossDrillLeft, Logic::BossDrillRight, Logic::DrillArmsCenterBlock}) {
        EXPECT_FALSE(Bosses::IsInWorld(part)) << part;
    }
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(EggspansionBossTest, TheStoredPlayTakesTheBarDownAnEighthAtATime)
{
    PlayStoredShots("Levels/FrostRings/LevelBossEggspansionTheory");
    ASSERT_EQ(m_healthSeen.size(), 8u);
    for (std::size_t hit = 0; hit < m_healthSeen.size(); ++hit) {
        EXPECT_FLOAT_EQ(m_healthSeen[hit], static_cast<float>(7 - hit) * 0.125f) << hit;
    }
}

TEST_F(EggspansionBossTest, TheFirstThreeAsteroidsAreOrdinaryAndASpecialOneRestartsTheCount)
{
    Ref<Logic> boss = Boss();
    // Kinds below MaxRegularAsteroidIndex are ordinary, the others special. Each call moves the
    // boss's own count on, so the order of the calls is part of the test.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(boss->ChooseAsteroidKind(), Logic::MaxRegularAsteroidIndex);
    }
    for (int i = 0; i < 200; ++i) {
        const int kind = boss->ChooseAsteroidKind();
        // A kind is held to the bounds of AsteroidObjects, from 0 up to but not including its
        // size.
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, static_cast<int>(Logic::AsteroidObjects.size()));
        // After a special one, three ordinary ones at least come before the next.
        if (kind >= Logic::MaxRegularAsteroidIndex) {
            for (int k = 0; k < 3; ++k) {
                // These calls use up three draws themselves, so the outer loop goes on with the
                // fourth draw after a special one, which may be special again.
                EXPECT_LT(boss->ChooseAsteroidKind(), Logic::MaxRegularAsteroidIndex);
            }
        }
    }
}

TEST_F(EggspansionBossTest, UntouchedAsteroidsDriftAtAFixedSpeedAndTheFirstTouchOfASpecialOneBreaksOffOneFragment)
{
    m_driver.WaitUntil("an asteroid", [] { return !Logic::Shared().livingAsteroids.empty(); });
    m_driver.Frames(2);
    int drifting = 0;
    for (const auto& [name, asteroid] : Logic::Shared().livingAsteroids) {
        const Ref<BossEggspansionTheoryAsteroid> state
            = asteroid ? asteroid->GetComponent<BossEggspansionTheoryAsteroid>() : nullptr;
        // Passes over entries without a live asteroid and those already touched or inactive, since
        // the fixed drift is promised only for untouched ones.
        if (!state || state->Collided() || !asteroid->ActiveInHierarchy()) {
            continue;
        }
        ++drifting;
        const Vec2 velocity = asteroid->GetComponent<Rigidbody2D>()->LinearVelocity();
        EXPECT_NEAR(velocity.x, Logic::AsteroidVelocity(false).x, 1e-3f) << name;
        EXPECT_NEAR(velocity.y, Logic::AsteroidVelocity(false).y, 1e-3f) << name;
    }
    // Without this the loop could have skipped every entry and proved nothing.
    EXPECT_GE(drifting, 1);
    GameEvents::GamePlay::GamePauseMenu.Raise();
    // The step is called by hand after the pause event, so the stop shows at once and no frame has
    // to run under the menu.
    Boss()->OnPhysicsStep(Time::FixedDeltaTime, *LevelPlay::Model());
    for (const auto& [name, asteroid] : Logic::Shared().livingAsteroids) {
        EXPECT_NEAR(asteroid->GetComponent<Rigidbody2D>()->LinearVelocity().y, 0.0f, 1e-3f) << name;
    }
    // Ends the pause before the frames below, in which the special asteroid has to fly.
    GameEvents::GamePlay::GameUnPauseMenu.Raise();

    const Ref<BlockObject> special = Bosses::Spawn("BLOCK_MINER_ASTEROID_FIRE2", Vec2(-30.0f, 60.0f), "special");
    const Ref<BlockObject> rock
        = Bosses::Spawn("BLOCK_MINER_ASTEROID_ROCK_SMALL1_EGGSPANSION", Vec2(-30.0f, 62.0f), "rock");
    m_driver.Frames(1);
    // Counts blocks by the exact name that fragments get. The two asteroids spawned above have
    // other names and stay out of the count.
    const auto fragments = [] {
        return static_cast<int>(
            std::ranges::count_if(LevelPlay::Model()->LevelManager().Blocks(), [](const Ref<BlockObject>& block) {
                return block && block->GetGameObject()->Name() == "spawned_asteroid";
            }));
    };
    const int before = fragments();
    // The rock lies 2 units above, so this upward speed brings the two together.
    special->Body()->SetLinearVelocity(Vec2(0.0f, 8.0f));
    m_driver.WaitUntil("the touch", [&] { return special->GetComponent<BossEggspansionTheoryAsteroid>()->Collided(); });
    EXPECT_TRUE(special->GetComponent<BossEggspansionTheoryAsteroid>()->IsSpecial());
    EXPECT_FALSE(rock->GetComponent<BossEggspansionTheoryAsteroid>()->IsSpecial());
    // Leaves half a second for further contacts, after which there must still be only one fragment
    // more.
    m_driver.Wait(0.5);
    EXPECT_EQ(fragments(), before + 1);
}

TEST_F(EggspansionBossTest, AsteroidsAtOrBelowTheLineGoOneAStepATouchedOneStaysAndABlastHurtsWithinShipAndBlastRadius)
{
    m_driver.Wait(0.5);
    auto& living = Logic::Shared().livingAsteroids;
    // Empties the shared map so that the steps below find only the four asteroids placed here.
    living.clear();
    int spawned = 0;
    const auto place = [&](const std::string& name, float y) {
        const Ref<BlockObject> rock = Bosses::Spawn(Logic::RegularAsteroid, Vec2(-60.0f + 10.0f * spawned++, y), name);
        // Sets the height again after the spawn, so that it is exactly the value to be compared
        // with the line. The x positions run from -60 in steps of 10, which keeps the asteroids
        // apart.
        rock->GetTransform()->SetPosition(Vec3(rock->Position().x, y, 0.0f));
        living[name] = rock->GetGameObject();
        return rock->GetGameObject();
    };
    const Ref<GameObject> onTheLine = place("BOSS_SPAWNED_ASTEROID_90", Logic::AsteroidDestroyY);
    const Ref<GameObject> below = place("BOSS_SPAWNED_ASTEROID_91", 10.0f);
    const Ref<GameObject> above = place("BOSS_SPAWNED_ASTEROID_92", Logic::AsteroidDestroyY + 0.01f);
    const Ref<GameObject> touched = place("BOSS_SPAWNED_ASTEROID_93", 5.0f);
    Logic::Shared().AsteroidCollision("BOSS_SPAWNED_ASTEROID_93");
    const auto step = [this] { Boss()->OnPhysicsStep(Time::FixedDeltaTime, *LevelPlay::Model()); };
    // The first step takes the asteroid exactly on the line, so the limit is inclusive, and leaves
    // the lower one for the second step. The third would take the one just above the line or the
    // touched one if either qualified.
    step();
    EXPECT_FALSE(onTheLine->ActiveInHierarchy());
    EXPECT_TRUE(below->ActiveInHierarchy());
    step();
    EXPECT_FALSE(below->ActiveInHierarchy());
    step();
    EXPECT_TRUE(above->ActiveInHierarchy());
    EXPECT_TRUE(touched->ActiveInHierarchy());

    const Ref<GameObject> ship = GameObject::Find(Logic::BossShipName);
    const Ref<CircleCollider2D> circle = ship->GetComponent<CircleCollider2D>();
    const float blast = 3.0f;
    // The blast counts when its own radius and the ship's together span the distance. Without a
    // circle collider the default radius stands in. The two blasts below lie 0.05 outside and 0.05
    // inside this reach.
    const float reach = (circle ? circle->Radius() : Logic::DefaultShipRadius) + blast;
    const Vec2 at = ship->GetTransform()->Position2D();
    Boss()->OnBombExplosion(at + Vec2(reach + 0.05f, 0.0f), blast, 2.0f * blast);
    EXPECT_TRUE(m_healthSeen.empty());
    Boss()->OnBombExplosion(at + Vec2(0.0f, reach - 0.05f), blast, 2.0f * blast);
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.875f});
}

TEST_F(EggspansionBossTest, ARegularPigGivesItsPointsOnceThroughTheBossAndHoldsNoGoal)
{
    m_driver.Wait(0.5);
    const Ref<BlockObject> pig = Bosses::FindBlock("MediumPiglette_1");
    ASSERT_TRUE(pig);
    EXPECT_FALSE(pig->IsLevelGoal());
    const int score = LevelPlay::Model()->CurrentScore();
    pig->OnHit(pig->MaxStrength() * 10.0f);
    m_driver.Wait(1.0);
    // The exact difference would show it if the points were given twice.
    EXPECT_EQ(LevelPlay::Model()->CurrentScore() - score, Logic::RegularPigScore);
}

TEST_F(EggspansionBossTest, TheHammerMeasuresToTheShipItselfWhenItsBlockCannotBeHit)
{
    m_driver.Wait(1.0);
    const Ref<GameObject> ship = GameObject::Find(Logic::BossShipName);
    const Ref<BlockObject> block = Bosses::FindBlock(Logic::BossShipName);
    const float away = 20.0f;
    const auto distance
        = [&] { return Boss()->GetBossDistanceFromPoint(ship->GetTransform()->Position2D() + Vec2(away, 0.0f)); };
    // To the bubble's edge while it can be hit.
    EXPECT_LT(distance(), away - 1.0f);
    // With the collider off there is no rim to measure to, so the distance becomes the full 20
    // units to the ship's position.
    block->BlockCollider()->SetEnabled(false);
    EXPECT_NEAR(distance(), away, 1e-3f);
    // Removes the block component while the ship's object stays, so its transform can still be
    // used below.
    DestroyImmediate(block);
    EXPECT_NEAR(distance(), away, 1e-3f);
    GameEvents::GamePlay::HammerDetonated.Raise(ship->GetTransform()->Position2D() + Vec2(5.0f, 0.0f));
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.875f});
}

} // namespace
} // namespace tarnwick
