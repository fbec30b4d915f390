/*
 * Plays powerups and eagles through driver scripts and checks their price, their effect and what
 * is left of them after a restart. A test offers an eagle or uses a powerup, lets time pass,
 * shoots, and then reads the model, the inventory or the spawned objects. The model is fetched
 * anew for each check, since scripts may load or restart a level in between. Teardown also fails a
 * test that caused errors. The final test uses the saves fixture, because an eagle's rest has to
 * outlast a new login.
 */
#include "abilities/AbilityTools.h"
#include "drive/LevelPlay.h"
#include "hud/eagle/ZephrokPopups.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/Inventory.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "server/IConnectionMethods.h"
#include "support/EngineTest.h"
#include "support/SavesTest.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/ZephrokController.h"
#include "vudid/eagle/ZurirIdidiAttack.h"
#include "vudid/powerups/PowerupController.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

/// On a level with three wrens, and three pigs in a hut at x = 48.
class PowerupsTest : public testing::Test {
protected:
    void SetUp() override { Run("level Levels/BrambleMeadow/Level3\nwait aimable"); }
    void TearDown() override { EXPECT_EQ(m_game.Errors(), 0); }

    void Run(std::string_view script) { m_game.Run(script); }
    void Use(PowerupId id) { Run("powerup " + EnumName(id)); }
    static GameModelTarnwick& Model() { return *LevelPlay::Model(); }
    static int Owned(PowerupId id) { return Inventory::Instance()->GetItemAmount(id); }
    // Copies the ids, so that a loop which uses powerups and restarts the level does not walk the
    // model's own table meanwhile.
    static std::vector<PowerupId> AllPowerups()
    {
        std::vector<PowerupId> ids;
        for (const auto& [id, amount] : Model().PowerupAmounts()) {
            ids.push_back(id);
        }
        return ids;
    }

    Driver m_game;
};

TEST_F(PowerupsTest, EachCostsOneItemAndSurvivesARestartInItsMiddle)
{
    for (const PowerupId id : AllPowerups()) {
        SCOPED_TRACE(EnumName(id));
        const int before = Owned(id);
        Use(id);
        EXPECT_EQ(Model().UsedPowerups()[id], 1);
        // The powerup is cut off after half a second. The level must then start without it and
        // with no sideways gravity left over, but the item stays spent.
        Run("wait 0.5\noffer None");
        EXPECT_EQ(Owned(id), before - 1);
        EXPECT_TRUE(Model().ActivePowerups().empty());
        EXPECT_EQ(Physics2D::Gravity().x, 0.0f);
    }
    // After all those restarts the slingshot must still be able to shoot.
    Run("sling 30 1");
}

TEST_F(PowerupsTest, IsRefusedWithoutAnItemOrWhereItIsExcluded)
{
    Model().PowerupAmounts()[PowerupId::KingSling] = 0;
    Use(PowerupId::KingSling);
    EXPECT_TRUE(Model().UsedPowerups().empty());

    // Under this level name both powerups are excluded, so neither may be recorded as used
    // although the restart has cleared the way for them.
    Model().Options()->LevelName = "Vareradudez_level_30";
    Run("offer None\npowerup BirdQuake\npowerup PigPuffer");
    EXPECT_TRUE(Model().UsedPowerups().empty());
}

TEST_F(PowerupsTest, SlingPowerupsSurviveAChangeOfSlingshot)
{
    Run("powerup KingSling\npowerup SlingScope\npowerup FlockOfVudid");
    // Swaps the slingshot while three powerups are active. The checks then read the new slingshot
    // from the model, so its power shows whether the boost was carried over.
    GameController::Instance()->DispatchEvent(InputActivateSlingshot(SlingModel::SlingshotRosk, 0.0f, true));
    Run("wait 2");
    EXPECT_EQ(Model().Slingshot()->GetModel(), SlingModel::SlingshotRosk);
    EXPECT_FLOAT_EQ(Model().Slingshot()->SlingPower(), 1.19f);
    EXPECT_TRUE(GameObject::Find("FlockOfVudidNest(Clone)"));

    const std::size_t birds = Model().Vudid().size();
    Run("sling 60 0.6\nwait 1");
    // The shot adds the flock's four birds, and the nest disappears with it.
    EXPECT_EQ(Model().Vudid().size(), birds + 4);
    EXPECT_FALSE(GameObject::Find("FlockOfVudidNest(Clone)"));
}

