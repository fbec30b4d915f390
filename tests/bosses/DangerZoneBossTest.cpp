/*
 * Plays the stages of the final boss one at a time and checks what ends each wave, bubble or
 * machine and how the health bar and the goals follow. The fixture loads a stage, then listens for
 * health changes and stores them in order, so a test can compare the whole course of the bar. Most
 * damage is dealt directly through `OnHit`, the hammer handler or game events, without birds being
 * shot. The effects are given driver time before they are read, since removal, wormholes and goals
 * take effect as the game runs. Several tests start more than one stage with the same driver.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/waves/BossDangerZone1LevelLogic.h"
#include "bosses/waves/BossDangerZone2LevelLogic.h"
#include "bosses/waves/BossDangerZone3LevelLogic.h"
#include "bosses/waves/BossDangerZone4LevelLogic.h"
#include "bosses/waves/BossDangerZone5LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

class DangerZoneBossTest : public testing::Test {
protected:
    // Takes the last part of the level's path only. The stored health values are not cleared here,
    // so a test that starts several stages and compares the values has to clear them between
    // stages.
    void StartLevel(std::string_view level)
    {
        m_driver.Run(std::string("level Levels/DangerZone/") + std::string(level) + "\nwait ready\n");
        // The subscription is tied to this object, and a new one is made with every start.
        m_listener = GameObject::Create("Listener");
        GameEvents::ScoreEvents::OnBossHealthChanged.Add(
            m_listener, [this](float health) { m_healthSeen.push_back(health); });
    }

    /// Runs until every drone of the running wave has come out of its portal.
    void WaitForWave(const BossDangerZone1LevelLogic& boss, int wave)
    {
        // Waves count from 0 here and from 1 in the failure message.
        const auto size = BossDangerZone1LevelLogic::Waves()[static_cast<std::size_t>(wave)].m_drones.size();
        // Gives the wave at most 600 frames of 1/60 s, which is 10 game seconds, to come out.
        for (int frame = 0; frame < 600 && boss.ActiveDrones().size() < size; ++frame) {
            m_driver.Wait(1.0 / 60.0);
        }
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_EQ(boss.ActiveDrones().size(), size) << "wave " << wave + 1;
    }

    Driver m_driver;
    Ref<GameObject> m_listener;
    std::vector<float> m_healthSeen;
};

TEST_F(DangerZoneBossTest, FiveClearedWavesTakeTheBarDownInFifthsAndBreakTheStagesGoal)
{
    StartLevel("level_FinalBossPart1");
    const Ref<BossDangerZone1LevelLogic> boss = GameObject::FindObjectOfType<BossDangerZone1LevelLogic>();
    ASSERT_TRUE(boss);
    for (int wave = 0; wave < 5; ++wave) {
        WaitForWave(*boss, wave);
        // While wave `wave` still flies, just the waves before it have reported: no value during
        // the first, four during the fifth.
        EXPECT_EQ(m_healthSeen.size(), static_cast<std::size_t>(wave)) << "a wave counts only once it is all gone";
        // Copied first, because a hit may take a drone out of `ActiveDrones` while the loop would
        // still be walking it.
        std::vector<Ref<BlockObject>> drones;
        for (const auto& [id, drone] : boss->ActiveDrones()) {
            drones.push_back(drone);
        }
        for (const Ref<BlockObject>& drone : drones) {
            // A hit as large as the full strength is meant to break a drone in one blow, whatever
            // strength it has left.
            drone->OnHit(drone->MaxStrength());
        }
        m_driver.Wait(0.2);
    }
    // Each cleared wave takes off one fifth: 1 - 1/5 = 0.8 after the first, down to 0 after the
    // fifth.
    const std::vector<float> fifths{0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    ASSERT_EQ(m_healthSeen.size(), fifths.size());
    for (std::size_t i = 0; i < fifths.size(); ++i) {
        EXPECT_NEAR(m_healthSeen[i], fifths[i], 1e-6f) << "after wave " << i + 1;
    }
    m_driver.Wait(0.5);
    EXPECT_FALSE(Bosses::IsInWorld(boss->GetComponent<BlockObject>()));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(DangerZoneBossTest, ADroneKnockedOffTheScreenIsDestroyedAndCountedForItsWave)
{
    StartLevel("level_FinalBossPart1");
    const Ref<BossDangerZone1LevelLogic> boss = GameObject::FindObjectOfType<BossDangerZone1LevelLogic>();
    WaitForWave(*boss, 0);
    const Ref<BlockObject> drone = boss->ActiveDrones().begin()->second;
    // Far outside the view, so the drone goes without having taken a hit.
    drone->GetComponent<Rigidbody2D>()->SetPosition(Vec2(400.0f, 320.0f));
    m_driver.Wait(0.2);
    EXPECT_FALSE(Bosses::IsInWorld(drone));
    // The first wave has two drones, so one is left to be broken by hand.
    EXPECT_EQ(boss->ActiveDrones().size(), 1u);
    const Ref<BlockObject> last = boss->ActiveDrones().begin()->second;
    last->OnHit(last->MaxStrength());
    m_driver.Wait(0.2);
    // A single value of 0.8 shows that the lost drone counted: had it not, the wave would still be
    // open and the list empty.
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.8f}));
}

// An unused bird that goes into a wormhole is put away half a second later, by the stage that sent it: restarting
// the stage in between leaves the new stage's birds alone.
TEST_F(DangerZoneBossTest, RestartingWhileAnUnusedBirdIsInItsWormholeTouchesNothingOfTheNewStage)
{
    // The three stages are separate classes, each with its own wormhole method, so the one now in
    // the scene is searched for. With none of them there, nothing is sent.
    const auto send = [](const Ref<Bird>& bird) {
        if (const auto stage = GameObject::FindObjectOfType<BossDangerZone2LevelLogic>()) {
            stage->DisplayWormholeToBird(bird);
        } else if (const auto stage = GameObject::FindObjectOfType<BossDangerZone3LevelLogic>()) {
            stage->DisplayWormholeToBird(bird);
        } else if (const auto stage = GameObject::FindObjectOfType<BossDangerZone4LevelLogic>()) {
            stage->DisplayWormholeToBird(bird);
        }
    };
    for (const std::string_view level : {"level_FinalBossPart2", "level_FinalBossPart3", "level_FinalBossPart4"}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        const Ref<Bird> bird = LevelPlay::Model()->Vudid().back();
        ASSERT_TRUE(bird);
        send(bird);
        // Short of the half second, so the putting away is still pending when the stage restarts;
        // the next check makes sure of that.
        m_driver.Wait(0.2);
        ASSERT_TRUE(bird->GetGameObject()->ActiveSelf()) << "put away too early";
        GameController::Instance()->RestartGame(false);
        // One second more carries the game past the moment when the old stage would have put its
        // bird away.
        m_driver.Run("wait ready\nwait 1");
        EXPECT_EQ(m_driver.Report()["level"].AsString(), level);
        for (const Ref<Bird>& waiting : LevelPlay::Model()->Vudid()) {
            EXPECT_TRUE(waiting && waiting->GetGameObject()->ActiveSelf());
        }
        EXPECT_EQ(m_driver.Errors(), 0);
    }
}

TEST_F(DangerZoneBossTest, TheBrokenMachineSendsEveryPigThroughAWormholeOnceAndTheStageIsWon)
{
    StartLevel("level_FinalBossPart2");
    const Ref<BossDangerZone2LevelLogic> boss = GameObject::FindObjectOfType<BossDangerZone2LevelLogic>();
    ASSERT_TRUE(boss);
    const Ref<BlockObject> machine = Bosses::FindBlock(BossDangerZone2LevelLogic::WormholeMachineName);
    // The machine is one of the eight goals counted next, so the stage cannot be won without it.
    ASSERT_TRUE(machine && machine->IsLevelGoal());
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 8);
    machine->OnHit(machine->MaxStrength());
    m_driver.Wait(0.1);
    // The break has already sent this event once. Raised again by hand, it must not take a second
    // quarter off the bar, which would show as another value after 0.75.
    boss->WormholeMachineDestroy("WormholeMachineDestroy");
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f})) << "a second destroy event does nothing";
    EXPECT_TRUE(Bosses::IsInWorld(BossDangerZone2LevelLogic::GorlothName)) << "the pigs wait for the wormhole";
    // Time for the wormhole to take the pigs; their leaving has to bring the goals from 8 to 0
    // without a hit on any of them.
    m_driver.Wait(3.0);
    EXPECT_FALSE(Bosses::IsInWorld(BossDangerZone2LevelLogic::GorlothName));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(DangerZoneBossTest, ThePigletsEndBringsTheBubbleWhosePopLetsOutTheBossesThreeQuartersBroken)
{
    StartLevel("level_FinalBossPart3");
    const Ref<BlockObject> bubble = Bosses::FindBlock(BossDangerZone3LevelLogic::BigSpaceBubble);
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->BlockCollider()->Enabled()) << "no bird can pop it before it comes out";
    const Ref<BlockObject> piglet = Bosses::FindBlock(BossDangerZone3LevelLogic::Pig1Name);
    piglet->OnHit(piglet->MaxStrength());
    // At 2.0 s the wormhole is still opening, as it needs 1.5 + 1.5 = 3.0 s. The further 2.5 s
    // below bring the time to 4.5 s, when the bubble is out at full size.
    m_driver.Wait(2.0);
    EXPECT_FALSE(bubble->BlockCollider()->Enabled()) << "the wormhole takes 1.5 s to begin and 1.5 s to open";
    m_driver.Wait(2.5);
    EXPECT_TRUE(bubble->BlockCollider()->Enabled());
    EXPECT_NEAR(bubble->GetTransform()->LocalScale().x, 1.0f, 1e-4f);

    bubble->OnHit(bubble->MaxStrength());
    m_driver.Wait(0.1);
    const Ref<BlockObject> boss = Bosses::FindBlock(BossDangerZone3LevelLogic::GorlothName);
    const Ref<BlockObject> machine = Bosses::FindBlock(BossDangerZone3LevelLogic::WormholeMachineName);
    ASSERT_TRUE(boss && machine && Bosses::FindBlock(BossDangerZone3LevelLogic::BrumwaldSnouvenName));
    // Three quarters of the strength are gone as it comes out, so a quarter is left.
    EXPECT_NEAR(boss->Strength(), boss->MaxStrength() * 0.25f, 1e-3f);
    EXPECT_EQ(boss->DestroyedScore(), 5000);
    // Popping the bubble is no progress on the bar; the first value comes with the machine's
    // break.
    EXPECT_TRUE(m_healthSeen.empty());

    // What came out of the bubble is what is left to beat: the stage waits for all three.
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 3);
    m_driver.Wait(5.0);
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 3) << "left alone, they do not break";
    EXPECT_TRUE(m_driver.Report().At("endReason").IsNull()) << "the stage is not won past the boss";
    // The machine takes the bar to 0.5 and the goals from 3 to 2, which must not end the stage
    // while both pigs stand.
    machine->OnHit(machine->MaxStrength());
    m_driver.Wait(0.1);
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.5f}));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 2);
    EXPECT_TRUE(m_driver.Report().At("endReason").IsNull()) << "the boss pigs are still there";
    for (const std::string_view name :
        {BossDangerZone3LevelLogic::GorlothName, BossDangerZone3LevelLogic::BrumwaldSnouvenName}) {
        const Ref<BlockObject> pig = Bosses::FindBlock(name);
        pig->OnHit(pig->MaxStrength());
    }
    // Returns once the level has ended, so the reason can be read from the report.
    m_driver.Run("wait finished");
    EXPECT_EQ(m_driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
}

// The bubble turns as it waits, and whenever it pops, what it lets out lies beyond the planet's pull: none of the three
// falls on the moon and breaks by itself.
TEST_F(DangerZoneBossTest, WhatTheBubbleLetsOutStaysWhereItCameOutWheneverItPops)
{
    // The first wait is just after the bubble is out, and the others are spread over its turning,
    // so that it lets its load out at different angles.
    for (const double wait : {4.5, 30.0, 55.0, 80.0}) {
        SCOPED_TRACE(fmt::format("popped {} s after the piglet", wait));
        StartLevel("level_FinalBossPart3");
        const Ref<BlockObject> piglet = Bosses::FindBlock(BossDangerZone3LevelLogic::Pig1Name);
        piglet->OnHit(piglet->MaxStrength());
        m_driver.Wait(wait);
        const Ref<BlockObject> bubble = Bosses::FindBlock(BossDangerZone3LevelLogic::BigSpaceBubble);
        ASSERT_TRUE(bubble);
        bubble->OnHit(bubble->MaxStrength());
        m_driver.Wait(0.1);
        // All three must be there at the start, or the count after ten seconds would prove nothing
        // about their staying.
        ASSERT_EQ(LevelPlay::Model()->GoalsLeft(), 3);
        m_driver.Wait(10.0);
        EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 3);
    }
}

TEST_F(DangerZoneBossTest, TheEaglesGroundHitPopsTheBubbleAtOnce)
{
    StartLevel("level_FinalBossPart3");
    const Ref<BlockObject> bubble = Bosses::FindBlock(BossDangerZone3LevelLogic::BigSpaceBubble);
    const Ref<BlockObject> piglet = Bosses::FindBlock(BossDangerZone3LevelLogic::Pig1Name);
    ASSERT_TRUE(bubble && piglet);
    piglet->OnHit(piglet->MaxStrength());
    m_driver.Wait(4.5);
    // Shows that the bubble is out and can be struck, so its end below comes from the ground hit.
    ASSERT_TRUE(bubble->BlockCollider()->Enabled());
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    m_driver.Wait(0.1);
    EXPECT_FALSE(Bosses::IsInWorld(bubble));
    EXPECT_TRUE(Bosses::IsInWorld(BossDangerZone3LevelLogic::GorlothName)) << "the bosses come out of it";
}

TEST_F(DangerZoneBossTest, EggsSwallowedByTheNoseGrowTheDockedWormholeOnlyUpToThree)
{
    StartLevel("level_FinalBossPart5");
    const Ref<BossDangerZone5LevelLogic> boss = GameObject::FindObjectOfType<BossDangerZone5LevelLogic>();
    ASSERT_TRUE(boss);
    const Ref<BlockObject> machine = Bosses::FindBlock(BossDangerZone5LevelLogic::ObjectName);
    // Turning is measured as a difference over one second, so the angle at which the machine
    // starts does not matter.
    const float turned = machine->GetComponent<Rigidbody2D>()->Rotation();
    m_driver.Wait(1.0);
    EXPECT_NEAR(machine->GetComponent<Rigidbody2D>()->Rotation() - turned, 24.0f, 1.0f) << "24 degrees a second";
    const Ref<BlockObject> nose = Bosses::FindBlock(BossDangerZone5LevelLogic::NoseHealthObjectName);
    // One egg more than the wormhole can grow by: the fourth is swallowed like the others, and the
    // radius read after it must still be that of three.
    for (int egg = 1; egg <= 4; ++egg) {
        const Ref<GameObject> object
            = BlockFactory::Instance()->CreateDynamicObject("BLOCK_WATER_EGG_FLOATING_DZ5", nose->Position());
        object->GetTransform()->SetPosition(Vec3(nose->Position(), 0.0f));
        object->SetActive(true);
        // The level has to know the egg as one of its blocks, as it was made here by the factory
        // and not loaded with the stage.
        LevelPlay::Model()->LevelManager().AddBlock(object->GetComponent<BlockObject>());
        m_driver.Wait(0.1);
        EXPECT_FALSE(object->ActiveInHierarchy()) << "egg " << egg << " is swallowed";
    }
    ASSERT_TRUE(boss->DockedPlanet());
    EXPECT_FLOAT_EQ(boss->DockedPlanet()->GetComponent<CircleCollider2D>()->Radius(), 8.5f);
    EXPECT_EQ(boss->Hp(), 10) << "eggs feed the machine, they do not hurt it";
}

TEST_F(DangerZoneBossTest, TenHitsBreakTheMachineTheShakingBeginsAtThirtyPercentAndEggsBurstOut)
{
    StartLevel("level_FinalBossPart5");
    const Ref<BossDangerZone5LevelLogic> boss = GameObject::FindObjectOfType<BossDangerZone5LevelLogic>();
    for (int hit = 1; hit <= 10; ++hit) {
        boss->Boss5GotHit(Vec2(0.0f));
        // After the seventh hit 3 of 10 hit points are left, which is the 30 percent at which the
        // shaking begins; after the sixth, 40 percent, it is still off.
        EXPECT_EQ(boss->Shaking(), hit >= 7) << "after hit " << hit;
    }
    ASSERT_EQ(m_healthSeen.size(), 10u);
    // Index 3 is the fourth hit, with 6 of 10 points left.
    EXPECT_NEAR(m_healthSeen[3], 0.6f, 1e-6f);
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    EXPECT_TRUE(boss->Killed());
    // A hit on the dead machine must report no health value, so the list stays at ten.
    boss->Boss5GotHit(Vec2(0.0f));
    EXPECT_EQ(m_healthSeen.size(), 10u) << "nothing more after the kill";
    m_driver.Wait(0.2);
    EXPECT_FALSE(Bosses::IsInWorld(BossDangerZone5LevelLogic::ObjectName));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(DangerZoneBossTest, TheHammerPopsTheBubblesAndCostsTheCrystalMachineOneHitPoint)
{
    struct Case {
        std::string_view level;
        std::string_view target;
        /// Game seconds until the target can be struck.
        double ready;
    };
    // The waits differ because the targets appear at different times. The third stage's 4.5 s run
    // from its piglet's end, which is brought about below, and the other two from the start of the
    // stage.
    for (const Case& c : {Case{"level_FinalBossPart3", BossDangerZone3LevelLogic::BigSpaceBubble, 4.5},
             Case{"level_FinalBossPart4", BossDangerZone4LevelLogic::WormholeBubbleName, 6.0},
             Case{"level_FinalBossPart5", BossDangerZone5LevelLogic::NoseHealthObjectName, 0.5}}) {
        StartLevel(c.level);
        if (c.level == "level_FinalBossPart3") {
            const Ref<BlockObject> piglet = Bosses::FindBlock(BossDangerZone3LevelLogic::Pig1Name);
            piglet->OnHit(piglet->MaxStrength());
        }
        m_driver.Wait(c.ready);
        const Ref<BlockObject> target = Bosses::FindBlock(c.target);
        ASSERT_TRUE(target) << c.level;
        Ref<BossHammerHandler> hammer;
        for (const Ref<BossHammerHandler>& each : GameObject::FindObjectsOfType<BossHammerHandler>()) {
            hammer = each;
        }
        ASSERT_TRUE(hammer && hammer->IsInitialized()) << c.level;
        // Null in the stages with a bubble, which picks the measure below: the machine has its own
        // distance method, while a bubble is measured to the nearest point of its collider.
        const Ref<BossDangerZone5LevelLogic> machine = GameObject::FindObjectOfType<BossDangerZone5LevelLogic>();
        const auto distance = [&](Vec2 point) {
            return machine ? machine->GetBossDistanceFromPoint(point)
                           : Length(point - target->BlockCollider()->ClosestPoint(point));
        };
        // Points straight above the target at that distance from the boss.
        const auto away = [&](float wanted) {
            // Climbs from the target's centre in steps of 0.01 and stops at the first point that
            // is far enough. It may overshoot a bubble's distance by up to one step, so 5.9 ends
            // at no more than about 5.91, still within the reach of 6.
            Vec2 point = target->Position();
            while (distance(point) < wanted) {
                point.y += 0.01f;
            }
            return point;
        };
        hammer->OnHammerAimingUpdated(away(1.0f));
        // Aiming this close lights up the crystal machine alone; the bubbles can be struck but
        // show no highlight.
        EXPECT_EQ(hammer->ActiveHighlights().empty(), c.level != "level_FinalBossPart5") << c.level;
        // The miss comes before the hit, because a bubble is gone once struck and the two blows
        // need the same target.
        hammer->OnHammerDetonated(away(6.1f));
        m_driver.Wait(0.1);
        EXPECT_TRUE(Bosses::IsInWorld(target)) << c.level << ": 6.1 away is out of reach";
        if (machine) {
            EXPECT_EQ(machine->Hp(), 10);
        }
        // Pops a bubble outright but takes just one of the machine's ten hit points.
        hammer->OnHammerDetonated(away(5.9f));
        m_driver.Wait(0.1);
        if (c.level == "level_FinalBossPart5") {
            EXPECT_EQ(GameObject::FindObjectOfType<BossDangerZone5LevelLogic>()->Hp(), 9);
        } else {
            EXPECT_FALSE(Bosses::IsInWorld(target)) << c.level << ": the bubble pops";
        }
        // Leaves no health values of this stage behind for the next one in the loop.
        m_healthSeen.clear();
    }
}

} // namespace
} // namespace tarnwick
