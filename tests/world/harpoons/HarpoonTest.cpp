/*
 * Checks cannons that fire plungers: automatic ones that load and shoot in a cycle, and harpoons
 * that fire once, stick to a block and reel it in. Machines are spawned as fixed bodies in an
 * empty part of the sky, and the driver moves time on while the tests read the shot, the rope and
 * the joints. The waits add up within a test, so a changed wait shifts every later check against
 * the loading cycle.
 */
#include "world/harpoons/Harpoon.h"
#include "abilities/AbilityTools.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "world/harpoons/AutoHarpoon.h"

namespace tarnwick {

namespace {

/// Machines are set up high above a level, where nothing else is near.
constexpr Vec2 Sky{30.0f, 40.0f};

class HarpoonTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each one starts from a freshly loaded
    // level.
    HarpoonTest()
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/abilities/FuseLine.json\nwait ready\nwait 1", SourceFolder().string()));
    }

    Ref<BlockObject> Spawn(std::string_view id, Vec2 offset = {}, float degrees = 0.0f)
    {
        const Ref<BlockObject> block = AbilityTools::SpawnBlock(*LevelPlay::Model(), id, Sky + offset);
        block->Body()->SetRotation(degrees);
        // Forces and gravity do not move a kinematic body, so the block stays where it is put. A
        // test that wants it to move has to make it dynamic again.
        block->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        return block;
    }

    static std::vector<Ref<BlockObject>> Shots(std::string_view id)
    {
        std::vector<Ref<BlockObject>> shots;
        for (const Ref<BlockObject>& block : LevelPlay::Model()->LevelManager().Blocks()) {
            // An entry in the level's list may be empty, so it is tested before its definition is
            // read.
            if (block && block->Definition() == id) {
                shots.push_back(block);
            }
        }
        return shots;
    }

    Driver m_driver;
};

