/*
 * Checks the small block behaviours for hovering, walking, timing out and leaving the level, each
 * on blocks of a world the test builds itself. A test places named blocks, calls Build, attaches
 * or configures the behaviour, and then advances time by hand and reads the body, strength or log.
 * Blocks are looked up by name, so Place and Build have to come before the first lookup. The
 * expected positions depend on the exact number of steps taken.
 */
#include "model/level/WorldBlock.h"
#include "platform/physics/Physics.h"
#include "support/BlockWorldTest.h"
#include "world/machines/CleanUp.h"
#include "world/machines/Hover.h"
#include "world/machines/MushroomMovement.h"

namespace tarnwick {

namespace {

class MachinesTest : public BlockWorldTest {};

TEST_F(MachinesTest, AHoverBobsAlongASineAndOnlyMovesByItsChange)
{
    Place("raft", "HoverPlatform", {0, 10});
    Place("drift", "HoverPlatform", {20, 10});
    Place("still", "HoverPlatform", {40, 10});
    ASSERT_TRUE(Build());
    for (const std::string_view name : {"raft", "drift"}) {
        const Ref<Hover> hover = Block(name)->GetComponent<Hover>();
        ASSERT_TRUE(hover);
        hover->SetSpeed(1.0f);
        hover->SetRange(2.0f);
    }
    // With no range the sine has no height, so this block must stay at exactly 10.
    Block("still")->GetComponent<Hover>()->SetRange(0.0f);
    // A body that something else moves as well drifts on while it bobs.
    const Ref<Rigidbody2D> drift = Block("drift")->Body();
    drift->SetBodyType(RigidbodyType2D::Dynamic);
    // Gravity would pull the dynamic body down and hide the bobbing, so the hover has to be the
    // only thing that changes its y.
    drift->SetGravityScale(0.0f);
    drift->SetLinearVelocity(Vec2(2.0f, 0.0f));

    // The drifting body covers 1 unit in 30 steps at 2 a second, so a step is 1/60 s. Fifteen
    // steps reach the top of the sine, 10 + 2 = 12, and thirty bring it back to 10.
    Step(15);
    EXPECT_NEAR(Block("raft")->Body()->Position().y, 12.0f, 0.1f);
    EXPECT_NEAR(drift->Position().y, 12.0f, 0.02f);
    Step(15);
    EXPECT_NEAR(Block("raft")->Body()->Position().y, 10.0f, 0.25f);
    EXPECT_NEAR(drift->Position().y, 10.0f, 0.02f);
    EXPECT_NEAR(drift->Position().x, 21.0f, 0.05f);
    EXPECT_FLOAT_EQ(Block("still")->Body()->Position().y, 10.0f);
}

TEST_F(MachinesTest, AHoverLeavesItsBlockOnDeleteWithoutSkippingTheOtherBehaviours)
{
    struct Recorder final : BlockBehaviour {
        int deletes = 0;
        void OnDelete(GameModelTarnwick&) override { ++deletes; }
    };
    Place("raft", "HoverPlatform", {0, 10});
    ASSERT_TRUE(Build());
    const Ref<BlockObject> raft = Block("raft");
    const Ref<Hover> first = raft->GetComponent<Hover>();
    // The recorder sits between two hovers on purpose. If a hover taking itself off the list
    // shifted the entries during the walk, the recorder would be passed over and its count would
    // stay 0.
    const Ref<Recorder> recorder = raft->AddBehaviour(m_model, raft->GetGameObject()->AddComponent<Recorder>());
    const Ref<Hover> second = raft->AddBehaviour<Hover>(m_model);
    raft->OnDelete(m_model);
    // The references are tested only after frames have run, once the removed hovers are really
    // gone.
    Frames();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(recorder->deletes, 1);
}

TEST_F(MachinesTest, AMushroomRisesOutOfItsBoxThenWalksAndTurnsOnceAtCloseObstacles)
{
    Place("cap", "Pumpkin", {0, 1});
    ASSERT_TRUE(Build());
    Step(30, true);
    const Ref<BlockObject> cap = Block("cap");
    const Ref<MushroomMovement> walk = cap->AddBehaviour<MushroomMovement>(m_model);
    // Taken after the block has had 30 steps on the ground, so the rise is measured from where it
    // rests.
    const float start = cap->Body()->Position().y;
    walk->Activate();
    EXPECT_EQ(cap->Body()->BodyType(), RigidbodyType2D::Kinematic);
    // 51 steps are 0.85 s, so a rise of 6.8 means about 8 units a second, made while the body is
    // kinematic.
    Step(51);
    EXPECT_NEAR(cap->Body()->Position().y - start, 6.8f, 0.15f);
    Step(60);
    EXPECT_EQ(cap->Body()->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_NEAR(cap->Body()->LinearVelocity().x, 20.0f, 1.0f);

    // A post that reaches above the mushroom's middle turns it; a second within half a second does not.
    const Ref<GameObject> post = GameObject::Create("Post");
    post->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    const Ref<BoxCollider2D> box = post->AddComponent<BoxCollider2D>();
    box->SetSize(Vec2(1.0f, 4.0f));
    // The post is 4 high and centred 1 below the mushroom, so its top is 1 above the mushroom's
    // middle.
    post->GetTransform()->SetPosition(cap->Position() + Vec2(1.5f, -1.0f));
    Collision2D hit;
    hit.collider = box;
    hit.rigidbody = post->GetComponent<Rigidbody2D>();
    hit.gameObject = post;
    walk->OnCollisionEnter2D(hit);
    EXPECT_EQ(walk->Direction(), -1.0f);
    EXPECT_EQ(cap->Body()->LinearVelocity(), Vec2());
    // 10 steps are 0.17 s, inside the half second; the 25 after them make 0.58 s, so the third hit
    // turns it again.
    Step(10);
    walk->OnCollisionEnter2D(hit);
    EXPECT_EQ(walk->Direction(), -1.0f);
    Step(25);
    walk->OnCollisionEnter2D(hit);
    EXPECT_EQ(walk->Direction(), 1.0f);

    // Pushed faster than its walk, it keeps the speed it was given.
    cap->Body()->SetLinearVelocity(Vec2(-30.0f, 0.0f));
    Step(1);
    EXPECT_LT(cap->Body()->LinearVelocity().x, -25.0f);
}

TEST_F(MachinesTest, AnInactiveMushroomStaysPut)
{
    Place("cap", "Pumpkin", {0, 1});
    ASSERT_TRUE(Build());
    Step(30, true);
    const Ref<MushroomMovement> walk = Block("cap")->AddBehaviour<MushroomMovement>(m_model);
    Step(30);
    EXPECT_FALSE(walk->IsActivated());
    EXPECT_NEAR(Block("cap")->Body()->LinearVelocity().x, 0.0f, 0.01f);
}

TEST_F(MachinesTest, ATimeoutTakesItsBlocksStrengthOnceItRunsOut)
{
    Place("crate", "HayBale", {0, 1});
    ASSERT_TRUE(Build());
    const Ref<DestroyAfterTimeout> timeout = Block("crate")->GetGameObject()->AddComponent<DestroyAfterTimeout>();
    timeout->SetTimeout(0.5f);
    Frames();
    // 0.4 s is short of the 0.5 s timeout and 0.55 s is past it. Strength drops to 0 first; the
    // block itself is removed in the step after.
    RunFor(0.4);
    EXPECT_GT(Block("crate")->Strength(), 0.0f);
    RunFor(0.15);
    EXPECT_EQ(Block("crate")->Strength(), 0.0f);
    Step();
    EXPECT_FALSE(Block("crate"));
}

TEST_F(MachinesTest, WithoutACameraTheOutOfBoundsCheckWarnsAndLeavesTheBlock)
{
    Place("crate", "HayBale", {-900, 1});
    ASSERT_TRUE(Build());
    // The capture must exist before the frames run, or the warning would be missed.
    const Log::Capture log;
    Block("crate")->GetGameObject()->AddComponent<DestroyOutOfBounds>();
    Frames(3);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "No CameraManager available"));
    EXPECT_EQ(Block("crate")->Strength(), Block("crate")->MaxStrength());
}

} // namespace

} // namespace tarnwick
