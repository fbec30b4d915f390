/*
 * Plays two boss levels in the engine and checks which hits hurt the boss, which are ignored and
 * what health is reported. Each fixture starts its level in the constructor; a test then advances
 * time through m_driver, raises gameplay events or calls the boss directly, and reads the result
 * from the boss, the world and m_healthSeen. In the first stage the ship must fly in before it can
 * be hurt, so tests that strike it by hand first call ClearTheWaves and wait three seconds. The
 * second stage's boss can be killed at once.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/BossTestSupport.h"
#include "bosses/waves/BossBeakImpact1LevelLogic.h"
#include "bosses/waves/BossBeakImpact2LevelLogic.h"
#include "drive/LevelPlay.h"
#include "hud/score/ScoreFields.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr std::string_view FirstStage = "Levels/VoziDereve/level_Miner20";
constexpr std::string_view SecondStage = "Levels/VoziDereve/level_Miner40";

class MinerFirstStageTest : public BossFightTest {
protected:
    MinerFirstStageTest() { StartLevel(FirstStage); }

    // Looked up afresh on every call rather than kept, because a restart replaces the boss and a
    // stored reference would point at the old fight.
    static Ref<BossBeakImpact1LevelLogic> Boss() { return GameObject::FindObjectOfType<BossBeakImpact1LevelLogic>(); }
    static Ref<BlockObject> Hull() { return Bosses::FindBlock(BossBeakImpact1LevelLogic::Hull); }

    /// Breaks every drone of the waves as it comes, until the ship flies in.
    void ClearTheWaves()
    {
        // The condition also does the work: each poll strikes the drones now in the map and then
        // asks for the ship, so later waves are met by later polls.
        m_driver.WaitUntil("the ship to fly in", [this] {
            for (const auto& [id, drone] : Boss()->ActiveDrones()) {
                // An entry can outlive its block, so the reference is tested before anything is
                // read through it.
                if (drone && drone->IsAlive() && drone->Strength() > 0.0f) {
                    drone->OnHit(drone->MaxStrength());
                }
            }
            return Boss()->BossPresent();
        });
    }

    /// Straight below the hull, where the bubble is farther off than the hull.
    static Vec2 BelowHull(float distance) { return BelowBlock(Hull(), distance); }

    Ref<BossHammerHandler> Hammer() const { return Boss()->GetComponent<BossHammerHandler>(); }
};

TEST_F(MinerFirstStageTest, TheStoredPlayCountsSixWavesInSeventhsAndKillsTheShip)
{
    PlayStoredShots(FirstStage);
    // Six waves and the kill make seven values. This has to be an ASSERT, since a shorter list
    // would make the indexing below read past its end.
    ASSERT_EQ(m_healthSeen.size(), 7u);
    for (std::size_t wave = 0; wave < 6; ++wave) {
        // Wave 0 leaves 6/7 and wave 5 leaves 1/7; the last seventh belongs to the ship.
        EXPECT_NEAR(m_healthSeen[wave], static_cast<float>(6 - wave) / 7.0f, 1e-6f) << wave;
    }
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    EXPECT_FALSE(Bosses::IsInWorld(BossBeakImpact1LevelLogic::Goal));
}

TEST_F(MinerFirstStageTest, NeitherHammerNorEagleTouchTheBossBeforeHisShipHasFlownIn)
{
    m_driver.Wait(1.0);
    // The blast is at the hull itself, so distance cannot be the reason it does no harm.
    GameEvents::GamePlay::HammerDetonated.Raise(Hull()->Position());
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    Hull()->OnEagleImpulse(Vec2(-100.0f, 0.0f));
    Bosses::FindBlock(BossBeakImpact1LevelLogic::PigObjectName)->OnEagleImpulse(Vec2(-100.0f, 0.0f));
    m_driver.Wait(0.5);
    EXPECT_TRUE(m_healthSeen.empty());
    EXPECT_TRUE(Bosses::IsInWorld(BossBeakImpact1LevelLogic::Goal));
}

TEST_F(MinerFirstStageTest, OnceTheShipIsInTheHammerHighlightsAndStrikesAtSixButNotBeyond)
{
    ClearTheWaves();
    ASSERT_EQ(m_healthSeen.size(), 6u);
    EXPECT_NEAR(m_healthSeen.back(), 1.0f / 7.0f, 1e-6f);
    // ClearTheWaves returns as soon as the boss counts as present; the flight into view still
    // needs this time.
    m_driver.Wait(3.0);
    EXPECT_TRUE(Bird::IsOnScreen(Hull()->Position()));
    // The last wave left a seventh, but the ship comes in with a full bar of its own.
    const Ref<ScoreFields> hud = PopupHost::Get<ScoreFields>();
    ASSERT_TRUE(hud);
    Ref<Image> bar;
    // The bar is known only by its place in the tree: an image named Fill whose grandparent is
    // named Health. Parents are tested for null before their names are read.
    for (const Ref<Image>& image : hud->GetComponentsInChildren<Image>()) {
        const Ref<Transform> track = image->GetTransform()->Parent();
        if (image->GetGameObject()->Name() == "Fill" && track && track->Parent()
            && track->Parent()->GetGameObject()->Name() == "Health") {
            bar = image;
        }
    }
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    for (const std::string_view arm : BossBeakImpact1LevelLogic::ArmNames) {
        EXPECT_TRUE(Bosses::FindBlock(arm)->BlockCollider()->Enabled()) << arm;
    }

    // Highlighting ends between 4.5 and 4.6, while a detonation still kills at 6.0, so the two
    // reaches must be kept apart.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BelowHull(4.5f));
    EXPECT_EQ(Hammer()->ActiveHighlights().size(), 2u);
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BelowHull(4.6f));
    EXPECT_TRUE(Hammer()->ActiveHighlights().empty());

    // The miss has to come before the hit, because the hit ends the fight.
    GameEvents::GamePlay::HammerDetonated.Raise(BelowHull(6.1f));
    EXPECT_TRUE(Boss()->BossPresent());
    GameEvents::GamePlay::HammerDetonated.Raise(BelowHull(6.0f));
    EXPECT_FALSE(Boss()->BossPresent());
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    // A blast on the dead boss must report nothing more: six waves and one kill stay seven values.
    GameEvents::GamePlay::HammerDetonated.Raise(BelowHull(1.0f));
    EXPECT_EQ(m_healthSeen.size(), 7u);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

/// A contact of that block with the hull.
Collision2D ContactWith(const Ref<BlockObject>& block)
{
    // The contact point is the block's own position, so where a test spawns the block also decides
    // where the contact lies.
    Collision2D contact;
    contact.gameObject = block->GetGameObject();
    contact.collider = block->BlockCollider();
    contact.rigidbody = block->Body();
    contact.point = block->Position();
    return contact;
}

TEST_F(MinerFirstStageTest, AnUnlistedBodyOnlySoundsAListedOneOffScreenLeavesThePlayAndOnScreenKills)
{
    ClearTheWaves();
    m_driver.Wait(3.0);
    const Vec2 onScreen = Hull()->Position() + Vec2(0.0f, -8.0f);
    // The two outcomes below depend on these places being on and off screen, so the test stops
    // here if the camera view does not fit.
    ASSERT_TRUE(Bird::IsOnScreen(onScreen));
    const Vec2 offScreen(-400.0f, 0.0f);
    ASSERT_FALSE(Bird::IsOnScreen(offScreen));

    const Ref<BlockObject> unlisted = Bosses::Spawn("BLOCK_ASTEROID_ROCK_1", onScreen, "unlisted");
    EXPECT_TRUE(Boss()->OnBossHit(ContactWith(unlisted)));
    EXPECT_TRUE(unlisted->GetGameObject()->ActiveInHierarchy());
    const Ref<BlockObject> farAway = Bosses::Spawn("BLOCK_MINER_ASTEROID_FIRE_HOT1", offScreen, "far");
    EXPECT_TRUE(Boss()->OnBossHit(ContactWith(farAway)));
    // A listed block off screen is switched off without harming the boss, whereas the unlisted one
    // above stays active.
    EXPECT_FALSE(farAway->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Boss()->BossPresent());
    EXPECT_EQ(m_healthSeen.size(), 6u);

    const Ref<BlockObject> near = Bosses::Spawn("BLOCK_MINER_ASTEROID_ICE_FROZEN1", onScreen, "near");
    // The result does not tell whether the boss died: it is false for this kill, but true for the
    // harmless hits above and for the planet's kill in the next test.
    EXPECT_FALSE(Boss()->OnBossHit(ContactWith(near)));
    EXPECT_FALSE(Boss()->BossPresent());
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
}

TEST_F(MinerFirstStageTest, APlanetKillsEvenOffScreen)
{
    ClearTheWaves();
    m_driver.Wait(3.0);
    // The same off-screen spot where the asteroid did nothing, so only the kind of block makes the
    // difference.
    const Ref<BlockObject> planet = Bosses::Spawn("MINER_PLANET_BLUE_2", Vec2(-400.0f, 0.0f), "planet");
    EXPECT_TRUE(Boss()->OnBossHit(ContactWith(planet)));
    EXPECT_FALSE(Boss()->BossPresent());
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
}

TEST_F(MinerFirstStageTest, TheEaglesPushOnTheShipKillsOnceItIsIn)
{
    ClearTheWaves();
    m_driver.Wait(3.0);
    // Here a push on the bubble is enough; in the second stage only the hull's counts.
    Bosses::FindBlock(BossBeakImpact1LevelLogic::Bubble)->OnEagleImpulse(Vec2(-50.0f, 0.0f));
    EXPECT_FALSE(Boss()->BossPresent());
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(MinerFirstStageTest, ADroneGoneInItsFirstSecondCountsButIsNeverWatched)
{
    m_driver.WaitUntil("the first drones", [] { return Bosses::IsInWorld("MINER_BOSS_DRONE(Clone)"); });
    Bosses::FindBlock("MINER_BOSS_DRONE(Clone)")->OnHit(1e6f);
    // Drones enter the watch map a second after they spawn, so 1.5 seconds is past that point and
    // the broken one should have been left out.
    m_driver.Wait(1.5);
    EXPECT_EQ(Boss()->ActiveDrones().size(), 1u);
    EXPECT_FALSE(Boss()->ActiveDrones().contains("w1d1"));
    const Ref<BlockObject> other = Boss()->ActiveDrones().begin()->second;
    other->OnHit(other->MaxStrength());
    m_driver.Wait(0.5);
    // The wave closes only if the unwatched drone was counted too, giving one wave and 6/7.
    EXPECT_EQ(Boss()->WaveNumber(), 1);
    ASSERT_EQ(m_healthSeen.size(), 1u);
    EXPECT_NEAR(m_healthSeen[0], 6.0f / 7.0f, 1e-6f);
}

TEST_F(MinerFirstStageTest, AWatchedDroneOffScreenIsCulledButNotWhileThePauseMenuIsOpen)
{
    m_driver.WaitUntil("a watched drone", [] { return !Boss()->ActiveDrones().empty(); });
    const Ref<BlockObject> drone = Boss()->ActiveDrones().begin()->second;
    GameEvents::GamePlay::GamePauseMenu.Raise();
    drone->Body()->SetPosition(Vec2(-400.0f, 0.0f));
    m_driver.Wait(0.5);
    // Half a second is long enough for the cull, as the same wait after unpausing shows.
    EXPECT_TRUE(drone && drone->IsAlive());
    GameEvents::GamePlay::GameUnPauseMenu.Raise();
    m_driver.Wait(0.5);
    // Passes whether the reference has gone empty or the drone is merely dead.
    EXPECT_FALSE(drone && drone->IsAlive());
}

TEST_F(MinerFirstStageTest, ARestartWithinASecondOfASpawnLeavesNothingOfTheOldFightBehind)
{
    m_driver.WaitUntil("the first drones", [] { return Bosses::IsInWorld("MINER_BOSS_DRONE(Clone)"); });
    // The old fight's watch entries are due a second after the spawn, when their boss is gone.
    m_driver.Run("key R\nwait 2\nwait ready");
    EXPECT_EQ(Boss()->WaveNumber(), 0);
    m_driver.Wait(2.0);
    // Two is the first wave's own number of drones; an entry left from the old fight would come on
    // top.
    EXPECT_LE(Boss()->ActiveDrones().size(), 2u);
}

class MinerSecondStageTest : public BossFightTest {
protected:
    MinerSecondStageTest() { StartLevel(SecondStage); }

    static Ref<BossBeakImpact2LevelLogic> Boss() { return GameObject::FindObjectOfType<BossBeakImpact2LevelLogic>(); }
    static Ref<BlockObject> Named(std::string_view name) { return Bosses::FindBlock(name); }
};

TEST_F(MinerSecondStageTest, TheStoredPlayTakesTheBarFromHalfToNone)
{
    EXPECT_EQ(m_healthSeen, std::vector<float>{});
    // The starting half is reported but is not among the values in m_healthSeen, so the kill's
    // zero is the only entry expected there.
    EXPECT_EQ(Bosses::LastReportedHealth(), std::optional<float>(0.5f));
    PlayStoredShots(SecondStage);
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.0f});
}

TEST_F(MinerSecondStageTest, TheEagleOnTheBubbleDoesNothingButOnTheHullItKillsAndTheWreckGoesNextFrame)
{
    Named(BossBeakImpact2LevelLogic::Bubble)->OnEagleImpulse(Vec2(-50.0f, 0.0f));
    // Gives a delayed effect time to show before the test claims there was none.
    m_driver.Frames(2);
    EXPECT_FALSE(Boss()->Killed());
    Named(BossBeakImpact2LevelLogic::Hull)->OnEagleImpulse(Vec2(-50.0f, 0.0f));
    EXPECT_TRUE(Boss()->Killed());
    // The kill registers at once but the blocks go later, so this must be checked before any frame
    // passes.
    EXPECT_TRUE(Bosses::IsInWorld(BossBeakImpact2LevelLogic::Battery5));
    m_driver.Frames(3);
    for (const std::string_view name : {BossBeakImpact2LevelLogic::PigObjectName, BossBeakImpact2LevelLogic::Hull,
             BossBeakImpact2LevelLogic::Battery5, BossBeakImpact2LevelLogic::LeftArm}) {
        EXPECT_FALSE(Bosses::IsInWorld(name)) << name;
    }
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.0f});
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(MinerSecondStageTest, OnTheHullOrBubbleOnlyTheListedBirdsKill)
{
    // Spelling out std::pair once fixes the element type for the braces that follow. The fire
    // asteroid is a listed block in the first stage but is refused here.
    for (const auto& [id, kills] : {std::pair{"SpaceGrumbaldBird", true}, {"SpaceDorrowBird", true},
             {"VedorozBird", false}, {"BLOCK_ASTEROID_ROCK_1", false}, {"BLOCK_MINER_ASTEROID_FIRE_HOT1", false}}) {
        EXPECT_EQ(BossBeakImpact2LevelLogic::IsBubbleCollisionBlock(id), kills) << id;
    }
    const Ref<BlockObject> asteroid = Bosses::Spawn("BLOCK_MINER_ASTEROID_FIRE_HOT1", Vec2(-60.0f, 60.0f), "rock");
    Collision2D contact;
    contact.gameObject = asteroid->GetGameObject();
    Boss()->BossKill(&contact, false);
    m_driver.Frames(2);
    EXPECT_FALSE(Boss()->Killed());
    EXPECT_TRUE(Bosses::IsInWorld(BossBeakImpact2LevelLogic::Hull));
    EXPECT_TRUE(m_healthSeen.empty());
}

TEST_F(MinerSecondStageTest, TheHammerKillsAtSixButNotBeyondWithoutHighlightingAndOnlyOnce)
{
    // Kept for all three blasts: no frame is advanced in this test, so the wreck is still there to
    // measure from after the kill.
    const Ref<BlockObject> hull = Named(BossBeakImpact2LevelLogic::Hull);
    // At 4.0 the first stage would highlight, so an empty list means this stage has no
    // highlighting, not that the aim is too far.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BelowBlock(hull, 4.0f));
    EXPECT_TRUE(Boss()->GetComponent<BossHammerHandler>()->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(BelowBlock(hull, 6.1f));
    EXPECT_FALSE(Boss()->Killed());
    GameEvents::GamePlay::HammerDetonated.Raise(BelowBlock(hull, 6.0f));
    EXPECT_TRUE(Boss()->Killed());
    GameEvents::GamePlay::HammerDetonated.Raise(BelowBlock(hull, 1.0f));
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.0f});
}

TEST_F(MinerSecondStageTest, TheComputerCallsFourDronesAndTheKillStopsTheRest)
{
    const auto drones = [] {
        int count = 0;
        // Counts the drones present in the scene now, not those ever called, so the figures hold
        // only while none is broken.
        for (const Ref<BlockObject>& block : GameObject::FindObjectsOfType<BlockObject>()) {
            count += block->BlockId() == BossBeakImpact2LevelLogic::DroneBlock ? 1 : 0;
        }
        return count;
    };
    Named(BossBeakImpact2LevelLogic::ComputerTrigger)->OnHit(1e6f);
    m_driver.Wait(0.5);
    EXPECT_EQ(drones(), 1);
    m_driver.Wait(0.5);
    EXPECT_EQ(drones(), 2);
    // The checks fall about 0.5, 1.0 and 3.7 seconds after the trigger breaks, which shows the
    // calls are not evenly spaced.
    m_driver.Wait(2.7);
    EXPECT_EQ(drones(), 3);
    // Killing after the third drone leaves one of the four calls outstanding; the count staying at
    // three shows it was dropped and that the drones already out remain.
    Boss()->BossKill(nullptr, true);
    m_driver.Wait(2.0);
    EXPECT_EQ(drones(), 3);
}

} // namespace
} // namespace tarnwick
