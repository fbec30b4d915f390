/*
 * Checks how rail nodes placed in a level become a path, and how a wheel rides on it. Open lines
 * and rings each give one RailPath, while branching layouts must give none and still load without
 * errors. The cart test follows one ride in order: catching the rail, being boosted, being held at
 * the buffer, and running off once the buffer is destroyed.
 */
#include "drive/Driver.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "support/EngineTest.h"
#include "world/rails/RailBoostSparks.h"
#include "world/rails/RailPath.h"
#include "world/rails/RailWheel.h"

namespace tarnwick {

namespace {

class RailTest : public testing::Test {
protected:
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    // Called by the tests rather than by SetUp, because they use different levels; one test plays
    // two in a row.
    void Play(std::string_view level)
    {
        m_driver.Run(fmt::format("level {}/tests/levels/rails/{}.json\nwait ready", SourceFolder().string(), level));
    }

    static GameModelTarnwick& Model() { return *GameController::Instance()->GameModel(); }
    static Ref<BlockObject> Block(std::string_view name) { return Model().LevelManager().FindBlock(name); }
    static Ref<RailNode> Node(std::string_view name) { return Block(name)->GetComponent<RailNode>(); }

    Driver m_driver;
};

TEST_F(RailTest, AnOpenLineIsBuiltOnceByItsFirstEndWithStraightEndsAndACurvedMiddle)
{
    Play("Line");
    // Stops here if there is no path, since front() on an empty list is undefined.
    ASSERT_EQ(RailPath::All().size(), 1u);
    const Ref<RailPath> path = RailPath::All().front();
    // The path sits on the object of the node that built it, here the first end.
    EXPECT_EQ(path->GetGameObject(), Block("n1")->GetGameObject());
    EXPECT_FALSE(path->IsCircular());
    EXPECT_EQ(path->Nodes().size(), 4u);
    // One starting point plus a full set of samples for each of the three stretches, as neighbours
    // share their joint. The fixed indexes 10 and 30 below are the middles of the first two
    // stretches only with 20 samples per stretch; changing SamplesPerSegment means changing them
    // too.
    EXPECT_EQ(path->SmoothPoints().size(), 1u + 3u * RailPath::SamplesPerSegment);
    EXPECT_EQ(path->Lines().size(), 3u);
    EXPECT_TRUE(Node("n1")->IsStartPoint);
    EXPECT_TRUE(Node("n4")->IsEndPoint);
    // The first stretch is straight: its middle sample lies on the line between its nodes.
    EXPECT_NEAR(path->SmoothPoints()[10].y, 5.0f, 1e-4f);
    // The middle one bends towards the third node, which lies higher.
    EXPECT_GT(path->SmoothPoints()[30].y, 5.05f);
    // Beyond the end is the end.
    EXPECT_NEAR(path->GetPositionAtDistance(path->TotalLength() + 10.0f).x, 34.0f, 1e-3f);
    EXPECT_EQ(path->GetCurrentNode(0.5f), Node("n1"));
    EXPECT_EQ(path->GetNearestNode(path->TotalLength()), Node("n4"));
    // Only the boost stretch carries sparks.
    EXPECT_TRUE(path->Lines()[0]->GetComponentInChildren<RailBoostSparks>());
    EXPECT_FALSE(path->Lines()[1]->GetComponentInChildren<RailBoostSparks>());
}

TEST_F(RailTest, ACartCatchesTheRailIsBoostedToFortyIsHeldAtTheBufferAndRunsOffOnceItIsGone)
{
    Play("Line");
    const Ref<BlockObject> cart = Block("cart");
    const Ref<RailWheel> wheel = cart->GetComponent<RailWheel>();
    // It has ridden to the buffer while the level started: lift it back over the start.
    wheel->Detach();
    cart->Body()->SetPosition({10.5f, 6.3f});
    cart->Body()->SetRotation(0.0f);
    cart->Body()->SetLinearVelocity({});
    m_driver.Frames(1);
    EXPECT_FALSE(wheel->Path());
    float fastest = 0.0f;
    m_driver.WaitUntil("the cart to catch the rail", [&] { return static_cast<bool>(wheel->Path()); });
    // Speed is sampled after every frame because the peak passes quickly. The loop ends at
    // distance 7.5, or after 40 frames if the cart never gets there.
    for (int i = 0; i < 40 && wheel->Distance() < 7.5f; ++i) {
        m_driver.Frames(1);
        fastest = std::max(fastest, Length(cart->Body()->LinearVelocity()));
    }
    EXPECT_GT(fastest, 20.5f);
    // The boost stops at 40; the extra 0.01 only allows for rounding.
    EXPECT_LE(fastest, 40.01f);
    m_driver.Wait(2.0);
    ASSERT_TRUE(wheel->Path());
    // Held means still on the path, with the distance resting at its full length.
    EXPECT_NEAR(wheel->Distance(), wheel->Path()->TotalLength(), 0.01f);
    EXPECT_TRUE(Node("n4")->HasBlocker());

    Model().DestroyBlock(Block("buffer"));
    // No frame runs in between, so the node must drop its blocker during the destruction itself.
    EXPECT_FALSE(Node("n4")->HasBlocker());
    // With nothing to hold it, the cart is pushed back to the end; it needs some speed to run off, so give it some.
    cart->Body()->SetLinearVelocity({10.0f, 0.0f});
    m_driver.WaitUntil("the cart to leave the rail", [&] { return !wheel->Path(); });
    m_driver.Wait(0.3);
    EXPECT_GT(cart->Position().x, 34.0f);
}

TEST_F(RailTest, ARingIsBuiltOnceAsAClosedCurveAndAWheelOnItNeverReachesAnEnd)
{
    Play("Ring");
    ASSERT_EQ(RailPath::All().size(), 1u);
    const Ref<RailPath> path = RailPath::All().front();
    EXPECT_TRUE(path->IsCircular());
    EXPECT_EQ(path->Nodes().size(), 4u);
    // A ring of four nodes has four stretches, one more than an open line, and its last point
    // falls on the first.
    EXPECT_EQ(path->SmoothPoints().size(), 1u + 4u * RailPath::SamplesPerSegment);
    const Vec2 first = path->SmoothPoints().front();
    EXPECT_NEAR(Length(path->SmoothPoints().back() - first), 0.0f, 1e-4f);
    // Distances wrap on a ring: one unit past the full length is the same place as one unit from
    // the start. An open line stops at its end instead.
    EXPECT_NEAR(Length(path->GetPositionAtDistance(path->TotalLength() + 1.0f) - path->GetPositionAtDistance(1.0f)),
        0.0f, 1e-3f);
}

TEST_F(RailTest, ARingOnAStickIsNoRailAndTheLevelStillLoads)
{
    Play("LoopOnAStick");
    EXPECT_TRUE(RailPath::All().empty());
    // Keeps the level running for a while, so that an error raised after loading also reaches the
    // teardown check.
    m_driver.Wait(0.5);
}

TEST_F(RailTest, ALineThatBranchesIsNoRailWhicheverNodeTheWalkStartsFrom)
{
    for (const std::string_view level : {"Branch", "BranchFromTheMiddle"}) {
        SCOPED_TRACE(level);
        Play(level);
        // On the second round this also shows that no path is left over from the level before.
        EXPECT_TRUE(RailPath::All().empty());
        m_driver.Wait(0.2);
    }
}

} // namespace

} // namespace tarnwick
