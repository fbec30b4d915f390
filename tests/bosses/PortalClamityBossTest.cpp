/*
 * Loads stages of the portal boss run through a scripted driver and checks hits, portals,
 * restarts, waves and stage ends against the live scene. Each test first starts a phase, which
 * also hooks a listener to the boss health and missile events, then acts on the boss logic
 * directly or through driver scripts, and reads the result from the driver's report, the level
 * model or the run state. That run state sits behind static functions of the mechanic, so it
 * outlives a single stage and a test must read any baseline, such as the visited count, before the
 * step it measures. Waits are chosen to fall just before and just after a deadline.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossPortalClamityMechanic.h"
#include "bosses/classic/BossPortalClamityMissilePig.h"
#include "bosses/classic/BossPortalClamityPhaseFinalWormhole.h"
#include "bosses/classic/BossPortalClamityPortal.h"
#include "bosses/waves/BossPortalClamityPhase1LevelLogic.h"
#include "bosses/waves/BossPortalClamityPhaseFinalLevelLogic.h"
#include "bosses/waves/BossPortalClamityPhaseMiddleLevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/GameEvents.h"
#include "hud/results/PostGameFailedPopup.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "ui/popups/PopupHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using Mechanic = BossPortalClamityMechanic;

class PortalClamityBossTest : public testing::Test {
protected:
    // The phase number goes behind a literal 0 in the level name, so it has to be a single digit.
    // The subscriptions come after the load, so events raised while the stage gets ready are not
    // recorded. A second call in the same test adds to the same records instead of starting them
    // afresh.
    void StartPhase(int phase)
    {
        m_driver.Run(
            fmt::format("level Levels/PortalClamity/PortalClamity_level_multiphase_0{}\nwait ready\nwait 0.5", phase));
        m_listener = GameObject::Create("Listener");
        GameEvents::ScoreEvents::OnBossHealthChanged.Add(
            m_listener, [this](float health) { m_healthSeen.push_back(health); });
        GameEvents::GamePlay::OnMissileExplosion.Add(m_listener, [this] { ++m_missileEnds; });
    }

    /// Takes the dummy blocks from this one on out of the level.
    static void RemoveDummiesFrom(std::size_t first)
    {
        // Each dummy marks a place where a portal can open. Passing 2 leaves the first two places,
        // and passing 0 leaves none. This has to run before the portals are spawned, and a dummy
        // that cannot be found is skipped.
        LevelManager& level = LevelPlay::Model()->LevelManager();
        for (std::size_t i = first; i < std::size(Mechanic::BossDummyObjectNames); ++i) {
            if (const Ref<BlockObject> dummy = level.FindBlock(Mechanic::BossDummyObjectNames[i])) {
                // The block leaves the level's own list and its object is switched off as well, so
                // neither a lookup by name nor the scene still offers the place.
                level.RemoveBlock(dummy);
                dummy->GetGameObject()->SetActive(false);
            }
        }
    }

    static std::vector<std::string> PortalNames()
    {
        std::vector<std::string> names;
        // A portal that no longer exists is listed as "(gone)", so a comparison fails with a
        // readable list instead of stopping on a null reference.
        for (const Ref<BossPortalClamityPortal>& portal : Mechanic::AllSpawnedPortals()) {
            names.push_back(portal ? portal->GetGameObject()->Name() : "(gone)");
        }
        return names;
    }

    static void BreakGoals()
    {
        // Null, inactive and non-goal blocks are skipped. Ten times the full strength breaks a
        // goal in one hit, which brings the stage to its won state without relying on where a bird
        // lands.
        for (const Ref<BlockObject>& block : LevelPlay::Model()->LevelManager().Blocks()) {
            if (block && block->IsLevelGoal() && block->GetGameObject()->ActiveInHierarchy()) {
                block->OnHit(block->MaxStrength() * 10.0f);
            }
        }
    }

    Driver m_driver;
    Ref<GameObject> m_listener;
    // Boss health after each hit as a fraction of the full value, oldest first. It is not emptied
    // between phases, so a test that plays several has to clear it itself.
    std::vector<float> m_healthSeen;
    // Missile explosions heard since the listener was hooked up. Tests compare it with a value
    // taken beforehand, so earlier explosions do not matter.
    int m_missileEnds = 0;
};

TEST_F(PortalClamityBossTest, WithFewerDummiesThanOffersTheFirstOffersGetPortalsInPhaseOrder)
{
    StartPhase(2);
    RemoveDummiesFrom(2);
    Mechanic::SpawnEndOfLevelPortals();
    // After phases 1 and 2 the offers are 3, 5 and 6; two places take the first two.
    EXPECT_EQ(PortalNames(), (std::vector<std::string>{"EndOfLevelPortal_Level_3", "EndOfLevelPortal_Level_5"}));
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel());
    const auto& portals = Mechanic::AllSpawnedPortals();
    ASSERT_EQ(portals.size(), 2u);
    // The tint depends on the pair of phases a portal joins: from phase 2 the way to 3 is red and
    // the way to 5 is cyan.
    EXPECT_EQ(portals[0]->PortalSprite()->GetColor(), BossPortalClamityPortal::Tint(PortalClamityPortalColor::Red));
    EXPECT_EQ(portals[1]->PortalSprite()->GetColor(), BossPortalClamityPortal::Tint(PortalClamityPortalColor::Cyan));
}

TEST_F(PortalClamityBossTest, WithoutAnyDummyOnePhaseOnOfferIsChosenAtOnce)
{
    StartPhase(2);
    RemoveDummiesFrom(0);
    Mechanic::SpawnEndOfLevelPortals();
    EXPECT_TRUE(Mechanic::AllSpawnedPortals().empty());
    ASSERT_TRUE(Mechanic::CanPlayerContinueToNextLevel()) << "the stage must be able to end";
    const int next = Mechanic::GetNextLevelIndex();
    // A level index is the phase number plus 29, so these are phases 3, 5 and 6, the same offers
    // that portals would have shown. The pick is random, hence any of the three passes.
    EXPECT_TRUE(next == 32 || next == 34 || next == 35) << next;
}

// With no portal to undo it, the chance choice of a stage without places is undone when the stage is played again.
TEST_F(PortalClamityBossTest, RestartingAStageWhoseNextPhaseWasChosenWithoutPortalsPlaysItAgainInFull)
{
    StartPhase(2);
    RemoveDummiesFrom(0);
    Mechanic::SpawnEndOfLevelPortals();
    ASSERT_TRUE(Mechanic::CanPlayerContinueToNextLevel());
    // Shows that the choice really moved the run on from phase 2. Without this, the later check
    // for 31 would also pass if nothing had been chosen and nothing undone.
    ASSERT_NE(Mechanic::GetNextLevelIndex(), 31);
    const int visited = Mechanic::GetTotalVisitedLevels();
    GameController::Instance()->RestartGame(false);
    m_driver.Run("wait ready\nwait 3\n");
    EXPECT_EQ(m_driver.Report()["level"].AsString(), "PortalClamity_level_multiphase_02");
    // A null end reason means the replayed stage is running, and has not ended at once on the
    // choice made before the restart.
    EXPECT_EQ(m_driver.Report()["endReason"].Dump(), "null");
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel());
    EXPECT_FALSE(Mechanic::AreEndOfLevelPortalsSpawned());
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), 31) << "phase 2 is level number 31";
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), visited);
    EXPECT_EQ(m_driver.Errors(), 0);
}

TEST_F(PortalClamityBossTest, WithEveryBirdFiredARandomPortalIsChosenHalfASecondAfterTheLastBeganToOpen)
{
    StartPhase(2);
    const int birds = m_driver.Report()["birdsLeft"].AsInt();
    // These shots serve to use up every bird, so that none is left to pick a portal. The goals are
    // broken by hand afterwards, whatever the birds did.
    for (int bird = 0; bird < birds; ++bird) {
        m_driver.Run("sling 180 1\nwait 1.5\n");
    }
    BreakGoals();
    m_driver.WaitUntil("portals", [] { return Mechanic::AreEndOfLevelPortalsSpawned(); });
    // One portal for each of the offers 3, 5 and 6, as the stage still has all its places here.
    ASSERT_EQ(Mechanic::AllSpawnedPortals().size(), 3u);
    // The third portal begins to open 1.5 s after the spawn; the choice follows half a second later.
    m_driver.Wait(1.9);
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel());
    // The deadline is 1.5 + 0.5 = 2.0 s after the spawn. The check at 1.9 s must still find no
    // choice and the one at 2.1 s must find it.
    m_driver.Wait(0.2);
    EXPECT_TRUE(Mechanic::CanPlayerContinueToNextLevel());
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted\n");
}

TEST_F(PortalClamityBossTest, ALastBirdThatMissesEveryPortalLeavesTheChoiceToChanceSixSecondsAfterItsLaunch)
{
    StartPhase(2);
    const int birds = m_driver.Report()["birdsLeft"].AsInt();
    // Stops one short of the full count, so a single bird remains for the time when the portals
    // are open.
    for (int bird = 0; bird + 1 < birds; ++bird) {
        m_driver.Run("sling 180 1\nwait 1.5\n");
    }
    BreakGoals();
    m_driver.WaitUntil("portals", [] { return Mechanic::AreEndOfLevelPortalsSpawned(); });
    // Three seconds cover the opening of all the portals, the third of which starts at 1.5 s. With
    // a bird still unused no choice is made in that time, and the six seconds count from this
    // launch.
    m_driver.Run("wait 3\nsling 180 1\n");
    m_driver.Wait(5.8);
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel()) << "the bird could still have chosen";
    // Brings the time since the launch from 5.8 s to 6.2 s, so the two checks lie on either side
    // of the six second limit.
    m_driver.Wait(0.4);
    EXPECT_TRUE(Mechanic::CanPlayerContinueToNextLevel());
}

TEST_F(PortalClamityBossTest, LeavingTheStageWhileThePortalsOpenDropsThePendingRandomChoice)
{
    StartPhase(2);
    const int birds = m_driver.Report()["birdsLeft"].AsInt();
    for (int bird = 0; bird < birds; ++bird) {
        m_driver.Run("sling 180 1\nwait 1.5\n");
    }
    BreakGoals();
    m_driver.WaitUntil("portals", [] { return Mechanic::AreEndOfLevelPortalsSpawned(); });
    const int visited = Mechanic::GetTotalVisitedLevels();
    // The restart comes as soon as the portals have spawned, well inside the two seconds before
    // the random choice falls due. The three seconds waited next run past that moment, so a choice
    // that had survived the restart would show up in the checks.
    GameController::Instance()->RestartGame(false);
    m_driver.Run("wait ready\nwait 3\n");
    EXPECT_EQ(m_driver.Report()["level"].AsString(), "PortalClamity_level_multiphase_02");
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), visited);
    EXPECT_FALSE(Mechanic::AreEndOfLevelPortalsSpawned());
    EXPECT_FALSE(Mechanic::CanPlayerContinueToNextLevel()) << "the choice belonged to the stage that was left";
    EXPECT_EQ(m_driver.Errors(), 0);
}

TEST_F(PortalClamityBossTest, AMissingSpawnerStartsNoWavesAndItsPigsAreNotCounted)
{
    StartPhase(5);
    const Ref<BossPortalClamityPhaseMiddleLevelLogic> logic
        = GameObject::FindObjectOfType<BossPortalClamityPhaseMiddleLevelLogic>();
    ASSERT_TRUE(logic);
    // The spawner has to be switched off before the reset, because the reset is what makes the
    // logic count its pigs again. With all spawners present the total is 16, and the six of the
    // middle one bring it down to 10.
    GameObject::Find(BossPortalClamityPhaseMiddleLevelLogic::SpawnerMidBlockId)->SetActive(false);
    logic->OnReset();
    m_driver.Wait(0.1);
    EXPECT_EQ(logic->TotalPigsNumber(), 10) << "the middle spawner's six pigs never come";
    EXPECT_EQ(logic->DestroyedPigsNumber(), 0);
    // Gives the remaining spawners time to send their waves, so an attempt to use the absent one
    // would appear among the driver's errors.
    m_driver.Wait(30.0);
    EXPECT_EQ(m_driver.Errors(), 0);
}

TEST_F(PortalClamityBossTest, AStageWithoutAChoiceHoldsItsEndAndTheChosenPortalLetsItEnd)
{
    StartPhase(3);
    BreakGoals();
    m_driver.WaitUntil("portals", [] { return Mechanic::AreEndOfLevelPortalsSpawned(); });
    // No bird has been fired, so chance does not step in and the won stage has to stay open until
    // a portal is picked.
    m_driver.Wait(5.0);
    EXPECT_TRUE(m_driver.Report()["endReason"].IsNull()) << "no portal was chosen yet";
    const auto& portals = Mechanic::AllSpawnedPortals();
    ASSERT_FALSE(portals.empty());
    // Picks the portal directly instead of aiming a bird at it. The run must then point at that
    // portal's own level, and the end that was held back may go through.
    portals.back()->PortalSelected();
    EXPECT_EQ(Mechanic::GetNextLevelIndex(), portals.back()->LevelIndex());
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted\n");
}

TEST_F(PortalClamityBossTest, FifteenHitsSinkTheSubmarineAndItsPigsLeaveThroughTheWormhole)
{
    StartPhase(1);
    const Ref<BossPortalClamityPhase1LevelLogic> boss
        = GameObject::FindObjectOfType<BossPortalClamityPhase1LevelLogic>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(Mechanic::GetTotalVisitedLevels(), 1);
    // The hits follow one another within a single frame, and each one counts. Every hit reports
    // one health value, so the list starts at 14/15 and ends at exactly 0.
    for (int hit = 0; hit < BossPortalClamityPhase1LevelLogic::MaxHp; ++hit) {
        boss->BossGotHit(Vec2(20.0f, 0.0f), false);
    }
    ASSERT_EQ(m_healthSeen.size(), 15u);
    EXPECT_NEAR(m_healthSeen.front(), 14.0f / 15.0f, 1e-6f);
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    EXPECT_TRUE(boss->Killed());
    // The submarine is already at zero, so this hit must neither lower the health nor raise
    // another health event; the list keeps its 15 entries.
    boss->BossGotHit(Vec2(20.0f, 0.0f), false);
    EXPECT_EQ(m_healthSeen.size(), 15u) << "a sunk submarine takes no more hits";
    // Leaves time for the pigs to be taken away. They are this stage's goals, so once they are
    // gone the portals open without any call to break goals.
    m_driver.Wait(3.5);
    EXPECT_FALSE(Bosses::IsInWorld(BossPortalClamityPhase1LevelLogic::SecondPigName));
    EXPECT_TRUE(Mechanic::AreEndOfLevelPortalsSpawned()) << "with no goal left the portals open";
}

TEST_F(PortalClamityBossTest, TheCannonsOwnIceCostsTheSubmarineNothingAndAnyOtherBlockOneHitPoint)
{
    StartPhase(1);
    const Ref<BossPortalClamityPhase1LevelLogic> boss
        = GameObject::FindObjectOfType<BossPortalClamityPhase1LevelLogic>();
    const Ref<BlockObject> submarine = Bosses::FindBlock(BossPortalClamityPhase1LevelLogic::Submarine);
    ASSERT_TRUE(boss && submarine);
    // Spawned right on the submarine so that the two touch at once. The short wait after each
    // spawn gives the physics time to report the contact.
    Bosses::Spawn(BossPortalClamityPhase1LevelLogic::IceCannonAmmoName, submarine->Position(), "Ice");
    m_driver.Wait(0.2);
    EXPECT_EQ(boss->Hp(), BossPortalClamityPhase1LevelLogic::MaxHp);
    const Ref<BlockObject> crate = Bosses::Spawn("WoodSquare2", submarine->Position(), "Crate");
    m_driver.Wait(0.2);
    // The count of 14 covers both contacts: the ice took nothing and the crate took one point,
    // after which the crate itself is gone.
    EXPECT_EQ(boss->Hp(), BossPortalClamityPhase1LevelLogic::MaxHp - 1);
    EXPECT_FALSE(Bosses::IsInWorld(crate)) << "what strikes the submarine breaks";
}

TEST_F(PortalClamityBossTest, TheUfoHidesAfterAHitAndTheEagleCannotReachItThenTenHitsEndTheRun)
{
    StartPhase(9);
    const Ref<BossPortalClamityPhaseFinalLevelLogic> boss
        = GameObject::FindObjectOfType<BossPortalClamityPhaseFinalLevelLogic>();
    ASSERT_TRUE(boss);
    m_driver.Wait(1.0);
    const Ref<BlockObject> ufo = Bosses::FindBlock(BossPortalClamityPhaseFinalLevelLogic::BossShipName);
    ASSERT_TRUE(ufo);
    // The first of ten hits, which leaves 9/10 of the health and sends the UFO into hiding.
    boss->BossGotHit(ufo->Position());
    EXPECT_NEAR(m_healthSeen.back(), 0.9f, 1e-6f);
    m_driver.Wait(0.5);
    EXPECT_FALSE(boss->IsUfoShown());
    ufo->OnEagleForce.Raise(Vec2(1.0f, 0.0f));
    EXPECT_EQ(boss->Hp(), 9) << "the eagle cannot push a hidden UFO";
    // Together with the earlier half second this makes five seconds after the hit, by which time
    // the UFO has to be back.
    m_driver.Wait(4.5);
    EXPECT_TRUE(boss->IsUfoShown());
    EXPECT_NE(boss->PreviousWormhole(), Ref<GameObject>()) << "it shows up at a wormhole";

    // Read after the first hit, so the difference of 5000 covers what the remaining nine hits
    // bring, the kill included.
    const int before = LevelPlay::Model()->CurrentScore();
    for (int hit = 1; hit < BossPortalClamityPhaseFinalLevelLogic::MaxHp; ++hit) {
        boss->BossGotHit(Vec2(0.0f));
    }
    EXPECT_TRUE(boss->Killed());
    EXPECT_EQ(LevelPlay::Model()->CurrentScore() - before, 5000);
    EXPECT_FALSE(Bosses::IsInWorld(BossPortalClamityPhaseFinalLevelLogic::SecondPigName));
    // The last phase has no phase to follow it, so the stage ends without a portal being chosen.
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted\n");
}

// A hit while the UFO vanishes keeps it where it was: the wormhole it was heading for stops racing and pulsing.
TEST_F(PortalClamityBossTest, AHitWhileTheUfoVanishesCalmsTheWormholeItWasHeadingFor)
{
    StartPhase(9);
    const Ref<BossPortalClamityPhaseFinalLevelLogic> boss
        = GameObject::FindObjectOfType<BossPortalClamityPhaseFinalLevelLogic>();
    ASSERT_TRUE(boss);
    Ref<BossPortalClamityPhaseFinalWormhole> target;
    // Steps one frame at a time, for 900 frames at most, because the moment to catch is short: a
    // wormhole at full speed shows that the UFO is about to leave for it.
    for (int frame = 0; frame < 60 * 15 && !target; ++frame) {
        m_driver.Frames(1);
        for (const Ref<GameObject>& wormhole : boss->WormholeObjects()) {
            const auto spin = wormhole ? wormhole->GetComponent<BossPortalClamityPhaseFinalWormhole>() : nullptr;
            // Wormholes may turn either way, so magnitudes are compared. The small tolerance
            // absorbs rounding while the speed is blended up to its peak.
            if (spin
                && std::abs(spin->CurrentSpinSpeed())
                    >= std::abs(spin->OriginalSpeed()) * BossPortalClamityPhaseFinalWormhole::SpeedMultiplier - 1e-3f) {
                target = spin;
            }
        }
    }
    ASSERT_TRUE(target) << "the UFO never set off";
    // Fully spun up: the UFO starts to vanish on the next frame.
    m_driver.Frames(2);
    boss->BossGotHit(Vec2(0.0f));
    m_driver.Wait(0.4);
    // Had the journey gone on, the target would now be recorded as the last wormhole used. The
    // next two checks make sure it is also back to its resting spin.
    EXPECT_NE(boss->PreviousWormhole(), target->GetGameObject()) << "the hit UFO does not arrive";
    EXPECT_FALSE(target->IsPulsing());
    EXPECT_FLOAT_EQ(target->CurrentSpinSpeed(), target->OriginalSpeed());
}

TEST_F(PortalClamityBossTest, TheHudShowsAMarkForEachVisitedPhaseAndOneForThePhaseToCome)
{
    struct Case {
        std::vector<int> before;
        int phase;
        int marks;
    };
    // The marks stand for the phases visited, the current one included, plus one to come. In the
    // second case 1, 3, 5, 2, 6 and 7 make six, plus one is 7. In the third all nine are visited
    // and nothing follows phase 9, so it stays at 9. The first case expects 5 although the run has
    // barely begun.
    for (const Case& c : {Case{{}, 2, 5}, Case{{3, 5, 2, 6}, 7, 7}, Case{{2, 6, 5, 3, 4, 8, 7}, 9, 9}}) {
        Mechanic::CompleteReset();
        // Choosing and continuing moves the run through the earlier phases without loading them,
        // so the stage started below finds the history it would have in real play.
        for (const int phase : c.before) {
            Mechanic::NextBossLevelSelected(Mechanic::LevelIndexOf(phase));
            Mechanic::ContinuedToNextLevel();
        }
        if (!c.before.empty()) {
            Mechanic::NextBossLevelSelected(Mechanic::LevelIndexOf(c.phase));
            Mechanic::ContinuedToNextLevel();
        }
        StartPhase(c.phase);
        int shown = 0;
        for (int mark = 1; mark <= 9; ++mark) {
            const Ref<GameObject> object = GameObject::Find(fmt::format("Portals/Mark{}", mark));
            shown += object && object->ActiveInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.marks) << "phase " << c.phase;
    }
}

TEST_F(PortalClamityBossTest, TheHammerAndTheEagleEachCostTheSubmarineAndTheUfoOneHitPoint)
{
    struct Case {
        int phase;
        std::string_view boss;
        int maxHp;
    };
    for (const Case& c :
        {Case{1, BossPortalClamityPhase1LevelLogic::Submarine, BossPortalClamityPhase1LevelLogic::MaxHp},
            Case{9, BossPortalClamityPhaseFinalLevelLogic::BossShipName,
                BossPortalClamityPhaseFinalLevelLogic::MaxHp}}) {
        StartPhase(c.phase);
        m_driver.Wait(1.0);
        const Ref<BlockObject> boss = Bosses::FindBlock(c.boss);
        ASSERT_TRUE(boss) << c.phase;
        const Ref<BossHammerHandler> hammer = GameObject::FindObjectOfType<BossHammerHandler>();
        ASSERT_TRUE(hammer && hammer->IsInitialized()) << c.phase;
        // The logic is looked up anew at each call, and by phase, since the two bosses have
        // separate types that each keep their own hit points.
        const auto hp = [&c] {
            return c.phase == 1 ? GameObject::FindObjectOfType<BossPortalClamityPhase1LevelLogic>()->Hp()
                                : GameObject::FindObjectOfType<BossPortalClamityPhaseFinalLevelLogic>()->Hp();
        };
        // Straight above the boss, just outside and just inside the hammer's reach of its collider.
        const auto away = [&boss](float wanted) {
            // Starts at the boss's present position, as it may have moved since the last call, and
            // climbs in steps of 0.01. The overshoot is at most about one step, far less than the
            // 0.1 that separates each test point from the reach of 6.
            Vec2 point = boss->Position();
            while (Bosses::DistanceToBlocks(std::vector<Ref<BlockObject>>{boss}, point) < wanted) {
                point.y += 0.01f;
            }
            return point;
        };
        hammer->OnHammerAimingUpdated(away(1.0f));
        EXPECT_FALSE(hammer->ActiveHighlights().empty()) << c.phase << ": the boss glitters";
        hammer->OnHammerDetonated(away(6.1f));
        EXPECT_EQ(hp(), c.maxHp) << c.phase;
        hammer->OnHammerDetonated(away(5.9f));
        EXPECT_EQ(hp(), c.maxHp - 1) << c.phase;
        if (c.phase == 9) {
            // The hammer's hit makes the UFO hide, and a hidden UFO ignores the eagle. Without
            // this wait the push below would cost nothing. The submarine does not hide and needs
            // no pause.
            m_driver.Wait(5.0);
        }
        boss->OnEagleForce.Raise(Vec2(1.0f, 0.0f));
        EXPECT_EQ(hp(), c.maxHp - 2) << c.phase << ": the eagle's push";
        m_healthSeen.clear();
    }
}

TEST_F(PortalClamityBossTest, APigCarryingOffAClamIgnoresTheNextClamAndIsCountedOnce)
{
    StartPhase(5);
    const Ref<BlockObject> first = Bosses::FindBlock(BossPortalClamityPhaseMiddleLevelLogic::ClamIDs[0]);
    const Ref<BlockObject> second = Bosses::FindBlock(BossPortalClamityPhaseMiddleLevelLogic::ClamIDs[1]);
    ASSERT_TRUE(first && second);
    const int endsBefore = m_missileEnds;
    // The pig appears on top of the clam, so the capture begins almost at once and is under way
    // after a tenth of a second.
    const Ref<BlockObject> pig = BossPortalClamityPhaseMiddleLevelLogic::SpawnMissilePig(first->Position());
    ASSERT_TRUE(pig);
    m_driver.Wait(0.1);
    const Ref<BossPortalClamityMissilePig> missile = pig->GetComponent<BossPortalClamityMissilePig>();
    ASSERT_TRUE(missile->IsCapturingClam());
    // A second clam drifting into the pig mid-capture changes nothing.
    second->GetTransform()->SetPosition(Vec3(pig->Position(), 0.0f));
    m_driver.Wait(1.2);
    // Exactly one end for one captured clam. The first clam is gone and no longer a goal, while
    // the second stays in play even though it touched the pig.
    EXPECT_EQ(m_missileEnds - endsBefore, 1);
    EXPECT_FALSE(first->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(first->IsLevelGoal());
    EXPECT_TRUE(second->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(second->IsLevelGoal());
    // The pig has already ended through the capture, so asking for its destruction again must not
    // raise a second explosion, which would count it twice.
    missile->DestroyPig();
    EXPECT_EQ(m_missileEnds - endsBefore, 1) << "a pig that is gone ends only once";
}

TEST_F(PortalClamityBossTest, APigWhoseClamGoesWhileItsWormholeGrowsIsCountedAllTheSame)
{
    StartPhase(5);
    const Ref<BlockObject> clam = Bosses::FindBlock(BossPortalClamityPhaseMiddleLevelLogic::ClamIDs[0]);
    ASSERT_TRUE(clam);
    const int endsBefore = m_missileEnds;
    const Ref<BlockObject> pig = BossPortalClamityPhaseMiddleLevelLogic::SpawnMissilePig(clam->Position());
    ASSERT_TRUE(pig);
    m_driver.Wait(0.1);
    const Ref<BossPortalClamityMissilePig> missile = pig->GetComponent<BossPortalClamityMissilePig>();
    ASSERT_TRUE(missile->IsCapturingClam());
    // Takes the clam away in the middle of the capture. The pig must still finish, report its end
    // once and leave the scene, or the tally of destroyed pigs would fall short.
    DestroyImmediate(clam->GetGameObject());
    m_driver.Wait(1.2);
    EXPECT_EQ(m_missileEnds - endsBefore, 1);
    EXPECT_FALSE(pig->GetGameObject()->ActiveInHierarchy());
}

TEST_F(PortalClamityBossTest, LosingEveryClamFailsTheMiddlePhase)
{
    StartPhase(5);
    const Ref<BossPortalClamityPhaseMiddleLevelLogic> logic
        = GameObject::FindObjectOfType<BossPortalClamityPhaseMiddleLevelLogic>();
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->TotalPigsNumber(), 16);
    for (const std::string_view id : BossPortalClamityPhaseMiddleLevelLogic::ClamIDs) {
        const Ref<BlockObject> clam = Bosses::FindBlock(id);
        ASSERT_TRUE(clam) << id;
        // One pig per clam, placed right on it, so all the captures run side by side and are over
        // within the 1.5 s waited below.
        ASSERT_TRUE(BossPortalClamityPhaseMiddleLevelLogic::SpawnMissilePig(clam->Position()));
    }
    m_driver.Wait(1.5);
    EXPECT_TRUE(logic->GetSurvivedTargets().empty());
    // The birds still waiting change nothing: the stage is lost, and says so rather than that it is won or that the
    // birds ran out.
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    EXPECT_GT(model->UnusedVudidCount(), 0);
    EXPECT_FALSE(model->IsWonEndPrompted());
    EXPECT_TRUE(model->IsLostEndPrompted());
    try {
        // The shot has to be refused by an exception. If the call returns, the test records a
        // failure of its own, as nothing else would notice.
        m_driver.Run("sling 45 1");
        ADD_FAILURE() << "the slingshot took a shot after the stage was lost";
    } catch (const ScriptFailure& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("the level is lost"));
    }
    {
        // The end comes by itself, as a lost one, for nothing taken now could change it.
        const Log::Capture log;
        // The capture of the log begins after the refused shot, so the message found must come
        // from the steps here. The end reason reads OutOfVudid although UnusedVudidCount was above
        // zero.
        m_driver.Run("expect stars == 0\nwait popup PostGameFailedPopup\nexpect endReason == OutOfVudid\n");
        EXPECT_TRUE(log.Contains(Log::Level::Info, "the level is lost"));
        EXPECT_FALSE(log.Contains(Log::Level::Info, "the level is won"));
    }
    EXPECT_FALSE(Mechanic::AreEndOfLevelPortalsSpawned());
    const Ref<PostGameFailedPopup> popup = PopupHost::Get<PostGameFailedPopup>();
    ASSERT_TRUE(popup);
    const Ref<Transform> title = popup->GetTransform()->Find("Content/Card/Title/Label");
    ASSERT_TRUE(title);
    // The end reason is the same as for running out, so the title is what tells the player that
    // the clams were lost.
    EXPECT_EQ(title->GetComponent<LocalizedRichTextText>()->Text(), "Nothing left to save!");
}

// Builds a lone wormhole instead of loading a stage, so no boss logic changes its speed between
// two checks.
class PortalClamityWormholeTest : public EngineTest {};

TEST_F(PortalClamityWormholeTest, TheSpinSpeedsUpFivefoldKeepsItsSignAndPulsesOnlyOnTheWay)
{
    // The visual child starts inactive, so finding it active afterwards proves that the
    // initialisation switched it on.
    const Ref<GameObject> object
        = Spawn(R"({"components": {"BossPortalClamityPhaseFinalWormhole": {"m_wormhole": "Visual"}},
        "children": {"Visual": {"active": false}}})");
    const Ref<BossPortalClamityPhaseFinalWormhole> wormhole
        = object->GetComponent<BossPortalClamityPhaseFinalWormhole>();
    wormhole->Initialize();
    EXPECT_TRUE(object->GetTransform()->Find("Visual")->GetGameObject()->ActiveSelf());
    const float rest = wormhole->OriginalSpeed();
    // The direction of the spin is not fixed, so the size alone is compared here. Later checks
    // multiply the resting value itself, which also proves that the sign is kept.
    EXPECT_EQ(std::abs(rest), BossPortalClamityPhaseFinalWormhole::SpinningSpeed);
    wormhole->LerpWormHoleSpeed(0.0f);
    EXPECT_EQ(wormhole->CurrentSpinSpeed(), rest);
    EXPECT_FALSE(wormhole->IsPulsing());
    wormhole->LerpWormHoleSpeed(1.0f);
    EXPECT_EQ(wormhole->CurrentSpinSpeed(), 5.0f * rest);
    EXPECT_TRUE(wormhole->IsPulsing());
    RunFor(0.8);
    EXPECT_GT(object->GetTransform()->LocalScale().x, 1.0f) << "the size pulses on the way";
    // Progress beyond 1 is clamped: an open-ended blend would give 1 + 1.5 * 4 = 7 times the
    // resting speed, but it stays at 5. Going past the end also stops the pulsing.
    wormhole->LerpWormHoleSpeed(1.5f);
    EXPECT_EQ(wormhole->CurrentSpinSpeed(), 5.0f * rest);
    EXPECT_FALSE(wormhole->IsPulsing());
    wormhole->SetOriginalSpeed();
    EXPECT_EQ(object->GetTransform()->LocalScale(), Vec3(1.0f));
}

} // namespace
} // namespace tarnwick