TEST_F(PowerupsTest, TheTonicKeepsTheMassAndMovesToTheBirdThatTakesTheSlingshot)
{
    const Ref<Bird> bird = Model().QueuedBird();
    const float radius = bird->GetBirdRadius();
    const float mass = bird->GetRigidbody2D()->Mass();
    Run("powerup SuperSeed\npowerup FlockOfVudid");
    EXPECT_GT(bird->GetBirdRadius(), radius);
    // The larger bird must weigh the same, so the growth in radius may not carry over into the
    // mass.
    EXPECT_NEAR(bird->GetRigidbody2D()->Mass(), mass, 0.01f);

    // The crate takes the place on the slingshot. The first bird shrinks back, and QueuedBird,
    // asked again, is now a different one that has the seed.
    Use(PowerupId::Tnt);
    EXPECT_NEAR(bird->GetBirdRadius(), radius, 0.001f);
    EXPECT_FALSE(bird->Seeded());
    EXPECT_TRUE(Model().QueuedBird()->Seeded());
}

TEST_F(PowerupsTest, ASeededTitSplitsIntoTitsOfOrdinarySize)
{
    Run(fmt::format("level {}/tests/levels/abilities/ThreeGlasshouses.json\nwait aimable", SourceFolder().string()));
    // Measured before the powerup, so it is the ordinary size that the clones are compared with.
    const float radius = Model().QueuedBird()->GetBirdRadius();
    Run("powerup SuperSeed\nwait 2\nsling 35 0.8\nwait 0.5\ntap\nwait 0.1");
    ASSERT_TRUE(Model().Vudid().front()->Cloned());
    EXPECT_NEAR(Model().Vudid().front()->GetBirdRadius(), radius, 0.001f);
}

TEST_F(PowerupsTest, TheBellowsDoubleOneOfThreePigsAfterADelay)
{
    const auto doubled = [] {
        return std::ranges::count_if(
            Model().LevelManager().Pigs(), [](const Ref<BlockObject>& pig) { return pig->IsInflated(); });
    };
    // The delay ends between 1.1 and 1.3 s after use, and just one of the three pigs grows.
    Run("powerup PigPuffer\nwait 1.1");
    EXPECT_EQ(doubled(), 0);
    Run("wait 0.2");
    EXPECT_EQ(doubled(), 1);
}

TEST_F(PowerupsTest, ASeededFlockEndsWithItsBirds)
{
    // The shot at 170 degrees goes backwards. Both powerups must end with their birds and not pass
    // on to the next bird in the queue.
    Run("powerup SuperSeed\npowerup FlockOfVudid\nwait 2\nsling 170 0.6");
    m_game.WaitUntil("both to end", [] { return Model().ActivePowerups().empty(); });
    EXPECT_FALSE(Model().QueuedBird()->Seeded());
}

TEST_F(PowerupsTest, ABlueNoteCopiesAFlockBirdAtItsSizeAndWeight)
{
    Run("powerup FlockOfVudid\nwait 2\nsling 60 1\nwait 1");
    // The search result is dereferenced unchecked, so the flock must be in the air by now; the
    // waits in the script see to that.
    const Ref<Bird> small = *std::ranges::find_if(Model().Vudid(), &Bird::FlockBird);
    small->SetBirdPosition({0.0f, 60.0f});
    // The note appears right where the bird is, so the two touch within the next frames.
    AbilityTools::SpawnBlock(Model(), "MusicNoteBlue", small->GetPosition())->SetScale(Vec2(1.0f));
    m_game.Frames(3);
    const Ref<GameObject> copy = GameObject::Find(small->ObjectName() + "_MusicNoteCopy");
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetComponent<Bird>()->GetBirdRadius(), small->GetBirdRadius());
    EXPECT_FLOAT_EQ(copy->GetComponent<Bird>()->CachedMass(), small->CachedMass());
}