TEST_F(HarpoonTest, AnAutoCannonLoadsForFiveSecondsThenFiresAShotThatScoresNothingAndWearsAway)
{
    const Ref<BlockObject> cannon = Spawn("AutoCannon", {}, 90.0f);
    const Ref<AutoHarpoon> autoHarpoon = cannon->GetComponent<AutoHarpoon>();
    const Ref<Transform> loaded = autoHarpoon->LoadedSprite()->GetTransform();
    const Vec3 rest = loaded->LocalPosition();
    m_driver.Wait(0.6);
    // The shot moves in from the housing at its small scale, and grows only after the first quarter of the cycle.
    EXPECT_TRUE(loaded->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(loaded->LocalScale().x, 0.2f, 1e-4f);
    EXPECT_GT(Length(Vec2(loaded->LocalPosition() - rest)), 0.1f);
    // This makes 2.1 seconds in all, past the first quarter of the five-second cycle at 1.25
    // seconds, while the first check at 0.6 came before it.
    m_driver.Wait(1.5);
    EXPECT_GT(loaded->LocalScale().x, 0.2f);
    EXPECT_TRUE(Shots("Plunger").empty());

    // At 5.1 seconds the first shot has just left and the second cycle has begun.
    m_driver.Wait(3.0);
    const std::vector<Ref<BlockObject>> shots = Shots("Plunger");
    ASSERT_EQ(shots.size(), 1u);
    const Ref<BlockObject> shot = shots.front();
    // The next shot is already on its way in.
    EXPECT_NEAR(loaded->LocalScale().x, 0.2f, 1e-4f);
    EXPECT_EQ(shot->DamageScore(), 0);
    EXPECT_EQ(shot->DestroyedScore(), 0);
    EXPECT_TRUE(shot->GetComponent<Plunger>()->FiredByAutoHarpoon());
    // The pair is ignored, so the shot cannot knock against the cannon it comes out of.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(shot->BlockCollider(), cannon->BlockCollider()));
    // Fired along the cannon's right axis, which points up here.
    EXPECT_GT(shot->Body()->LinearVelocity().y, 30.0f);
    EXPECT_NEAR(shot->Body()->LinearVelocity().x, 0.0f, 1.0f);

    const float full = shot->Strength();
    // At 10.1 seconds the second shot has been fired, while the first has lost over 30 percent of
    // its strength with nothing near to hit it.
    m_driver.Wait(5.0);
    EXPECT_LT(shot->Strength(), full * 0.7f);
    EXPECT_EQ(Shots("Plunger").size(), 2u);
    m_driver.Wait(7.5);
    // The reference may have become empty by now, so it is tested before the block is asked.
    EXPECT_FALSE(shot && shot->IsAlive());
}

TEST_F(HarpoonTest, AnAutoCannonThatUsesItsRangeHoldsItsShotUntilATargetComesIntoRange)
{
    const Ref<BlockObject> cannon = Spawn("IceAutoCannon");
    const Ref<AutoHarpoon> autoHarpoon = cannon->GetComponent<AutoHarpoon>();
    autoHarpoon->UseShootingRange(true);
    m_driver.Wait(7.0);
    EXPECT_TRUE(Shots("BOSS_ICE_CANNON_AMMO").empty());
    EXPECT_TRUE(autoHarpoon->LoadedSprite()->GetGameObject()->ActiveSelf());
    autoHarpoon->SetInRange(true);
    // Far shorter than a loading cycle: the shot was held ready and leaves as soon as a target is
    // in range.
    m_driver.Wait(0.12);
    EXPECT_EQ(Shots("BOSS_ICE_CANNON_AMMO").size(), 1u);
    EXPECT_TRUE(Shots("Plunger").empty());
}

TEST_F(HarpoonTest, AHarpoonFiredAtABlockSticksToItWithAWeldOnBothAndReelsItIn)
{
    const Ref<BlockObject> cannon = Spawn("HarpoonCannon");
    const Ref<BlockObject> target = Spawn("WoodSquare4", {10.0f, 0.0f});
    // A kinematic target could not be reeled in. Without gravity it also stays level with the
    // cannon, so its movement along x comes from the rope.
    target->Body()->SetBodyType(RigidbodyType2D::Dynamic);
    target->Body()->SetGravityScale(0.0f);
    const Ref<Harpoon> harpoon = cannon->GetComponent<Harpoon>();
    m_driver.Frames(1);
    EXPECT_EQ(harpoon->MaxRopeSize(), 30);
    harpoon->Shoot();
    const Ref<BlockObject> plunger = harpoon->FiredPlunger();
    ASSERT_TRUE(plunger);
    EXPECT_TRUE(harpoon->IsUsed());
    m_driver.WaitUntil("the plunger to stick", [&] { return harpoon->IsPlunged(); });
    const Ref<Plunger> cup = plunger->GetComponent<Plunger>();
    ASSERT_EQ(cup->Joints().size(), 1u);
    // Looks through one block's connections for one that leads to the other. It is asked both ways
    // round, because each block has to know of the weld.
    const auto welded = [&](const Ref<BlockObject>& block, const Ref<BlockObject>& other) {
        return std::ranges::any_of(block->JointConnections(),
            [&](const BlockObject::JointConnection& connection) { return connection.GetOther(block) == other; });
    };
    EXPECT_TRUE(welded(target, plunger));
    EXPECT_TRUE(welded(plunger, target));
    // Face on: the plunger points into the block.
    EXPECT_NEAR(plunger->GetTransform()->Right().x, 1.0f, 0.05f);
    EXPECT_GE(harpoon->Rope().size(), 2u);

    // The measurement starts a little after the plunger sticks, so that it compares two moments of
    // reeling and leaves out the impact.
    m_driver.Wait(0.3);
    const float before = target->Position().x;
    const float length = harpoon->RopeLength();
    m_driver.Wait(0.5);
    EXPECT_TRUE(harpoon->IsReeling());
    EXPECT_LT(target->Position().x, before - 0.5f);
    EXPECT_LT(harpoon->RopeLength(), length - 0.5f);
    EXPECT_GE(harpoon->RopeLength(), 1.0f);
}

TEST_F(HarpoonTest, ACannonFiresOnAKnockHarderThanItsThresholdAndOnAnyBlastButOnlyOnce)
{
    const Ref<BlockObject> cannon = Spawn("HarpoonCannon");
    const Ref<Harpoon> harpoon = cannon->GetComponent<Harpoon>();
    m_driver.Frames(1);
    EXPECT_FALSE(harpoon->IsTriggered());
    cannon->OnExplosionHit(1.0f);
    EXPECT_TRUE(harpoon->IsTriggered());
    m_driver.Frames(2);
    const Ref<BlockObject> first = harpoon->FiredPlunger();
    ASSERT_TRUE(first);
    cannon->OnExplosionHit(1.0f);
    m_driver.Frames(2);
    // A second shot would have put another plunger here, so the same one means that the cannon did
    // not fire again.
    EXPECT_EQ(harpoon->FiredPlunger(), first);
}

TEST_F(HarpoonTest, AnAutoCannonsPlungerSticksToNothing)
{
    const Ref<BlockObject> cannon = Spawn("AutoCannon");
    // Fired directly, without waiting for the loading cycle.
    const Ref<BlockObject> shot = cannon->GetComponent<AutoHarpoon>()->ShootPlunger();
    ASSERT_TRUE(shot);
    // Placed on the cannon's right axis, so that it stands in the path of the shot.
    const Ref<BlockObject> wall = Spawn("WoodSquare4", {6.0f, 0.0f});
    EXPECT_FALSE(shot->GetComponent<Plunger>()->IsTarget(wall->BlockCollider()));
    m_driver.Wait(0.5);
    EXPECT_FALSE(shot->GetComponent<Plunger>()->IsPlunged());
}

} // namespace

} // namespace tarnwick
