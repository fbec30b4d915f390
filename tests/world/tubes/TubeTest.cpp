/*
 * Follows blocks, birds and a pig through sucker tubes: in at the mouth, hidden through the chain
 * of pieces, and out of the exit. One TubeMotor holds the chain, the objects in transit and the
 * count of those waiting at the exit, and most checks read it. The later tests break a piece
 * during a passage and make sure that whatever was inside comes back visible and solid, and is not
 * carried on afterwards. Many waits are tuned to the 1/8 s that each stage takes.
 */
#include "abilities/AbilityTools.h"
#include "abilities/ISpecialty.h"
#include "drive/Driver.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "vudid/preview/BirdGravitySimulation.h"
#include "vudid/slingshot/SlingshotBase.h"
#include "world/tubes/TubeMotor.h"

namespace tarnwick {

namespace {

/// The tube of the fixture lies along x at y = 10: its mouth faces left at x = 18.9, the exit is at x = 30.2.
constexpr Vec2 Mouth{17.8f, 10.0f};

class TubeTest : public testing::Test {
protected:
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    void Play(std::string_view level)
    {
        m_driver.Run(fmt::format("level {}/tests/levels/tubes/{}.json\nwait ready", SourceFolder().string(), level));
    }

    static GameModelTarnwick& Model() { return *GameController::Instance()->GameModel(); }
    static Ref<BlockObject> Block(std::string_view name) { return Model().LevelManager().FindBlock(name); }
    static Ref<TubeMotor> Motor() { return Block("motor")->GetComponent<TubeMotor>(); }

    // Spawns a block in front of the mouth without gravity, so it stays level with the tube
    // instead of falling away before it is sucked in.
    static Ref<BlockObject> Drop(std::string_view id, Vec2 at = Mouth)
    {
        const Ref<BlockObject> block = AbilityTools::SpawnBlock(Model(), id, at);
        block->Body()->SetGravityScale(0.0f);
        return block;
    }

    // The names come in chain order, from the mouth to the exit, so comparing them checks the
    // order as well as the pieces.
    static std::vector<std::string> ChainNames()
    {
        std::vector<std::string> names;
        for (const Ref<BlockObject>& block : Motor()->Chain()) {
            names.push_back(block->Name());
        }
        return names;
    }

