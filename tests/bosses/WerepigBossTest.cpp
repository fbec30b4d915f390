/*
 * Checks the werepig boss, which loses a twentieth of its health to each hit that counts and all
 * of it to the eagle. The fixture loads the level, and each test lets two frames pass before it
 * uses the boss. Damage then comes in as a hand-made contact for OnBossHit, a direct InflictDamage
 * or a raised game event; whichever way it takes, m_healthSeen records the result and DefeatCount
 * shows that the defeat happens once.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/hitpoints/BossMoonlightPhase2LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "world/pigs/Werepig.h"

namespace tarnwick {
namespace {

using Logic = BossMoonlightPhase2LevelLogic;

class WerepigBossTest : public BossFightTest {
protected:
    WerepigBossTest() { StartLevel("Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2"); }

    static Ref<Logic> Boss() { return GameObject::FindObjectOfType<Logic>(); }

    // The speed is a mere 0.1, so a hit that counts cannot owe it to the force of the impact. An
    // empty object gives a contact without a collider.
    static Collision2D Touch(const Ref<GameObject>& other)
    {
        Collision2D contact;
        contact.gameObject = other;
        contact.collider = other ? other->GetComponent<Collider2D>() : nullptr;
        contact.relativeVelocity = Vec2(0.1f, 0.0f);
        return contact;
    }
};

TEST_F(WerepigBossTest, ItIsTheOnlyGoalAndGrowsIntoThePinnedBossWerepig)
{
    m_driver.Frames(2);
    const Ref<BlockObject> boss = Boss()->BossPig();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->IsLevelGoal());
    // The pig takes no damage as a block; what wears it down are the hit points kept by the level
    // logic.
    EXPECT_FALSE(boss->TakeDamage());
    for (const std::string_view piglet : {"Werepig_MediumPiglette_13", "Werepig_LargePiglette_8"}) {
        EXPECT_FALSE(Bosses::FindBlock(piglet)->IsLevelGoal()) << piglet;
        EXPECT_EQ(Bosses::FindBlock(piglet)->DestroyedScore(), 5000) << piglet;
    }
    // The change takes time, so the grown form and the hinge that pins it are checked only after
    // three seconds.
    m_driver.Wait(3.0);
    EXPECT_TRUE(boss->GetComponent<Werepig>()->IsWerepig());
    EXPECT_TRUE(boss->GetComponent<HingeJoint2D>());
}

TEST_F(WerepigBossTest, EveryTouchCostsAHitPointAndRemovesTheToucherButImmovableGroundDoesNot)
{
    m_driver.Frames(2);
    const Ref<BlockObject> post = Bosses::FindBlock("LPost_0_0");
    EXPECT_FALSE(Boss()->OnBossHit(Touch(Bosses::FindBlock("Terrain_1")->GetGameObject())));
    EXPECT_TRUE(m_healthSeen.empty());
    // Terrain and post both return false, though only the post costs a hit point. The result
    // therefore does not tell whether a touch counted; the health reports do.
    EXPECT_FALSE(Boss()->OnBossHit(Touch(post->GetGameObject())));
    ASSERT_EQ(m_healthSeen.size(), 1u);
    EXPECT_FLOAT_EQ(m_healthSeen[0], 0.95f);
    m_driver.Frames(2);
    EXPECT_FALSE(Bosses::IsInWorld(post));
    const Ref<GameObject> bird = LevelPlay::Model()->Vudid().front()->GetGameObject();
    Boss()->OnBossHit(Touch(bird));
    EXPECT_FLOAT_EQ(m_healthSeen.back(), 0.9f);
    EXPECT_FALSE(bird->ActiveInHierarchy());
}

TEST_F(WerepigBossTest, TwentyHitsDefeatItOnceAndTheHammerShowsNoHighlight)
{
    m_driver.Frames(2);
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    hammer->OnHammerAimingUpdated(Boss()->BossPig()->Position());
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(Boss()->BossPig()->Position());
    // Twenty-one hits follow the hammer strike, twenty-two in all against twenty hit points, so
    // the last two must go unreported.
    for (int hit = 1; hit < 22; ++hit) {
        Boss()->InflictDamage(Boss()->BossPig()->Position(), true);
    }
    ASSERT_EQ(m_healthSeen.size(), 20u);
    for (std::size_t i = 0; i < m_healthSeen.size(); ++i) {
        // Entry 0 is 19/20 = 0.95 and entry 19 is 0. The subtraction is unsigned and cannot wrap,
        // since the assert has fixed the size at twenty.
        EXPECT_NEAR(m_healthSeen[i], static_cast<float>(19 - i) / 20.0f, 1e-6f) << i;
    }
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_EQ(Boss()->DefeatCount(), 1);
    EXPECT_EQ(m_healthSeen.size(), 20u);
}

TEST_F(WerepigBossTest, TheEagleDefeatsItFromFullHealthAndASecondAttackChangesNothing)
{
    m_driver.Frames(2);
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    // Raised again with no frame in between, so the defeat must be marked at once and not on a
    // later update.
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_EQ(m_healthSeen, (std::vector<float>{0.0f}));
    EXPECT_EQ(Boss()->DefeatCount(), 1);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

} // namespace
} // namespace tarnwick
