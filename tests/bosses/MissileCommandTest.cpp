/*
 * Plays the missile-defence level through the script driver and checks its bomb counter, its
 * aiming, a restart and both endings. The fixture loads the level first and then hangs a listener
 * on the score event, so tests read the counter as a growing list of reported pairs. They look the
 * running logic up in the scene, steer it by driver scripts or by direct calls, and then compare
 * the model's bird queue, the time scale and the logic's own state. The stored-play test stands
 * outside the fixture because it loads the level itself, together with its shots.
 */
#include "bosses/BossBlocks.h"
#include "bosses/waves/MissileCommanderLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/WorldText.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"
#include "view/effects/PointsTextEffect.h"
#include "vudid/birds/Bird.h"

#include <fmt/format.h>

namespace tarnwick {
namespace {

using Logic = MissileCommanderLogic;

class MissileCommandTest : public testing::Test {
protected:
    MissileCommandTest()
    {
        // The level is loaded before the listener is made, so the listener belongs to the scene
        // that the test plays in.
        m_driver.Run("level Levels/AcornMoons/LevelMissileCommand\nwait 0.05");
        m_listener = GameObject::Create("Listener");
        // Pairs are stored as total first and destroyed second, so (15, 0) reads as none of
        // fifteen.
        GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Add(
            m_listener, [this](int total, int destroyed) { m_counter.emplace_back(total, destroyed); });
        m_driver.Wait(1.0);
    }

    // Searches the scene at each call instead of keeping a reference, so after a restart the
    // caller gets the new level's logic.
    static Ref<Logic> Logic_() { return GameObject::FindObjectOfType<Logic>(); }