    Driver m_driver;
};

TEST_F(TubeTest, TheMouthIsTheFarEndOfTheBranchThatEndsInAnEndPieceAndTheSensorFacesIntoIt)
{
    Play("Tube");
    EXPECT_EQ(ChainNames(), (std::vector<std::string>{"mouth", "pipe", "motor", "exit"}));
    // The motor's own place in the chain, counted from 0 at the mouth.
    EXPECT_EQ(Motor()->HubIndex(), 2);
    ASSERT_TRUE(Motor()->Sensor());
    EXPECT_NEAR(Motor()->Sensor()->GetTransform()->Position().x, Mouth.x, 1e-3f);
    // Comparing the cosine accepts 0 and a full turn alike, while an angle facing left would give
    // -1. The tolerance allows about 0.014 radians.
    EXPECT_NEAR(std::cos(Motor()->SensorAngle()), 1.0f, 1e-4f);
    EXPECT_NEAR(std::cos(Motor()->ExitAngle()), 1.0f, 1e-4f);
}

TEST_F(TubeTest, ABlockIsSuckedInCarriedHiddenAndPushedOutOfTheExitAtFiftyASecond)
{
    Play("Tube");
    const Ref<BlockObject> crate = Drop("WoodSquare2");
    // The suction takes 0.125 s and the whole passage 0.75 s, so at 0.2 s the crate is well
    // inside.
    m_driver.Wait(0.2);
    EXPECT_FALSE(crate->GetGameObject()->ActiveSelf());
    // An object in transit is named by a pair; for a block the first place stays null.
    EXPECT_TRUE(Motor()->IsInTransit({nullptr, crate}));
    EXPECT_FALSE(crate->BlockCollider()->Enabled());

    // A suction of 1/8 s, four pieces of 1/8 s and a wait of 1/8 s at the exit.
    m_driver.WaitUntil("the crate to come out", [&] { return crate->GetGameObject()->ActiveSelf(); });
    const Ref<BlockObject> exit = Block("exit");
    // The sum is 33.3, a little to the right of the exit at 30.2. The margin leaves room for the
    // crate's movement within the frame in which it appears.
    EXPECT_NEAR(crate->Position().x, 30.2f + 1.0f + 2.0f + 0.1f, 0.6f);
    EXPECT_NEAR(crate->Position().y, 10.0f, 0.3f);
    EXPECT_NEAR(crate->Body()->LinearVelocity().x, 50.0f, 1.0f);
    EXPECT_TRUE(crate->BlockCollider()->Enabled());
    // Drop had set the scale to 0, so the tube sets it to 1 on the way out.
    EXPECT_FLOAT_EQ(crate->Body()->GravityScale(), 1.0f);
    // It passes through the piece it left for a moment.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(crate->BlockCollider(), exit->BlockCollider()));
    // At 50 a second the crate is some 7.5 units further on by now, clear of the exit piece, and
    // may collide with it again.
    m_driver.Wait(0.15);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(crate->BlockCollider(), exit->BlockCollider()));
    EXPECT_EQ(Motor()->PendingExits(), 0);
}

TEST_F(TubeTest, ABirdPassesHiddenWithItsAbilityLockedAndLeavesWithItAvailableAgain)
{
    Play("Tube");
    const Ref<Bird> bird = Model().Vudid().front();
    ASSERT_TRUE(bird->Specialty());
    m_driver.Run("sling 28 0.7");
    m_driver.WaitUntil("the bird to go in", [&] { return bird->IsInTube(); });
    // Locked only for the passage: the ability is unused, and has to be available again as soon as
    // the bird is out.
    EXPECT_FALSE(bird->Specialty()->SpecialtyAvailable());
    m_driver.WaitUntil("the bird to come out", [&] { return !bird->IsInTube(); });
    EXPECT_TRUE(bird->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bird->Specialty()->SpecialtyAvailable());
    EXPECT_NEAR(bird->GetRigidbody2D()->LinearVelocity().x, 50.0f, 1.0f);
    EXPECT_GT(bird->GetTransform()->Position().x, 32.0f);
}

TEST_F(TubeTest, TheAimPreviewGoesThroughTheTubeAndLeavesItsExitAsTheBirdWill)
{
    Play("Tube");
    m_driver.Run("aim 28 0.7");
    const Ref<SlingshotBase> sling = Model().Slingshot();
    const Ref<Bird> bird = sling->GetActiveBird();
    const auto preview = GameObject::Create("Preview")->AddComponent<BirdGravitySimulation>();
    // The simulation is given the model's options before it is asked for a trajectory.
    preview->Initialize(*Model().Options());
    Vec2 force;
    float distanceFactor = 0.0f;
    // Takes the force from the sling's present pull, so the preview starts from the same aim as
    // the shot would.
    sling->CalculateForce(sling->GetAimPullVector(), force, distanceFactor);
    const std::vector<Vec2> points = preview->GetTrajectory(bird, force, 0.0f);
    // No point lies inside the pipe, and the path goes on to the right of the exit along the tube's line.
    const auto beyond = std::ranges::find_if(points, [](Vec2 point) { return point.x > 32.0f; });
    // Must hold before the iterator is read; a path that ended at the tube would have no point
    // beyond 32.
    ASSERT_NE(beyond, points.end());
    EXPECT_NEAR(beyond->y, 10.0f, 1.0f);
    EXPECT_TRUE(std::ranges::none_of(
        points, [](Vec2 point) { return point.x > 20.0f && point.x < 30.0f && std::abs(point.y - 10.0f) < 0.5f; }));
    // Working out the preview must not launch or move on the real bird: it is still on the sling.
    EXPECT_EQ(bird->BirdState(), Bird::State::BSling);
}

TEST_F(TubeTest, TubePiecesAndStaticBlocksAreNeverSuckedIn)
{
    Play("Tube");
    const Ref<BlockObject> piece = Drop("BLOCK_SUCKER_TRAP_EXTEND", Mouth + Vec2(0.0f, 1.0f));
    const Ref<BlockObject> stone = Drop("StoneSquare2", Mouth - Vec2(0.0f, 1.2f));
    // Made static before any frame runs, so the sensor never meets it as a movable block.
    stone->Body()->SetBodyType(RigidbodyType2D::Static);
    // Four times the length of a suction, enough for one to have started and shown.
    m_driver.Wait(0.5);
    EXPECT_TRUE(piece->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(stone->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Motor()->ActiveTweens().empty());
}

TEST_F(TubeTest, APigKnockedIntoAJarIsDestroyedByTheLevelAndScores)
{
    Play("Jar");
    int destroyed = 0;
    // The subscription is made in the name of this object, which exists only for that purpose.
    const Ref<GameObject> listener = GameObject::Create("Listener");
    GameEvents::GamePlay::BlockDestroyed.Add(
        listener, [&](Ref<BlockObject> block) { destroyed += block && block->IsLevelGoal(); });
    const int before = Model().CurrentScore();
    const Ref<BlockObject> pig = Block("MediumPiglette_1");
    pig->Body()->SetGravityScale(0.0f);
    pig->Body()->SetPosition(Mouth);
    m_driver.Wait(1.5);
    // Either outcome will do: the reference may be empty already, or the pig still there but dead.
    EXPECT_FALSE(pig && pig->IsAlive());
    // Exactly one, so a pig destroyed twice on its way would fail here.
    EXPECT_EQ(destroyed, 1);
    EXPECT_GE(Model().CurrentScore() - before, 5000);
    EXPECT_TRUE(std::ranges::none_of(
        Model().LevelManager().Blocks(), [&](const Ref<BlockObject>& block) { return block == pig; }));
}

TEST_F(TubeTest, BreakingAPieceGivesBackWhatIsInsideAndTheRestStillCarries)
{
    Play("Tube");
    const Ref<BlockObject> crate = Drop("WoodSquare2");
    m_driver.WaitUntil("the crate to reach the pipe", [&] { return Motor()->IsInTransit({nullptr, crate}); });
    // A piece takes 0.125 s, so this is just over one piece; a much longer or shorter wait would
    // find the crate in a different piece.
    m_driver.Wait(0.13);
    // It is in the pipe now: breaking the pipe pushes it out of the mouth, back the way it came.
    Model().DestroyBlock(Block("pipe"));
    // Checked without a frame in between: the crate is given back during the destruction itself.
    EXPECT_TRUE(crate->GetGameObject()->ActiveSelf());
    EXPECT_LT(crate->Body()->LinearVelocity().x, -40.0f);
    // The chain is read only after two frames, which give the motor time to rebuild it.
    m_driver.Frames(2);
    // What is left is the motor with the exit pipe: the motor is now the mouth.
    EXPECT_EQ(ChainNames(), (std::vector<std::string>{"motor", "exit"}));
    // Given back is given back: the tube does not carry it on and shoot it out of the new exit later.
    m_driver.Wait(0.2);
    EXPECT_TRUE(crate->GetGameObject()->ActiveSelf());
    // Flying left at over 40 a second for 0.2 s covers more than 8 units, so the crate must be
    // left of 17.8 - 8 = 9.8.
    EXPECT_LT(crate->Position().x, Mouth.x - 8.0f);
    EXPECT_LT(crate->Body()->LinearVelocity().x, -40.0f);
    EXPECT_FALSE(Motor()->IsInTransit({nullptr, crate}));
    // Time enough for a forgotten passage to finish and throw the crate out on the right.
    m_driver.Wait(0.4);
    EXPECT_LT(crate->Position().x, Mouth.x);
    EXPECT_EQ(Motor()->PendingExits(), 0);
}

TEST_F(TubeTest, AnObjectInsideATubeWhoseMotorIsDestroyedIsLetGoWhereItIs)
{
    Play("Tube");
    const Ref<BlockObject> crate = Drop("WoodSquare2");
    // Set off from the first crate, so the two do not start in the same place.
    const Ref<BlockObject> second = Drop("WoodSquare2", Mouth + Vec2(-0.5f, 1.5f));
    m_driver.WaitUntil("both crates to be inside", [&] {
        return Motor()->IsInTransit({nullptr, crate}) && Motor()->IsInTransit({nullptr, second});
    });
    m_driver.Wait(0.3);
    // Taken before the destruction, because Motor() finds it through its block, which is gone
    // afterwards.
    const Ref<TubeMotor> motor = Motor();
    Model().DestroyBlock(Block("motor"));
    m_driver.Frames(1);
    for (const Ref<BlockObject>& block : {crate, second}) {
        EXPECT_TRUE(block->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(block->BlockCollider()->Enabled());
        // Dropped with a scale of 0, the crates are let go with 1, just as after a normal exit.
        EXPECT_FLOAT_EQ(block->Body()->GravityScale(), 1.0f);
    }
    EXPECT_TRUE(motor->Chain().empty());
    EXPECT_EQ(motor->PendingExits(), 0);
}

TEST_F(TubeTest, ABirdLetGoByABrokenTubeKeepsTheAbilityItHadNotUsed)
{
    Play("Tube");
    const Ref<Bird> bird = Model().Vudid().front();
    ASSERT_TRUE(bird->Specialty());
    m_driver.Run("sling 28 0.7");
    m_driver.WaitUntil("the bird to go in", [&] { return bird->IsInTube(); });
    m_driver.Wait(0.1);
    // The bird never reaches the exit, so the ability has to be unlocked by the release as well,
    // not only by the normal way out.
    Model().DestroyBlock(Block("motor"));
    m_driver.Frames(1);
    EXPECT_FALSE(bird->IsInTube());
    EXPECT_TRUE(bird->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bird->Specialty()->SpecialtyAvailable());
}

TEST_F(TubeTest, AnObjectWaitingAtTheExitWhenTheExitBreaksIsLetGoAndTheCountNeverGoesNegative)
{
    Play("Tube");
    const Ref<BlockObject> crate = Drop("WoodSquare2");
    // The count is 1 only during the 1/8 s wait at the exit, so the break falls in exactly that
    // stage.
    m_driver.WaitUntil("the crate to wait at the exit", [&] { return Motor()->PendingExits() == 1; });
    Model().DestroyBlock(Block("exit"));
    // The break takes the waiting crate off the count at once, before any frame.
    EXPECT_EQ(Motor()->PendingExits(), 0);
    // It was waiting at a piece that is gone: it is let go at the mouth, where it was hidden.
    m_driver.WaitUntil("the crate to be let go", [&] { return crate->GetGameObject()->ActiveSelf(); });
    EXPECT_TRUE(crate->BlockCollider()->Enabled());
    // Read again after the release: counting the same crate off twice would give -1.
    EXPECT_EQ(Motor()->PendingExits(), 0);
    // The motor stays in the chain and is now its last piece.
    EXPECT_EQ(ChainNames(), (std::vector<std::string>{"mouth", "pipe", "motor"}));
}

} // namespace

} // namespace tarnwick
