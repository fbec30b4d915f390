/*
 * Checks that the joints described in a level are built, move, break and pass from block to block.
 * Load reads a level for one kind of joint, Start builds its blocks and then its joints, and Play
 * does both. The tests then step the physics and compare positions with the geometry of the level.
 * Tests of replacement also follow the connection records that the blocks keep, which must change
 * along with the physics joints.
 */
#include "model/factory/BlockFactory.h"
#include "model/joints/JointManager.h"
#include "model/level/LevelSerialization.h"
#include "model/level/LoadFilesUtil.h"
#include "platform/physics/Physics.h"
#include "support/BlockWorldTest.h"
#include "world/ropes/RopeController.h"

namespace tarnwick {

namespace {

class JointTest : public BlockWorldTest {
protected:
    void Load(const std::string& kind)
    {
        // This replaces the whole level data, so extra blocks and changed joints have to be added
        // between Load and Start.
        const std::filesystem::path file = SourceFolder() / "tests/levels/joints" / (kind + ".json");
        *m_data = LevelSerialization::LoadLevel(LoadFilesUtil::LoadResourceLevel(file.string()).value());
        m_bounds.width = 150.0f;
    }

    void Start()
    {
        ASSERT_TRUE(Build());
        // Joints refer to blocks by name, so the manager can be made only once the blocks exist,
        // which is why it is held as an optional. The settling steps come last, with the joints
        // already bearing their loads.
        m_joints.emplace(m_model, m_level->Joints(), *m_level);
        for (const Ref<BlockObject>& block : m_level->Blocks()) {
            block->OnLevelReady(m_model);
        }
        Step(30, true);
    }

    void Play(const std::string& kind)
    {
        Load(kind);
        Start();
    }

    template <class T>
    Ref<T> JointOf(std::string_view block) const
    {
        return Block(block)->GetComponent<T>();
    }

    /// Checks that the motor turns round at both limits, again and again, without passing them.
    void ExpectSwinging(Ref<MotorJoint2D> joint)
    {
        const auto [lower, upper] = joint->Limits();
        // Two percent of the travel is allowed, so a range of 100 may be overrun or missed by 2.
        const float tolerance = (upper - lower) * 0.02f;
        int turns = 0;
        for (int step = 0; step < 900; ++step) {
            const float before = joint->Motor().motorSpeed;
            Step();
            // A negative product means that the motor changed sign in this step. The speed before
            // it tells which limit was due: the upper if positive, the lower if negative.
            if (before * joint->Motor().motorSpeed < 0.0f) {
                ASSERT_NEAR(joint->JointPosition(), before > 0.0f ? upper : lower, tolerance);
                ++turns;
            }
        }
        // Turns alternate between the limits, so three of them cover both and show that the motion
        // repeats.
        EXPECT_GE(turns, 3);
    }