    Driver m_driver;
    Ref<GameObject> m_listener;
    std::vector<std::pair<int, int>> m_counter;
};

TEST_F(MissileCommandTest, TheCounterStartsAtNoneOfFifteenAndTheTownsAreGoalsWhileBombsAreOnTheirWay)
{
    EXPECT_EQ(Logic_()->TotalMissileNumber(), 15);
    EXPECT_EQ(Logic_()->DestroyedMissileNumber(), 0);
    for (const std::string_view city : Logic::EggIds) {
        EXPECT_TRUE(Bosses::FindBlock(city)->IsLevelGoal()) << city;
    }
    // The last report is read right after this event with no frame between, so the list must hold
    // an entry by then; back() on an empty list would be undefined.
    GameEvents::ScoreEvents::ScoreFieldsInitialised.Raise();
    EXPECT_EQ(m_counter.back(), std::pair(15, 0));
}

TEST_F(MissileCommandTest, WithoutItsMiddleSpawnerOnlyTheOtherSpawnersBombsAreCounted)
{
    // The spawner is switched off before Initialize counts again. The total drops from 15 to 9, so
    // the middle spawner accounts for six of the bombs.
    Bosses::FindBlock(Logic::SpawnerMidBlockId)->GetGameObject()->SetActive(false);
    Logic_()->Initialize();
    m_driver.Frames(2);
    EXPECT_EQ(Logic_()->TotalMissileNumber(), 9);
    EXPECT_EQ(m_counter.back(), std::pair(9, 0));
}

TEST_F(MissileCommandTest, WhileThePadAimsATouchFiresNothingAndTheLockFiresAtTheReticle)
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    ASSERT_TRUE(Logic_()->ActiveBird());
    // Starting to aim stops the clock, which is why the time scale is checked as 0 here and as 1
    // after the lock.
    Logic_()->HandleJoystickInput();
    ASSERT_TRUE(Logic_()->AimingInProgress());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // The same tap fires a bird in the restart test below; here the running aim has to swallow it.
    m_driver.Run("tap 900 200");
    EXPECT_EQ(model->QueuedBirdNum(), 0);
    Logic_()->AimLock();
    EXPECT_EQ(model->QueuedBirdNum(), 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Logic_()->AimingInProgress());
}

TEST_F(MissileCommandTest, ALockWithNoBirdLoadedFiresNothingButLetsTimeRunAndPausingComeBack)
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    Logic_()->HandleJoystickInput();
    ASSERT_TRUE(Logic_()->AimingInProgress());
    ASSERT_FALSE(model->CanGamePause());
    // The bird is taken away after aiming has begun, so the lock has nothing to fire but must
    // still undo what the aim did to the clock and to pausing.
    Logic_()->SetActiveBird(nullptr);
    Logic_()->AimLock();
    EXPECT_EQ(model->QueuedBirdNum(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(model->CanGamePause());
    EXPECT_FALSE(Logic_()->AimingInProgress());
}

// The next bird's sprite is hidden 0.7 s after it is loaded; restarting before then leaves the new level's birds be.
TEST_F(MissileCommandTest, RestartingWhileTheNextBirdLoadsTouchesNothingOfTheNewLevel)
{
    // The tap fires the first bird and 0.3 s pass, which leaves about 0.4 s of the 0.7 s. The
    // restart falls into that gap, and the 1.55 s waited afterwards run well past the moment of
    // hiding.
    m_driver.Run("tap 900 200\nwait 0.3");
    ASSERT_TRUE(Logic_()->BirdInTransition());
    GameController::Instance()->RestartGame(false);
    m_driver.Run("wait 0.05\nwait 1.5");
    EXPECT_EQ(m_driver.Errors(), 0);
    // Fetched after the restart, so the checks look at the new level's birds.
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    ASSERT_TRUE(model && Logic_());
    EXPECT_EQ(model->QueuedBirdNum(), 0);
    for (const Ref<Bird>& bird : model->Vudid()) {
        // The active bird is left out of the check. For the others a hidden sprite would mean that
        // the old level's delayed step reached them; a bird without a sprite passes.
        if (bird && bird != Logic_()->ActiveBird()) {
            const Ref<SpriteRenderer> sprite = bird->GetComponentInChildren<SpriteRenderer>(Inactive::Include);
            EXPECT_TRUE(!sprite || sprite->Enabled());
        }
    }
}

TEST_F(MissileCommandTest, WithEveryTownBombedTheLevelIsLost)
{
    // No shot is fired, so all bombs come down and the level ends for want of birds.
    m_driver.Run("wait finished\nexpect endReason == OutOfVudid");
    for (const std::string_view city : Logic::EggIds) {
        EXPECT_FALSE(Bosses::IsInWorld(city)) << city;
    }
    EXPECT_TRUE(Logic_()->GetSurvivedTargets().empty());
}

// The stored play, run up to its end: every bomb is counted, and each town left standing shows its bonus over itself.
TEST(MissileCommandEndTest, TheCounterEndsAtFifteenAndEachSurvivingTownShowsItsBonusAtItsPlace)
{
    Driver driver;
    constexpr std::string_view Level = "Levels/AcornMoons/LevelMissileCommand";
    driver.Run(fmt::format("level {}\nshots {}", Level, LevelPlay::PlayFile(Level).string()));
    const Ref<Logic> logic = GameObject::FindObjectOfType<Logic>();
    ASSERT_TRUE(logic);
    std::vector<Vec2> towns;
    for (const Ref<IEgg>& town : logic->GetSurvivedTargets()) {
        towns.push_back(town->GetPosition());
    }
    // Without a survivor the frame loop would stop at once and the place checks would pass over an
    // empty list, so the test ends here instead.
    ASSERT_FALSE(towns.empty());

    // The bonuses rise from where they appear, during the final scoring; the first frame of each shows its place.
    std::vector<Vec2> shown;
    std::vector<Ref<PointsTextEffect>> showing;
    // Stops as soon as as many bonuses as towns were seen, and after 3600 frames at the latest.
    for (int frame = 0; frame < 60 * 60 && shown.size() < towns.size(); ++frame) {
        driver.Frames(1);
        std::vector<Ref<PointsTextEffect>> now;
        for (const Ref<PointsTextEffect>& effect : GameObject::FindObjectsOfType<PointsTextEffect>()) {
            std::string digits = effect->TextMesh() ? effect->TextMesh()->Text() : std::string();
            // Only the digits are kept, so a text such as "10,000" compares as "10000" whatever
            // separators it is written with.
            std::erase_if(digits, [](unsigned char letter) { return std::isdigit(letter) == 0; });
            if (digits == "10000") {
                now.push_back(effect);
                // An effect counts as new when it was not showing in the frame before. One that
                // stays up for many frames is therefore recorded once, at its first position.
                if (std::ranges::find(showing, effect) == showing.end()) {
                    shown.push_back(effect->GetTransform()->Position());
                }
            }
        }
        showing = std::move(now);
    }
    driver.Run("wait finished\nexpect endReason == GoalsCompleted");
    EXPECT_EQ(logic->TotalMissileNumber(), 15);
    EXPECT_EQ(logic->DestroyedMissileNumber(), 15);
    ASSERT_EQ(shown.size(), towns.size());
    for (const Vec2& town : towns) {
        // The box reaches 1.5 to either side, 1.5 down and 6 up. For a town at height 2 a bonus
        // may first appear anywhere between 0.5 and 8.
        EXPECT_TRUE(std::ranges::any_of(shown,
            [&](Vec2 at) { return std::abs(at.x - town.x) < 1.5f && at.y > town.y - 1.5f && at.y < town.y + 6.0f; }))
            << town.x << " " << town.y;
    }
}

TEST_F(MissileCommandTest, TheReticleNeverLeavesTheCamerasWidestBox)
{
    // A point far out to the right and below must be pulled in on both axes, while the starting
    // position already lies inside and must come back unchanged.
    const Vec2 far = Logic::ClampTarget(Vec2(1000.0f, -1000.0f));
    const Vec2 near = Logic::ClampTarget(Logic::ReticleInitPos);
    EXPECT_EQ(near, Logic::ReticleInitPos);
    EXPECT_LT(far.x, 1000.0f);
    EXPECT_GT(far.y, -1000.0f);
}

} // namespace
} // namespace tarnwick