TEST_F(PowerupsTest, AHammerStrikesHoweverSoonItIsDropped)
{
    // The tap follows without a wait, so the hammer may still be on its way in, yet it has to hit
    // a goal within the second.
    Run("powerup Hammer\ntap\nwait 1");
    EXPECT_LT(Model().GoalsLeft(), Model().OriginalGoalCount());
    EXPECT_FALSE(Model().IsPowerupActive(PowerupId::Hammer));
}

TEST_F(PowerupsTest, TheStickAimsTheHammer)
{
    // The stick is held up and to the left before the hammer falls. It is used up without hitting
    // a goal, unlike the unaimed one in the test before, which shows that the stick moved it.
    Run("powerup Hammer\nwait 1\nstick -1 1\nwait 0.6\nstick 0 0\npad South\nwait 1");
    EXPECT_FALSE(Model().IsPowerupActive(PowerupId::Hammer));
    EXPECT_EQ(Model().GoalsLeft(), Model().OriginalGoalCount());
}

TEST_F(PowerupsTest, TheCrateGoesOffWithOrWithoutItsParachute)
{
    for (const char* flight : {"sling 35 0.9\nwait 1.3\ntap", "sling 18 0.86"}) {
        Run("offer None\npowerup Tnt\nwait 2");
        // Taken before the shot, because afterwards another bird may be the queued one.
        const Ref<BlockObject> crate = Model().QueuedBird()->GetComponent<BlockObject>();
        Run(flight);
        // The crate may be destroyed between two polls, so a dead reference counts as an explosion
        // too.
        m_game.WaitUntil("the crate to go off", [crate] { return !crate || !crate->IsAlive(); });
    }
}

TEST_F(PowerupsTest, AnEagleRefundsAllButTheScopeAndClearsTheLevel)
{
    Run("offer Zephrok\nwait 5");
    const std::vector running{
        PowerupId::KingSling, PowerupId::SuperSeed, PowerupId::FlockOfVudid, PowerupId::Hammer, PowerupId::SlingScope};
    OrderedMap<PowerupId, int> before;
    for (const PowerupId id : running) {
        // Each count is noted right before its item is spent, so equality later on means a full
        // refund.
        before[id] = Owned(id);
        Use(id);
    }
    // KingSling is tried again in eagle mode. It must cost nothing, or the count below would be
    // one short.
    Run("wait 2\nclick ZephrokButtonPopup/Eagle\nwait 1\npowerup KingSling\nwait 1");
    for (const PowerupId id : running) {
        // With five of each at the start, the scope ends at 4 and the others are back at 5.
        EXPECT_EQ(Owned(id), before[id] - (id == PowerupId::SlingScope ? 1 : 0)) << EnumName(id);
    }
    // Even a shot backwards ends the level with the eagle's result, and the eagle needs to rest
    // afterwards.
    Run("sling 170 0.6\nwait finished\nexpect endReason == ZephrokHighscore\nwait 1");
    EXPECT_FALSE(ZephrokController::Instance()->IsBigSardineAvailable(EagleType::Zephrok));
}

TEST_F(PowerupsTest, ARestartInTheMiddleOfAnEagleLeavesAnOrdinaryLevel)
{
    // Each pair names an eagle and the moment of the restart: while the line is being drawn, after
    // it is finished, in flight, and after the tap.
    const std::pair<const char*, const char*> attacks[]{{"Skarra", "draw 35 0.8 60 0.8"},
        {"Skarra", "draw 35 0.8 60 0.8\nlift\nwait 1"}, {"Zephrok", "sling 0 0.5\nwait 3.3"},
        {"Buzzard", "sling 60 0.8\nwait 0.5\ntap\nwait 1.2"}};
    for (const auto& [eagle, moment] : attacks) {
        SCOPED_TRACE(moment);
        Run(fmt::format("offer {}\nwait 5\nclick ZephrokButtonPopup/Eagle\nwait 2\n{}", eagle, moment));
        ASSERT_TRUE(Model().IsEagleModeActivated());
        // The button release and the tap are leftovers of the attack and must not disturb the new
        // level. One ordinary shot then leaves two of the three birds.
        Run("key R\nwait 3\nmouse left up\ntap\nwait aimable\nsling 60 1\nwait 0.2\nexpect birdsLeft == 2");
        EXPECT_FALSE(Model().IsEagleModeActivated());
    }
}

