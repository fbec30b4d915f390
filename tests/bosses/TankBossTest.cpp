/*
 * Checks how the tank boss loses its four lives to stored shots and to the hammer, when its
 * cannons fire, and that leaving the level stops them. The fixture loads nothing by itself, so
 * each test has to start the level, through StartLevel or the driver script, before it looks for
 * the boss. Each life is a quarter of the health, reported into m_healthSeen.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss1LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

// Running this while the level is already up starts it afresh, which the last test relies on.
constexpr std::string_view Level = "level Levels/AcornMoons/LevelBossTheme1\nwait ready\n";

class TankBossTest : public BossFightTest {
protected:
    // Hides the base method of the same name, so the call needs its qualifier; without it the
    // one-argument version would not be found.
    void StartLevel() { BossFightTest::StartLevel("Levels/AcornMoons/LevelBossTheme1"); }

    Ref<Boss1LevelLogic> Boss() const { return GameObject::FindObjectOfType<Boss1LevelLogic>(); }

    /// A point to the right of the hull, where no other part of the tank is nearer.
    static Vec2 BesideHull(float distance)
    {
        // The collider's nearest point to a spot 100 units to the right is the hull's right side,
        // and the distance is added from there: 6.0 means six units from the surface, not from the
        // middle. The hull must still exist.
        const Ref<BlockObject> hull = Bosses::FindBlock(Boss1LevelLogic::TankName);
        const Vec2 side = hull->BlockCollider()->ClosestPoint(hull->Position() + Vec2(100.0f, 0.0f));
        return side + Vec2(distance, 0.0f);
    }
};

TEST_F(TankBossTest, FourAsteroidHitsBreakTheTankAndTheKingEscapesBeforeTheLevelIsWon)
{
    StartLevel();
    PlayStoredShots("Levels/AcornMoons/LevelBossTheme1");
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(Bosses::IsInWorld(Boss1LevelLogic::Boss1PigName));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

TEST_F(TankBossTest, TheHammerStrikesWithinSixUnitsTakesOneLifeAndNothingOnceTheTankIsGone)
{
    StartLevel();
    m_driver.Wait(1.0);
    const Ref<BlockObject> hull = Bosses::FindBlock(Boss1LevelLogic::TankName);
    const float fullHull = hull->Strength();
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    ASSERT_TRUE(hammer);
    // A second logic or handler could answer the same event, and one strike would then cost two
    // lives.
    ASSERT_EQ(GameObject::FindObjectsOfType<Boss1LevelLogic>().size(), 1u);
    ASSERT_EQ(GameObject::FindObjectsOfType<BossHammerHandler>().size(), 1u);

    // Nothing of the tank glitters, near as the hammer comes.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BesideHull(1.0f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(BesideHull(6.1f));
    EXPECT_TRUE(m_healthSeen.empty());
    GameEvents::GamePlay::HammerDetonated.Raise(BesideHull(6.0f));
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f}));
    // Losing the first life raises the limit on bubbles by two.
    EXPECT_EQ(Boss()->MaxBubbleCount(), Boss1LevelLogic::InitMaxBubbleCount + 2);
    EXPECT_NEAR(hull->Strength(), fullHull * 0.75f, 0.01f * fullHull);

    // Worked out while the hull is there, because the strike after the kill needs the point when
    // BesideHull has no hull to measure from.
    const Vec2 onTheHull = BesideHull(1.0f);
    for (int strike = 0; strike < 3; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(onTheHull);
    }
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(Boss()->IsEscaping());
    m_driver.Frames(2);
    // An empty handle and a block that is no longer alive both count as gone.
    EXPECT_FALSE(hull && hull->IsAlive());
    GameEvents::GamePlay::HammerDetonated.Raise(onTheHull);
    EXPECT_EQ(m_healthSeen.size(), 4u);
    EXPECT_EQ(Boss()->Lives(), 0);
}

TEST_F(TankBossTest, WhileThePauseMenuIsOpenNoCannonFiresButTheTankStillTurns)
{
    m_driver.Run(Level);
    GameEvents::GamePlay::GamePauseMenu.Raise();
    const int bubbles = Boss1LevelLogic::NumLivingBubbles();
    const float speed = Boss()->CurrentBossSpeed();
    // Thirteen seconds without a shot mean something because four are enough for one after the
    // menu closes.
    m_driver.Wait(13.0);
    EXPECT_EQ(Boss1LevelLogic::NumLivingBubbles(), bubbles);
    // A changed speed shows that the pause menu holds back the cannons, not the movement.
    EXPECT_NE(Boss()->CurrentBossSpeed(), speed);
    GameEvents::GamePlay::GameUnPauseMenu.Raise();
    m_driver.Wait(4.0);
    EXPECT_GT(Boss1LevelLogic::NumLivingBubbles(), bubbles);
}

TEST_F(TankBossTest, LeavingTheLevelWhileACannonChargesLeavesNothingRunning)
{
    // Each cannon fires half a second after it glows; a new start of the level cuts that short.
    for (const double seconds : {0.9, 1.3, 2.2}) {
        m_driver.Run(Level);
        m_driver.Wait(seconds);
    }
    // Three more seconds outlast the half-second charge, so a shot still pending from the old
    // level would come due before the test ends.
    m_driver.Run("level Levels/AcornMoons/LevelAcorn_01\nwait ready\nwait 3");
    EXPECT_FALSE(GameObject::FindObjectOfType<Boss1LevelLogic>());
}

} // namespace
} // namespace tarnwick
