#include "bosses/BossBlocks.h"
#include "bosses/waves/MissileCommanderLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using Logic = MissileCommanderLogic;

class MissileCommandTest : public testing::Test {
protected:
    MissileCommandTest()
    {
        m_driver.Run("level Levels/AcornMoons/LevelMissileCommand\nwait 0.05");
        m_listener = GameObject::Create("Listener");
        GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Add(
            m_listener, [this](int total, int destroyed) { m_counter.emplace_back(total, destroyed); });
        m_driver.Wait(1.0);
    }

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
    GameEvents::ScoreEvents::ScoreFieldsInitialised.Raise();
    EXPECT_EQ(m_counter.back(), std::pair(15, 0));
}

TEST_F(MissileCommandTest, WithoutItsMiddleSpawnerOnlyTheOtherSpawnersBombsAreCounted)
{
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
    Logic_()->HandleJoystickInput();
    ASSERT_TRUE(Logic_()->AimingInProgress());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    m_driver.Run("tap 900 200");
    EXPECT_EQ(model->QueuedBirdNum(), 0);
    Logic_()->AimLock();
    EXPECT_EQ(model->QueuedBirdNum(), 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Logic_()->AimingInProgress());
}

TEST_F(MissileCommandTest, ALockWithNoBirdLoadedFiresNothingButLetsTimeRunAgain)
{
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    Logic_()->StartAiming();
    Logic_()->SetActiveBird(nullptr);
    Logic_()->AimLock();
    EXPECT_EQ(model->QueuedBirdNum(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Logic_()->AimingInProgress());
}

TEST_F(MissileCommandTest, WithEveryTownBombedTheLevelIsLost)
{
    m_driver.Run("wait finished\nexpect endReason == OutOfVudid");
    for (const std::string_view city : Logic::EggIds) {
        EXPECT_FALSE(Bosses::IsInWorld(city)) << city;
    }
    EXPECT_TRUE(Logic_()->GetSurvivedTargets().empty());
}

TEST_F(MissileCommandTest, TheReticleNeverLeavesTheCamerasWidestBox)
{
    const Vec2 far = Logic::ClampTarget(Vec2(1000.0f, -1000.0f));
    const Vec2 near = Logic::ClampTarget(Logic::ReticleInitPos);
    EXPECT_EQ(near, Logic::ReticleInitPos);
    EXPECT_LT(far.x, 1000.0f);
    EXPECT_GT(far.y, -1000.0f);
}

} // namespace
} // namespace tarnwick
