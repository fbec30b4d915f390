/*
 * Fights the crystal machine by waiting for its states, raising hammer events and handing it
 * contacts built by hand. The base fixture runs the driver and gathers the health values that the
 * boss reports, while `Boss6LevelLogic` tells what is docked, what was fired and which way the
 * machine is moving. Shots are reached by letting the machine turn to its firing pause, so those
 * tests wait on conditions and not on fixed times. Blocks that the tests go on watching are kept
 * in local references, because the logic's own answers change as the fight moves on.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/BossTestSupport.h"
#include "bosses/classic/Boss6LevelLogic.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

using Logic = Boss6LevelLogic;

class CrystalMachineBossTest : public BossFightTest {
protected:
    CrystalMachineBossTest() { StartLevel("Levels/PuddingNebula/T7_Boss"); }

    static Ref<Logic> Boss() { return GameObject::FindObjectOfType<Logic>(); }
    // The shield counts as up while the bubble's collider is enabled, whatever the bubble looks
    // like.
    static bool ShieldUp() { return Bosses::FindBlock(Logic::BubbleName)->BlockCollider()->Enabled(); }
    /// Keeps the beam from feeding the machine, so that it turns with nothing docked.
    static void StopDiamonds()
    {
        // The spawners stop first: a diamond made after the sweep below would still reach the
        // machine and dock a planet.
        for (const std::string_view name : Logic::DiamondSpawnBlockNames) {
            Bosses::FindBlock(name)->GetComponent<Boss6DiamondSpawner>()->StopSpawning();
        }
        // Diamonds already on their way are taken out too; entries of the block list can be null
        // and are passed over.
        for (const Ref<BlockObject>& block : LevelPlay::Model()->LevelManager().Blocks()) {
            if (block && block->GetGameObject()->Name().starts_with("BOSS_7_BLOCK_DIAMOND")) {
                Bosses::RemoveFromLevel(block->GetGameObject(), false);
            }
        }
    }
};

TEST_F(CrystalMachineBossTest, AtTheFiringAngleWithNothingDockedItPausesDropsTheShieldFiresNothingAndTurnsOn)
{
    m_driver.Frames(2);
    StopDiamonds();
    m_driver.WaitUntil(
        "the firing pause", [] { return Boss()->MovingState() == Logic::CrystalBossMachineMovingStates::Waiting; });
    // The turn to the firing angle is 153 + 90 = 243, divided by the turning speed, with half a
    // second of slack either way.
    EXPECT_NEAR(Boss()->LevelTime(), (153.0f + 90.0f) / Logic::RotationSpeed, 0.5f);
    m_driver.Wait(0.5);
    EXPECT_FALSE(ShieldUp());
    EXPECT_FALSE(Boss()->ShotPlanet());
    EXPECT_FALSE(Boss()->ShotGravityBlock());
    EXPECT_FALSE(Bosses::IsInWorld(Logic::GravitationBoxKind));
    m_driver.WaitUntil(
        "the turn goes on", [] { return Boss()->MovingState() == Logic::CrystalBossMachineMovingStates::Rotation; });
    EXPECT_TRUE(LevelPlay::Model()->Vudid().size() > 0);
}

TEST_F(CrystalMachineBossTest, SwallowedDiamondsGrowTheDockedPlanetWhichIsFiredAndEndsLeftOfTheMachine)
{
    m_driver.WaitUntil("a diamond swallowed", [] { return static_cast<bool>(Boss()->DockedPlanet()); });
    EXPECT_TRUE(ShieldUp());
    const float scale = Boss()->DockedPlanet()->GetTransform()->LocalScale().x;
    // The bounds are 0.9 less and plus 0.075, widened by 1e-4 for float rounding.
    EXPECT_GE(scale, 0.825f - 1e-4f);
    EXPECT_LE(scale, 0.975f + 1e-4f);
    m_driver.WaitUntil("the shot", [] { return static_cast<bool>(Boss()->ShotPlanet()); });
    EXPECT_FALSE(Boss()->DockedPlanet());
    EXPECT_EQ(Boss()->PlanetResourcesEaten(), 0);
    // Kept here so that the last wait follows this very planet, whatever `ShotPlanet` answers by
    // then.
    const Ref<BlockObject> planet = Boss()->ShotPlanet();
    EXPECT_LT(planet->Position().x, Bosses::FindBlock(Logic::ObjectName)->Position().x);
    m_driver.WaitUntil("the planet's end", [&] { return !Bosses::IsInWorld(planet); });
}

// A portal carries off whatever enters it, but the field of a fired planet stays with the planet all the way, so that
// it pulls from where the planet is.
TEST_F(CrystalMachineBossTest, TheFieldOfAFiredPlanetFliesWithItPastAPortal)
{
    // The pause alone is not enough, since the machine also pauses with nothing docked; the portal
    // is placed from the docked planet's position.
    m_driver.WaitUntil("the pause before a shot", [] {
        return Boss()->DockedPlanet() && Boss()->MovingState() == Logic::CrystalBossMachineMovingStates::Waiting;
    });
    // Well above the flight, clear of the planet but inside its field once that has grown; its twin far below.
    const Vec2 start = Boss()->DockedPlanet()->Position();
    const Ref<BlockObject> portal = Bosses::Spawn("PortalViolet", start + Vec2(-14.0f, 9.0f), "InTheWay");
    Bosses::Spawn("PortalViolet", start + Vec2(-14.0f, -60.0f), "FarBelow");
    ASSERT_TRUE(portal);
    m_driver.WaitUntil("the shot", [] { return static_cast<bool>(Boss()->ShotGravityBlock()); });
    const Ref<BlockObject> planet = Boss()->ShotPlanet();
    const Ref<BlockObject> field = Boss()->ShotGravityBlock();
    bool metThePortal = false;
    float farthest = 0.0f;
    for (int frame = 0; frame < 1200 && Bosses::IsInWorld(planet); ++frame) {
        // The reach follows the field's scale: 7.5 at a scale of 0.5 and 15 at full scale. The
        // portal hangs 9 above the start, so a field at that height must have grown past 0.6 to
        // meet it.
        const float reach = 15.0f * field->GetTransform()->LocalScale().x;
        metThePortal = metThePortal || Length(field->Position() - portal->Position()) < reach;
        farthest = std::max(farthest, Length(field->Position() - planet->Position()));
        m_driver.Frames(1);
    }
    // Without this the test could pass with the field never having come near the portal.
    EXPECT_TRUE(metThePortal);
    // Tells a flight that ended from a loop that merely ran out of its 1200 frames.
    EXPECT_FALSE(Bosses::IsInWorld(planet));
    EXPECT_LT(farthest, 0.01f);
}

// A shot planet breaks at the end of its flight, and the level removes it then; the machine's fall leaves it be.
TEST_F(CrystalMachineBossTest, AKillAfterAShotPlanetHasBrokenRemovesNothingTwice)
{
    m_driver.WaitUntil("the shot", [] { return static_cast<bool>(Boss()->ShotPlanet()); });
    const Ref<BlockObject> planet = Boss()->ShotPlanet();
    m_driver.WaitUntil("the planet's end", [&] { return !Bosses::IsInWorld(planet); });
    // Opened after the planet is gone, so that only warnings from the strikes and the frames after
    // them are judged.
    const Log::Capture log;
    const Ref<BlockObject> machine = Bosses::FindBlock(Logic::ObjectName);
    for (int strike = 0; strike < Logic::MaxHp; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(machine->Position());
    }
    m_driver.Frames(2);
    EXPECT_TRUE(Boss()->Killed());
    // The streamed message is evaluated only when the check fails, so `front` is not called on an
    // empty list.
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty()) << log.Messages(Log::Level::Warning).front();
}

TEST_F(CrystalMachineBossTest, ThreeHitsReadTwoThirdsOneThirdAndNoneAndTheKillPaysOnceAndFreesAnEgg)
{
    m_driver.Wait(0.5);
    const Ref<BlockObject> machine = Bosses::FindBlock(Logic::ObjectName);
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    // A point 100 below the centre, drawn back to the collider, gives a spot on the machine's
    // underside.
    const Vec2 side = machine->BlockCollider()->ClosestPoint(machine->Position() + Vec2(0.0f, -100.0f));
    GameEvents::GamePlay::HammerAimingUpdated.Raise(side + Vec2(0.0f, -30.0f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerAimingUpdated.Raise(machine->Position());
    EXPECT_EQ(hammer->ActiveHighlights().size(), 2u);
    // The reach is 6 with the rim included: a blow 6.1 below the underside does nothing, and the
    // one at exactly 6.0 takes the first third.
    GameEvents::GamePlay::HammerDetonated.Raise(side + Vec2(0.0f, -6.1f));
    EXPECT_TRUE(m_healthSeen.empty());
    const std::optional<Vec2> rim = OnTheRim(*hammer, machine, 6.0f);
    ASSERT_TRUE(rim);
    GameEvents::GamePlay::HammerDetonated.Raise(*rim);
    EXPECT_EQ(m_healthSeen.size(), 1u);
    // Read after the first hit, so the difference below must be the kill's score alone: neither
    // the second hit nor a strike on the dead machine may add to it.
    const int score = LevelPlay::Model()->CurrentScore();
    // With one of three hit points gone, two of these five strikes finish the machine and the
    // other three must change nothing.
    for (int strike = 0; strike < Logic::MaxHp + 2; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(machine->Position());
    }
    ASSERT_EQ(m_healthSeen.size(), 3u);
    EXPECT_FLOAT_EQ(m_healthSeen[0], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(m_healthSeen[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(m_healthSeen[2], 0.0f);
    EXPECT_TRUE(Boss()->Killed());
    m_driver.Wait(0.5);
    EXPECT_EQ(LevelPlay::Model()->CurrentScore() - score, Logic::BossKillScore);
    EXPECT_TRUE(Bosses::IsInWorld(Logic::FloatingEggBlockId));
    EXPECT_FALSE(Bosses::IsInWorld(Logic::PigObjectName));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(CrystalMachineBossTest, TheNoseSwallowsEveryBirdButOnlyBigOnesHurtAndTheCockpitThrowsBackTheBirdsThatHurtIt)
{
    struct Case {
        const char* bird;
        bool atCockpit;
        bool hurts;
    };
    const Case cases[] = {
        {"SpaceDorrowBird", false, false},
        {"SpaceBlueBird", false, false},
        {"SpaceGrumbaldBird", false, true},
        {"SpaceDorrowBird", true, true},
        {"SpaceBlueBird", true, false},
    };
    m_driver.Wait(0.5);
    const Ref<BlockObject> cockpit = Bosses::FindBlock(Logic::CockpitHealthObjectName);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} at the {}", c.bird, c.atCockpit ? "cockpit" : "nose"));
        // Read afresh for each case because the damage adds up. Two cases hurt, which leaves the
        // machine one of its three hit points, so it outlives the whole table.
        const int hp = Boss()->Hp();
        const Ref<Bird> bird = BirdFactory::Instance()->GenerateBird(c.bird);
        ASSERT_TRUE(bird);
        const Ref<Rigidbody2D> body = bird->GetComponent<Rigidbody2D>();
        ASSERT_TRUE(body);
        // A dynamic body answers to forces and impulses, so a throw can show in its velocity.
        body->SetBodyType(RigidbodyType2D::Dynamic);
        // Clear of the machine, so that only the contact given here counts.
        body->SetPosition(cockpit->Position() + Vec2(0.0f, 15.0f));
        // Carries only the object, the body and the point; a handler that comes to read another
        // field of the contact needs it filled in here.
        Collision2D contact;
        contact.gameObject = bird->GetGameObject();
        contact.rigidbody = body;
        contact.point = body->Position();
        EXPECT_TRUE(c.atCockpit ? Boss()->CockpitHealthObjectCollisionEnter(contact)
                                : Boss()->NoseHealthCollisionEnter(contact));
        EXPECT_EQ(Boss()->Hp(), c.hurts ? hp - 1 : hp);
        m_driver.Frames(2);
        // A swallowed bird may be gone altogether or just inactive, and the null test must come
        // first.
        const bool swallowed = !bird || !bird->GetGameObject()->ActiveInHierarchy();
        EXPECT_EQ(swallowed, !c.atCockpit);
        // A positive dot product means the bird moves away from the cockpit: from 15 above it, a
        // velocity of 2 upwards gives 30.
        if (c.atCockpit && c.hurts) {
            EXPECT_GT(Dot(body->LinearVelocity(), body->Position() - cockpit->Position()), 0.0f);
        }
    }
}

TEST_F(CrystalMachineBossTest, TheStoredPlayTakesTheBarDownInThirds)
{
    // Real shots must give the same three steps as the hammer, with no hit reported twice or left
    // out.
    PlayStoredShots("Levels/PuddingNebula/T7_Boss");
    ASSERT_EQ(m_healthSeen.size(), 3u);
    EXPECT_FLOAT_EQ(m_healthSeen[0], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(m_healthSeen[1], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(m_healthSeen[2], 0.0f);
}

} // namespace
} // namespace tarnwick
