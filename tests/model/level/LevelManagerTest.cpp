/*
 * Runs blocks through the level's physics steps and checks damage, score, sleep, bounds and
 * building. A test first describes blocks with Place or in m_data, then calls Build, and only then
 * can it reach them through Block or advance them with Step. Step returns the points earned in the
 * steps it ran, so 0 means that nothing scored. A destroyed block is gone from Block's answer,
 * unless it is one that stays after its destruction. Tests about resting blocks step with true
 * first and then call SetBlocksToSleepAfterSettle.
 */
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "support/BlockWorldTest.h"

namespace tarnwick {

using LevelManagerTest = BlockWorldTest;

TEST_F(LevelManagerTest, ATallTowerSettlesUnharmedAndSleeps)
{
    // Listed from the ground up. Each storey is 5 high: on the first the uprights are centred at y
    // 2, the beam at 4.5, and the next floor starts at 5.
    const std::vector<std::string> storeys{"Metal", "Stone", "Stone", "Wood", "Wood", "Ice", "Wood", "Ice"};
    float floor = 0.0f;
    for (const std::string& stuff : storeys) {
        // The floor's height makes the names unique, since no two storeys begin at the same one.
        const std::string level = std::to_string(floor);
        Place("left" + level, stuff + "Plank4", {-3, floor + 2}).angle = Pi / 2;
        Place("right" + level, stuff + "Plank4", {3, floor + 2}).angle = Pi / 2;
        Place("pig" + level, "MediumPiglette", {0, floor + 1});
        Place("beam" + level, stuff + "Plank8", {0, floor + 4.5f});
        floor += 5.0f;
    }
    Place("roof", "WoodRoof6", {0, floor + 1.5f});
    ASSERT_TRUE(Build());
    Step(30, true);
    m_level->SetBlocksToSleepAfterSettle();

    // No points in 240 steps means that the weight above broke nothing, not even the ice.
    EXPECT_EQ(Step(240), 0);
    EXPECT_TRUE(m_level->AreRigidBodiesAsleep());
    EXPECT_EQ(m_level->Pigs().size(), storeys.size());
    // Eight storeys put the floor at 40 and the roof at 41.5; the small tolerance allows for
    // settling but not for a lean or a collapse.
    EXPECT_LT(Distance(Block("roof")->Position(), {0, floor + 1.5f}), 0.3f);
}

TEST_F(LevelManagerTest, TheSleepAfterSettlingLeavesABlockSpinningEitherWayAwake)
{
    Place("still", "WoodPlank4", {-10, 0.5f});
    Place("clockwise", "WoodPlank4", {0, 0.5f});
    Place("anticlockwise", "WoodPlank4", {10, 0.5f});
    ASSERT_TRUE(Build());
    Step(30, true);
    // Set after settling and right before the sleep, so that no step can slow the spin. The two
    // signs matter: a check of the signed speed against an upper limit would take -50 for rest.
    Block("clockwise")->Body()->SetAngularVelocity(-50.0f);
    Block("anticlockwise")->Body()->SetAngularVelocity(50.0f);
    m_level->SetBlocksToSleepAfterSettle();

    EXPECT_TRUE(Block("still")->Body()->IsSleeping());
    EXPECT_TRUE(Block("clockwise")->Body()->IsAwake());
    EXPECT_TRUE(Block("anticlockwise")->Body()->IsAwake());
}

TEST_F(LevelManagerTest, ADroppedWeightShattersIceCracksWoodAndSparesMetal)
{
    float x = -20.0f;
    for (const std::string stuff : {"Ice", "Wood", "Metal"}) {
        Place(stuff, stuff + "Plank4", {x, 0.5f});
        // Dropped from the same height on each material, 20 apart so that the pieces of one trial
        // do not reach the next.
        Place(stuff + "Weight", "StoneSquare2", {x, 5});
        x += 20.0f;
    }
    ASSERT_TRUE(Build());
    EXPECT_GT(Step(120), 500);
    // A shattered block leaves the level, so the lookup comes back empty.
    EXPECT_FALSE(Block("Ice"));
    EXPECT_GT(Block("Wood")->HealthPercentage(), 0);
    // The wood must be damaged clearly but survive, so both ends of its health are bounded.
    EXPECT_LT(Block("Wood")->HealthPercentage(), 80);
    EXPECT_EQ(Block("Metal")->HealthPercentage(), 100);
}

TEST_F(LevelManagerTest, AGoalDiesOnceAllOfItIsOutOfBounds)
{
    // Centred past the edge but with its near side still inside, which is why it lives through the
    // first steps.
    Place("pig", "MediumPiglette", {50.5f, 1});
    ASSERT_TRUE(Build());
    EXPECT_EQ(Step(5), 0);
    EXPECT_TRUE(m_goalsLeft);

    // One unit further none of it is left inside, and a single step must notice.
    Block("pig")->Body()->SetPosition({51.5f, 1});
    EXPECT_EQ(Step(), 5000);
    EXPECT_FALSE(m_goalsLeft);
    EXPECT_TRUE(m_level->Pigs().empty());
}

TEST_F(LevelManagerTest, AGoalWhoseOutlineShrinksOutOfBoundsDies)
{
    // A goal at rest keeps its answer to whether it is in bounds only while neither its pose nor its outline changes.
    Place("pig", "MediumPiglette", {50.5f, 1});
    ASSERT_TRUE(Build());
    EXPECT_EQ(Step(5), 0);
    ASSERT_TRUE(m_goalsLeft);

    const Ref<CircleCollider2D> outline = Block("pig")->BlockCollider().As<CircleCollider2D>();
    ASSERT_TRUE(outline);
    // The centre stays at 50.5 and only the near side moves, to 50.4. An answer kept by pose alone
    // would still call the goal in bounds.
    outline->SetRadius(0.1f);
    EXPECT_EQ(Step(), 5000);
    EXPECT_FALSE(m_goalsLeft);
}

TEST_F(LevelManagerTest, ABlockAtRestStillCountsDownItsDefenceAndFeelsItsForce)
{
    // The step passes over a block that lies asleep, but not over what it has under way.
    Place("guard", "WoodSquare2", {-10, 1});
    Place("pushed", "WoodSquare2", {10, 1});
    ASSERT_TRUE(Build());
    Step(30, true);
    m_level->SetBlocksToSleepAfterSettle();
    Step(5);
    // Without this the test would prove nothing, as blocks that are awake are stepped anyway.
    ASSERT_TRUE(m_level->AreRigidBodiesAsleep());

    const Ref<BlockObject> guard = Block("guard");
    const float defence = guard->Defence();
    guard->SetTemporaryDefence(defence + 5.0f, 0.1f);
    Block("pushed")->SetConstantForce({0.0f, 40.0f});
    // The raised defence must hold after three steps and be gone after eight, so its time of 0.1
    // has to run on while the block sleeps.
    Step(3);
    EXPECT_EQ(guard->Defence(), defence + 5.0f);
    Step(5);
    EXPECT_EQ(guard->Defence(), defence);
    // The force has to wake the block and lift it from y 1, while the guard, which nothing pushes,
    // stays where it was.
    EXPECT_GT(Block("pushed")->Position().y, 1.05f);
    EXPECT_LT(Distance(guard->Position(), {-10, 1}), 0.1f);
}

TEST_F(LevelManagerTest, ALevelLeftAtRestIsSteppedAgainWhenABlockIsPushedOrBroken)
{
    // Once every block lies at rest, crates and goals included, the steps pass over them all until something changes.
    Place("crate", "PowderCrate", {-20, 1});
    Place("pig", "MediumPiglette", {-10, 1});
    Place("pushed", "WoodSquare2", {0, 1});
    Place("broken", "WoodSquare2", {10, 1});
    ASSERT_TRUE(Build());
    Step(30, true);
    m_level->SetBlocksToSleepAfterSettle();
    EXPECT_EQ(Step(5), 0);
    ASSERT_TRUE(m_level->AreRigidBodiesAsleep());
    ASSERT_TRUE(m_goalsLeft);

    Block("pushed")->Body()->AddForce({0.0f, 20.0f}, ForceMode2D::Impulse);
    Step(3);
    EXPECT_GT(Block("pushed")->Position().y, 1.05f);
    // The velocity kept from the previous step is filled in by the step itself, so it shows that
    // the block was really visited again.
    EXPECT_NE(Block("pushed")->CachedPrevStepVelocity(), Vec2());

    // Taking the strength only marks the block as broken; the next step removes it and counts its
    // points.
    Block("broken")->SetStrength(0.0f);
    EXPECT_GT(Step(), 0);
    EXPECT_FALSE(Block("broken"));
    EXPECT_TRUE(Block("crate"));
    EXPECT_TRUE(m_goalsLeft);
}

TEST_F(LevelManagerTest, AFrostCrateHasTheFrozenKindsOfTheBlocksAroundItLoadedWithTheLevel)
{
    // So that the step in which it goes off only puts them in place.
    Place("crate", "FrostCrate", {0, 1});
    Place("box", "WoodSquare2", {5, 1});
    const auto isLoaded = [](std::string_view name) {
        // The slash before the name keeps a longer name with the same ending from matching, and an
        // entry without a template does not count as loaded.
        return std::ranges::any_of(World::Get().templates,
            [&](const auto& entry) { return entry.second && entry.first.ends_with("/" + std::string(name)); });
    };
    // Makes sure that it is Build that loads the frozen kind, not an earlier test.
    ASSERT_FALSE(isLoaded("IceSquare2"));
    ASSERT_TRUE(Build());
    ASSERT_EQ(Block("box")->JsonDef()->Data().definitionFrozen, "IceSquare2");
    EXPECT_TRUE(isLoaded("IceSquare2"));
}

TEST_F(LevelManagerTest, PersistentAndFakeBlocksStayAndScoreAtMostOnce)
{
    Place("pig", "MediumPiglette", {0, 1});
    Place("box", "WoodSquare2", {5, 1});
    ASSERT_TRUE(Build());
    Block("pig")->JsonDef()->Data().isPersistent = true;
    Block("box")->SetFakeDestroy(true);
    Block("pig")->SetStrength(0.0f);
    Block("box")->SetStrength(0.0f);

    // 5000 is what one goal brings. Three steps give a destroyed block that stays the chance to
    // score again, and the sum shows that it does not.
    EXPECT_EQ(Step(3), 5000);
    EXPECT_FALSE(m_goalsLeft);
    EXPECT_TRUE(Block("pig")->IsDestroyed());
    EXPECT_TRUE(Block("box")->HasUsedFakeDestroy());
}

// Scenery is only a picture, whatever the shape of the block that it borrows: a weight falls through to the ground.
TEST_F(LevelManagerTest, ThemeSpritesOfEveryShapeLetBlocksThrough)
{
    const std::vector<std::string> shapes{"WoodPlank8", "WoodRoof6", "WoodTriangle4", "WoodBall4", "Pumpkin"};
    float x = -40.0f;
    for (const std::string& shape : shapes) {
        WorldBlock& picture = m_data->themeSprites[shape];
        picture.name = shape;
        picture.definition = shape;
        picture.x = x;
        // Written straight into the level data, where y points down, so -2 hangs above the ground
        // in the weight's way.
        picture.y = -2.0f;
        Place(shape + "Weight", "StoneSquare2", {x, 8});
        x += 16.0f;
    }
    ASSERT_TRUE(Build());
    Step(120);
    for (const std::string& shape : shapes) {
        // A square of side 2 resting on the ground has its centre at 1; caught by a picture it
        // would stop higher.
        EXPECT_LT(Block(shape + "Weight")->Position().y, 1.1f) << shape;
    }
}

class BorderTest : public BlockWorldTest, public testing::WithParamInterface<BorderType> {};

TEST_P(BorderTest, ABlockThatFliesAtTheEdgeLeavesStopsOrBouncesBack)
{
    m_data->borderType = GetParam();
    // Without gravity the ball keeps its height and speed until it meets the edge, so only the
    // border can change its x velocity.
    m_data->worldGravity = 0.0f;
    Place("ball", "MetalBall2", {40, 20});
    ASSERT_TRUE(Build());
    Block("ball")->Body()->SetLinearVelocity({20, 0});
    Step(60);

    // Indexed by the value of BorderType, so its order has to follow the enum: Kill lets the ball
    // go on at 20, Physical stops it, and Bouncy returns it with a tenth of its speed lost.
    const float speedByType[] = {20.0f, 0.0f, -18.0f};
    EXPECT_NEAR(Block("ball")->Body()->LinearVelocity().x, speedByType[static_cast<int>(GetParam())], 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Types, BorderTest, testing::Values(BorderType::Kill, BorderType::Physical, BorderType::Bouncy));

TEST_F(LevelManagerTest, AnUnknownTemplateIsReportedAndTheRestIsBuilt)
{
    Place("riddle", "CheesePlank", {0, 1});
    Place("puff", "WoodBreak", {0, 1});
    // Spelled in lower case on purpose of the check below: template names are found whatever their
    // case.
    Place("box", "woodsquare2", {5, 1});
    const Log::Capture log;
    // Build reports failure if any entry fails, yet it goes on to the entries after it.
    EXPECT_FALSE(Build());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "TestYard, entry riddle"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "TestYard, entry puff"));
    EXPECT_TRUE(Block("box"));
}

TEST_F(LevelManagerTest, BackgroundBlocksBecomePlainPictures)
{
    Place("StaticBackgroundBlock_1", "WoodSquare2", {0, 9});
    ASSERT_TRUE(Build());
    // Taken before the optimisation, so that the object can still be examined whatever becomes of
    // its block.
    const Ref<GameObject> picture = Block("StaticBackgroundBlock_1")->GetGameObject();
    m_level->OptimizeStaticBackgroundBlocks();
    Frames();
    EXPECT_EQ(m_level->Blocks().size(), 1u);
    EXPECT_FALSE(picture->GetComponent<Collider2D>());
    EXPECT_FALSE(picture->GetComponent<Rigidbody2D>());
}

} // namespace tarnwick
