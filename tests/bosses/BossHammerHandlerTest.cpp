/*
 * Drives a hammer handler through the global hammer events alone and watches two results: the
 * highlights it holds and the points it passes to its strike callback. Initialize gives it the
 * blocks to light, a distance function and that callback, and must come before the events for
 * anything to happen. Aiming switches the lights by a reach of 4.5 units, and a detonation calls
 * back within 6.
 */
#include "bosses/BossHammerHandler.h"
#include "bosses/BossBlocks.h"
#include "drive/Driver.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Collider2D.h"
#include "support/EngineTest.h"

#include <limits>

namespace tarnwick {
namespace {

/// A crate of an ordinary level stands in for a boss; the points lie straight above its top.
class BossHammerHandlerTest : public testing::Test {
protected:
    BossHammerHandlerTest()
    {
        m_driver.Run(fmt::format("level {}/tests/levels/abilities/FuseLine.json\nwait ready", SourceFolder().string()));
        m_crate = Bosses::FindBlock("PowderCrate_1");
        // The collider's nearest point to a spot far overhead is the middle of the top, so
        // Above(d) lies d units from the crate.
        m_top = m_crate->BlockCollider()->ClosestPoint(m_crate->Position() + Vec2(0.0f, 100.0f));
        m_handler = GameObject::Create("BossLogic")->AddComponent<BossHammerHandler>();
    }

    // The blocks that light up and the blocks that distance is measured to are given separately,
    // so a test can leave out either. The hit list is captured by value because the handler calls
    // the function long after this returns.
    void Initialize(std::vector<Ref<BlockObject>> highlighted, std::vector<Ref<BlockObject>> hit)
    {
        m_handler->Initialize(
            std::move(highlighted), [hit](Vec2 point) { return Bosses::DistanceToBlocks(hit, point); },
            [this](Vec2 point) { m_strikes.push_back(point); });
    }

    Vec2 Above(float distance) const { return m_top + Vec2(0.0f, distance); }

    Driver m_driver;
    Ref<BlockObject> m_crate;
    Vec2 m_top;
    Ref<BossHammerHandler> m_handler;
    std::vector<Vec2> m_strikes;
};

TEST_F(BossHammerHandlerTest, AimingWithinTheRadiusLightsTheBlocksOnceAndLeavingItPutsThemOut)
{
    // The missing block is passed over, so two entries give one light.
    Initialize({m_crate, nullptr}, {m_crate});
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(4.5f));
    ASSERT_EQ(m_handler->ActiveHighlights().size(), 1u);
    // Kept to tell a light that stays on from one that was put out and made anew.
    const Ref<GameObject> first = m_handler->ActiveHighlights().front();
    EXPECT_EQ(first->GetTransform()->Parent(), m_crate->GetTransform());

    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(1.0f));
    ASSERT_EQ(m_handler->ActiveHighlights().size(), 1u);
    EXPECT_EQ(m_handler->ActiveHighlights().front(), first);

    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(4.6f));
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(2.0f));
    ASSERT_EQ(m_handler->ActiveHighlights().size(), 1u);
    EXPECT_NE(m_handler->ActiveHighlights().front(), first);

    // A strike leaves them; the end of the aim clears them.
    GameEvents::GamePlay::HammerDetonated.Raise(Above(2.0f));
    EXPECT_EQ(m_handler->ActiveHighlights().size(), 1u);
    GameEvents::GamePlay::HammerAimingEnded.Raise();
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    // The list empties at once, but the destroyed object may last until the frame is over, so one
    // frame runs before the old reference is expected to read as empty.
    m_driver.Frames(1);
    EXPECT_FALSE(first);
}

TEST_F(BossHammerHandlerTest, ADetonationStrikesUpToSixUnitsAwayAndNoFarther)
{
    Initialize({}, {m_crate});
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(1.0f));
    // Having nothing to light does not stop the handler from striking, as the detonations below
    // show.
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(Above(6.1f));
    EXPECT_TRUE(m_strikes.empty());
    GameEvents::GamePlay::HammerDetonated.Raise(Above(6.0f));
    ASSERT_EQ(m_strikes.size(), 1u);
    // The callback gets the point of the detonation itself, not the nearest point on the crate.
    EXPECT_EQ(m_strikes.front(), Above(6.0f));
}

TEST_F(BossHammerHandlerTest, ABossWithoutBlocksIsOutOfReachAndAnUninitialisedHandlerHearsNothing)
{
    // Initialize has not been called yet, so even events right at the crate's top must pass
    // without effect.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(0.0f));
    GameEvents::GamePlay::HammerDetonated.Raise(Above(0.0f));
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());

    EXPECT_EQ(Bosses::DistanceToBlocks(std::vector<Ref<BlockObject>>{nullptr}, m_top),
        std::numeric_limits<float>::infinity());
    // The crate could be lit, but the distance function finds no block and gives infinity, so
    // neither light nor strike follows. Reach is decided by that function, not by the highlighted
    // blocks.
    Initialize({m_crate}, {nullptr});
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(0.0f));
    GameEvents::GamePlay::HammerDetonated.Raise(Above(0.0f));
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    EXPECT_TRUE(m_strikes.empty());
}

TEST_F(BossHammerHandlerTest, DisablingItStopsListeningAndPutsTheLightsOut)
{
    Initialize({m_crate}, {m_crate});
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(1.0f));
    m_handler->SetEnabled(false);
    // Disabling clears the lights by itself, without waiting for the aim to end.
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerAimingUpdated.Raise(Above(1.0f));
    GameEvents::GamePlay::HammerDetonated.Raise(Above(1.0f));
    EXPECT_TRUE(m_handler->ActiveHighlights().empty());
    EXPECT_TRUE(m_strikes.empty());
}

} // namespace
} // namespace tarnwick