TEST_F(PowerupsTest, ARestingEagleOnlySaysSo)
{
    // The rest is started by hand; the button still reacts, but opens the cooldown popup instead
    // of the eagle mode.
    ZephrokController::Instance()->ActivateCooldown(EagleType::Zephrok);
    Run("offer Zephrok\nclick ZephrokButtonPopup/Eagle\nwait popup ZephrokCooldownPopup");
    EXPECT_FALSE(Model().IsEagleModeActivated());
}

TEST_F(PowerupsTest, APaintedLineIsDestroyedAndTheBirdsStay)
{
    Run("offer Skarra\nwait 5\nclick ZephrokButtonPopup/Eagle\nwait 2\ndraw 35 0.8 60 0.8\nlift\nwait 2");
    // Two seconds after the line is finished nothing has been hit yet. The damage comes in the
    // next three, and no bird is spent on it.
    EXPECT_EQ(Model().CurrentScore(), 0);
    Run("wait 3\nexpect birdsLeft == 3");
    EXPECT_LT(Model().GoalsLeft(), Model().OriginalGoalCount());
}

TEST_F(PowerupsTest, ASpaceCanOpensABlackHoleThatExplodes)
{
    Run(fmt::format(
        "level {}/tests/levels/mechanics/FarSide.json\noffer Space\nwait 5\nclick ZephrokButtonPopup/Eagle\n"
        "wait 1\nsling 15 0.85\nwait 1.2\ntap\nwait 1",
        SourceFolder().string()));
    ASSERT_TRUE(GameObject::Find("ZurirIdidiAttack(Clone)"));
    // Taken while the hole is open, so the rise half a second later comes from its explosion.
    const int score = Model().CurrentScore();
    Run("wait 0.5");
    EXPECT_GT(Model().CurrentScore(), score);
    // A new offer while the attack may still be winding down must not cause errors, which teardown
    // checks.
    Run("offer Space\nwait 1");
}

TEST_F(PowerupsTest, TheEggVortexReportsTheEndOfItsClip)
{
    bool isComplete = false;
    // The callback writes to a local variable, so the test has to wait for it before returning.
    WormHoleEggsteroid::Spawn({20.0f, 10.0f}, [&isComplete] { isComplete = true; });
    m_game.WaitUntil("the vortex to close", [&] { return isComplete; });
}

using EagleCooldownTest = SavesTest;

TEST_F(EagleCooldownTest, ComesAfterAWinAndRestsThreeHoursAcrossRestarts)
{
    LogIn();
    // The first win opens the eagle in the bird world only; the space world stays closed.
    EXPECT_FALSE(ZephrokController::IsAvailableIn(EpisodeWorld::Bird, ""));
    Win(1, 1);
    EXPECT_TRUE(ZephrokController::IsAvailableIn(EpisodeWorld::Bird, ""));
    EXPECT_FALSE(ZephrokController::IsAvailableIn(EpisodeWorld::SpaceArea, ""));
    ZephrokController::Instance()->ActivateCooldown(EagleType::Buzzard);
    m_game->Wait(1);

    for (int hours = 1; hours <= 4; ++hours) {
        LogIn();
        // The controller is set up again in each round, so the remaining rest has to survive that.
        ZephrokController::Instance()->Initialize({});
        m_game->Wait(1);
        // The rest started for Buzzard also holds back the Space eagle, but leaves Zephrok
        // available throughout.
        EXPECT_TRUE(ZephrokController::Instance()->IsBigSardineAvailable(EagleType::Zephrok));
        // The third round falls on the three-hour limit, where either answer could come out.
        // Rounds 1 and 2 expect the eagle to rest, round 4 expects it back.
        if (hours != 3) {
            EXPECT_EQ(ZephrokController::Instance()->IsBigSardineAvailable(EagleType::Space), hours > 3);
        }
    }
}

} // namespace

} // namespace tarnwick
