/*
 * Plays the submarine boss level and checks its rise and fall, the reach of the hammer, the damage
 * it shows, the eggs and its engine sound. The fixture's constructor loads the level, so each test
 * begins inside a running fight; the driver moves game time on, and game events raised by hand
 * stand in for the player's hammer. Health reports gather in m_healthSeen, where both the values
 * and the number of entries are compared.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/BossTestSupport.h"
#include "bosses/classic/Boss5LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

class SubmarineBossTest : public BossFightTest {
protected:
    SubmarineBossTest() { StartLevel("Levels/OrchardOrbit/T6_Boss"); }

    static Ref<Boss5LevelLogic> Boss() { return GameObject::FindObjectOfType<Boss5LevelLogic>(); }
    static Ref<BlockObject> Submarine() { return Bosses::FindBlock(Boss5LevelLogic::Submarine); }
    // Straight-line distance between the two block positions, so the submarine's hull does not
    // enter into it. Both blocks must be in the world.
    static float FromCentre()
    {
        const Ref<BlockObject> centre = Bosses::FindBlock(Boss5LevelLogic::WaterCenterBlockName);
        return Length(Submarine()->Position() - centre->Position());
    }
};

TEST_F(SubmarineBossTest, ItRisesAndSinksBetweenItsTwoDepthsAsItCirclesTheWater)
{
    bool rose = false;
    bool sank = false;
    // Each pass is half a second, so forty passes watch twenty seconds of movement.
    for (int second = 0; second < 40; ++second) {
        m_driver.Wait(0.5);
        const float distance = FromCentre();
        EXPECT_GT(distance, 25.0f);
        EXPECT_LT(distance, 41.0f);
        // Between the two thresholds the submarine may be heading either way, so its direction is
        // checked only beyond one of them.
        if (distance < Boss5LevelLogic::GoUpDistance) {
            EXPECT_TRUE(Boss()->IsGoingUp());
            rose = true;
        }
        if (distance > Boss5LevelLogic::GoDownDistance) {
            EXPECT_FALSE(Boss()->IsGoingUp());
            sank = true;
        }
    }
    // Without the two flags a submarine that hovered between the thresholds would pass, since no
    // direction check would ever have run.
    EXPECT_TRUE(rose);
    EXPECT_TRUE(sank);
}

// The hammer measures from the submarine's hull, and lights up the pig and the egg inside it.
TEST_F(SubmarineBossTest, TheHammerHighlightsPigAndEggWithinItsReachAndStrikesAtSixButNotBeyond)
{
    m_driver.Wait(1.0);
    ASSERT_TRUE(Submarine()->BlockCollider());
    const auto below = [](float distance) { return BelowBlock(Submarine(), distance); };
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    GameEvents::GamePlay::HammerAimingUpdated.Raise(below(4.5f));
    EXPECT_EQ(hammer->ActiveHighlights().size(), 2u);
    // A tenth of a unit more has to clear what the aim before lit up; highlights must not linger
    // from one aim to the next.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(below(4.6f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(below(6.1f));
    EXPECT_TRUE(m_healthSeen.empty());
    // The rim search can come back empty; the assert then ends the test before the optional is
    // dereferenced.
    const std::optional<Vec2> rim = OnTheRim(*hammer, Submarine(), 6.0f);
    ASSERT_TRUE(rim);
    GameEvents::GamePlay::HammerDetonated.Raise(*rim);
    // One of five hit points gone leaves 0.8. The one-entry list also proves that the strike at
    // 6.1 reported nothing.
    EXPECT_EQ(m_healthSeen, std::vector<float>{0.8f});
}

TEST_F(SubmarineBossTest, FiveHammerStrikesShowTheDamageLayersInTurnAndFreeTheEgg)
{
    m_driver.Wait(1.0);
    const Ref<Transform> layers = Submarine()->GetTransform()->Find("View/SpriteHolder");
    const Ref<GameObject> eye = layers->Find("BASE/PIGDIPPER_BOSS_EYE")->GetGameObject();
    // The names give the hit points left: strike 0 leaves four and shows DAMAGE_HP4, strike 4
    // leaves none and shows DESTROYED.
    const char* order[] = {"DAMAGE_HP4", "DAMAGE_HP3", "DAMAGE_HP2", "DAMAGE_HP1", "DESTROYED"};
    for (int strike = 0; strike < 5; ++strike) {
        // Off before the strike and on after it, so a layer that appears a strike too early fails
        // as well.
        EXPECT_FALSE(layers->Find(order[strike])->GetGameObject()->ActiveSelf()) << strike;
        GameEvents::GamePlay::HammerDetonated.Raise(Submarine()->Position());
        EXPECT_TRUE(layers->Find(order[strike])->GetGameObject()->ActiveSelf()) << strike;
        // The eye outlasts strike 0 only; from strike 1 on it must be off.
        EXPECT_EQ(eye->ActiveSelf(), strike < 1) << strike;
    }
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.8f, 0.6f, 0.4f, 0.2f, 0.0f}));
    EXPECT_TRUE(Boss()->Killed());
    // A sixth strike, raised before a frame has passed since the kill, must add no report.
    GameEvents::GamePlay::HammerDetonated.Raise(Submarine()->Position());
    EXPECT_EQ(m_healthSeen.size(), 5u);
    m_driver.Frames(2);
    EXPECT_TRUE(Bosses::IsInWorld(Boss5LevelLogic::FloatingEggBlockId));
    EXPECT_FALSE(Bosses::IsInWorld(Boss5LevelLogic::EggBlockName));
    EXPECT_FALSE(Bosses::IsInWorld(Boss5LevelLogic::ReguloBlockName));
}

// A bird may break the egg out of the hull before the boss falls; the kill then has no egg left to take away.
TEST_F(SubmarineBossTest, AnEggBrokenBeforeTheKillIsRemovedOnceAndTheFloatingEggStillComes)
{
    m_driver.Wait(1.0);
    const Ref<BlockObject> egg = Bosses::FindBlock(Boss5LevelLogic::EggBlockName);
    // Ten times the full strength, so that a single hit is enough; the assert below confirms it.
    egg->OnHit(egg->MaxStrength() * 10.0f);
    m_driver.Frames(3);
    ASSERT_FALSE(Bosses::IsInWorld(Boss5LevelLogic::EggBlockName));
    // Capturing begins after the egg has gone, so only warnings from the kill itself count.
    const Log::Capture log;
    for (int strike = 0; strike < Boss5LevelLogic::MaxHp; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(Submarine()->Position());
    }
    m_driver.Frames(2);
    EXPECT_TRUE(Boss()->Killed());
    EXPECT_TRUE(Bosses::IsInWorld(Boss5LevelLogic::FloatingEggBlockId));
    // Calling front() on an empty list is no risk here: gtest evaluates the message only when the
    // check fails.
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty()) << log.Messages(Log::Level::Warning).front();
}

TEST_F(SubmarineBossTest, TheEngineRunsWhileItRisesAndFallsSilentAtThePauseMenuAndWhenTheLevelIsLeft)
{
    constexpr std::string_view Loop = "SFX/Gameplay/PigDipperBossSubmarine/Loop";
    m_driver.WaitUntil("the submarine to rise", [&] { return SoundSystem::Get().IsActive(Loop); });
    EXPECT_TRUE(Boss()->IsGoingUp());
    m_driver.Run("click PauseButtonPopup/Pause\nwait 1");
    EXPECT_FALSE(SoundSystem::Get().IsActive(Loop));
    m_driver.Run("key Escape\nwait 0.5");

    // The sound has to be playing again before the level changes, or the last check would pass on
    // a loop that was silent anyway.
    m_driver.WaitUntil("the next rise", [&] { return SoundSystem::Get().IsActive(Loop); });
    m_driver.Run("level Levels/AcornMoons/LevelAcorn_01\nwait ready");
    EXPECT_FALSE(SoundSystem::Get().IsActive(Loop));
}

} // namespace
} // namespace tarnwick