    std::optional<JointManager> m_joints;
};

TEST_F(JointTest, ARodSwingsItsWeightAtItsLength)
{
    Play("Distance");
    Block("ball")->Body()->SetLinearVelocity({-15.0f, 0.0f});
    Step(45);
    EXPECT_LT(Block("ball")->Position().x, 38.0f);
    // The rod is fixed at (44, 24) and is 14 long, so the ball must stay on that circle while it
    // swings.
    EXPECT_NEAR(Distance(Block("ball")->Position(), {44.0f, 24.0f}), 14.0f, 0.05f);
}

TEST_F(JointTest, AWeldHoldsUntilItsBlockIsHitHard)
{
    Play("Weld");
    Step(120);
    EXPECT_NEAR(Block("arm")->Position().y, 10.5f, 0.3f);
    const Ref<FixedJoint2D> weld = JointOf<FixedJoint2D>("arm");
    // An arm that takes no damage cannot be destroyed by the blow, so the weld can vanish only by
    // breaking.
    Block("arm")->SetTakeDamage(false);
    // Entries measure y downwards, so -16 puts the hammer at height 16, above the arm at about
    // 10.5.
    WorldBlock hammer{.definition = "StoneSquare2", .name = "hammer", .x = 53.0f, .y = -16.0f};
    const Ref<BlockObject> block = BlockFactory::Instance()->GenerateBlock(hammer);
    m_level->AddBlock(block);
    block->Body()->SetLinearVelocity({0.0f, -40.0f});
    Step(90);
    EXPECT_FALSE(weld);
    EXPECT_LT(Block("arm")->Position().y, 8.0f);
}

TEST_F(JointTest, AHingeSwingsBetweenItsLimitsEvenWhenItStartsBackwards)
{
    Load("Revolute");
    m_data->joints["hinge"].motorSpeed *= -1.0f;
    Start();
    ExpectSwinging(JointOf<HingeJoint2D>("gate"));
}

TEST_F(JointTest, ASliderCarriesItsPigUpAndDown)
{
    Play("Prismatic");
    ExpectSwinging(JointOf<SliderJoint2D>("lift"));
    EXPECT_TRUE(m_goalsLeft);
}

TEST_F(JointTest, ADestroyLinkActsAfterItsTimer)
{
    Play("Destroy");
    const Ref<BlockObject> roof = Block("StonePlank6_1");
    Block("trigger")->SetStrength(0.0f);
    // The link's timer lies between 20 and 40 steps. The roof's reference may be empty by the
    // second check, hence the test before it is used.
    Step(20);
    EXPECT_TRUE(roof->IsAlive());
    Step(20);
    EXPECT_FALSE(roof && roof->IsAlive());
}

TEST_F(JointTest, ARopeHangsUntilItIsCutAndThenUnravels)
{
    Play("Rope");
    Step(120);
    const Ref<BlockObject> weight = Block("weight");
    const Ref<RopeController> rope = JointManager::FindRope(weight, "rope");
    EXPECT_EQ(rope->CountAliveNodes(), 7);
    EXPECT_NEAR(weight->Position().y, 14.0f, 0.3f);
    // Index 3 of the seven nodes is the middle one. Cutting it alone must bring the whole rope to
    // an end.
    rope->GetNodesFrom(weight)[3]->OnHit(100.0f);
    Step(60);
    EXPECT_FALSE(rope->IsAlive());
    EXPECT_LT(weight->Position().y, 9.0f);
}

TEST_F(JointTest, APulleyLiftsToItsLimitAndDropsWhenCut)
{
    Play("Pulley");
    const Ref<BlockObject> weight = Block("weight");
    Step(400);
    EXPECT_NEAR(weight->Position().y, 14.0f, 0.3f);
    JointManager::FindRope(weight, "rope")->GetNodesFrom(weight)[2]->OnHit(100.0f);
    Step(45);
    EXPECT_LT(weight->Position().y, 11.0f);
    // Cutting the rope also has to remove the joint on the wheel, or the weight would stay held.
    EXPECT_FALSE(JointOf<DistanceJoint2D>("wheel"));
}

TEST_F(JointTest, AReplacementBlockTakesOverTheHingeWhereItIs)
{
    Load("Revolute");
    Place("spare", "MetalPlank10", {0.0f, 0.5f});
    Start();
    const Ref<BlockObject> gate = Block("gate");
    const Ref<BlockObject> spare = Block("spare");
    const float angle = JointOf<HingeJoint2D>("gate")->JointAngle();
    // The spare takes the gate's place and angle before the transfer, so that the joint angle
    // carries on unchanged. The gate is destroyed only afterwards, when the hinge no longer
    // belongs to it.
    spare->GetTransform()->SetPositionAndAngle(gate->Position(), gate->GetTransform()->Angle());
    JointManager::TransferJoint(m_model, gate->JointConnections().front(), gate, spare);
    gate->SetIsAlive(false);

    EXPECT_NEAR(JointOf<HingeJoint2D>("spare")->JointAngle(), angle, 0.01f);
    // The peg at the other end must hold the same connection as the spare, not one that still
    // leads to the gate.
    EXPECT_EQ(Block("Peg_1")->JointConnections().front(), spare->JointConnections().front());
    ExpectSwinging(JointOf<HingeJoint2D>("spare"));
}

TEST_F(JointTest, AReplacementBlockHangsFromTheRopeAndTakesItAlongWhenDestroyed)
{
    Load("Rope");
    Place("spare", "StoneSquare4", {0.0f, 2.0f});
    Start();
    const Ref<BlockObject> weight = Block("weight");
    const Ref<BlockObject> spare = Block("spare");
    const Ref<RopeController> rope = weight->RopeConnections().front();
    const Vec2 place = weight->Position();
    spare->GetTransform()->SetPosition(place);
    // The loop runs over a copy, because each transfer changes the weight's own list of
    // connections.
    for (const BlockObject::JointConnection& connection : std::vector(weight->JointConnections())) {
        JointManager::TransferJoint(m_model, connection, weight, spare);
    }
    m_level->RemoveBlock(weight);
    weight->SetIsAlive(false);

    Step(120);
    EXPECT_EQ(rope->End2(), spare);
    EXPECT_NEAR(spare->Position().y, place.y, 0.5f);
    // A hit equal to its full strength destroys the spare, and the rope hanging on it has to go
    // too.
    spare->OnHit(spare->Strength());
    Step(120);
    EXPECT_FALSE(rope->IsAlive());
}

TEST_F(JointTest, BlocksThatChangePlacesChangeJoints)
{
    Load("Distance");
    Place("other", "WoodBall2", {0.0f, 1.0f});
    Start();
    const Ref<BlockObject> ball = Block("ball");
    const Ref<BlockObject> other = Block("other");
    // The blocks trade places first, so that the rod finds the other ball where the first one
    // hung. At rest it hangs at 24 - 14 = 10.
    other->Body()->SetPosition(ball->Position());
    ball->Body()->SetPosition({0.0f, 2.0f});
    m_joints->SwapJoints(ball, other);
    Step(60);
    EXPECT_NEAR(other->Position().y, 10.0f, 0.1f);
    EXPECT_NEAR(ball->Position().x, 0.0f, 0.1f);
    EXPECT_TRUE(ball->JointConnections().empty());
}

TEST_F(JointTest, AJointThatCannotBeBuiltIsNamedAndLeftOut)
{
    Load("Distance");
    // The first three entries each fail differently: both ends on one block, an end that names no
    // block, and no type given. The fourth has two real ends and a type.
    m_data->joints["a"] = {.end1 = "ball", .end2 = "ball", .name = "loop", .type = JointType::Weld};
    m_data->joints["b"] = {.end1 = "ball", .end2 = "nobody", .name = "stray", .type = JointType::Rope};
    m_data->joints["c"] = {.end1 = "ball", .end2 = "AnchorCloud_1", .name = "blank"};
    m_data->joints["d"] = {.end1 = "ball", .end2 = "AnchorCloud_1", .name = "rod", .type = JointType::Weld};
    // Joints are built inside Start, so the log must be captured before it.
    const Log::Capture log;
    Start();
    for (const std::string name : {"loop", "stray", "blank"}) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, "TestYard: the joint \"" + name)) << name;
    }
    // With the level's own joint and these four entries, the ball still ends up with a single
    // connection.
    EXPECT_EQ(Block("ball")->JointConnections().size(), 1u);
}

} // namespace

} // namespace tarnwick
