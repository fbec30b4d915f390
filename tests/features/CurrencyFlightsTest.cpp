/*
 * Checks the flights that carry coins and purple stars to their counters. A quantity is first
 * split into a limited number of flying items, and the counter on screen then rises as they land.
 * Both flight tests log in, open the popup that brings the view, start the flights and run frames
 * until the number of active flights is back at zero.
 */
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "hud/currency/InGameCurrencyView.h"
#include "hud/playerlevel/PurpleStarsPopup.h"
#include "model/GameController.h"
#include "support/SavesTest.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

using CurrencyFlightsTest = SavesTest;
using State = InGameCurrencyView::ContainerState;

// Each pair holds the number of items and the amount of the last one, which takes the remainder:
// 1000 flies as 41 items of 24, which makes 984, and the last adds the other 16 to reach 40. An
// empty list has no last item, so zero is handled before back().
TEST(CurrencySplits, MoreUnitsFlyAsFewerItems)
{
    const auto split = [](int quantity) {
        const std::vector<int> items = InGameCurrencyView::SplitIntoItems(quantity);
        return std::pair(static_cast<int>(items.size()), items.empty() ? 0 : items.back());
    };
    EXPECT_EQ(split(1), std::pair(1, 1));
    EXPECT_EQ(split(11), std::pair(11, 1));
    EXPECT_EQ(split(100), std::pair(20, 5));
    EXPECT_EQ(split(1000), std::pair(41, 24 + 16));
    EXPECT_EQ(split(0), std::pair(0, 0));
}

TEST_F(CurrencyFlightsTest, BoxCoinsFlyInCountUpAndTheCounterLeavesAfterTheLast)
{
    LogIn();
    PopupHost::Show<InGameCurrencyPopup>();
    m_game->Frames(2);
    const Ref<InGameCurrencyView> view = InGameCurrencyView::Instance();
    ASSERT_TRUE(view);
    // Read before the trail starts, since the shown amount climbs while coins land.
    const int before = view->ShownAmount(BoxCurrencyType::VirtualCurrency);
    view->ShowCurrency(BoxCurrencyType::VirtualCurrency, true);
    EXPECT_EQ(view->Anim(BoxCurrencyType::VirtualCurrency).State, State::SlidingIn);
    RoutineExtensions::RunRoutine(RoutineRunner::Instance(),
        InGameCurrencyView::TrailFrom(view, Vec2(0.0f), BoxCurrencyType::VirtualCurrency, 12, 0.2f));
    m_game->Frames(30);
    EXPECT_EQ(view->Anim(BoxCurrencyType::VirtualCurrency).State, State::Visible);
    m_game->Frames(180);
    EXPECT_EQ(view->ShownAmount(BoxCurrencyType::VirtualCurrency), before + 12);
    m_game->Frames(120);
    // The counter hides only once its bursts are over; the count below must therefore return to 0.
    EXPECT_EQ(view->Anim(BoxCurrencyType::VirtualCurrency).State, State::Hidden);
    EXPECT_EQ(view->Anim(BoxCurrencyType::VirtualCurrency).BurstsActive, 0);
}

TEST_F(CurrencyFlightsTest, EachPurpleStarAddsOneStarOfExperienceWithoutTouchingTheProfile)
{
    LogIn();
    PopupHost::Show<PurpleStarsPopup>();
    m_game->Frames(2);
    const Ref<PurpleStarsView> view = PurpleStarsView::Instance();
    ASSERT_TRUE(view);
    const int known = view->KnownXp();
    // Kept apart from the view's own figure, which alone may rise: two stars add 2 * XpPerStar to
    // KnownXp, and the profile's experience stays as it was.
    const int profileXp = GameController::Instance()->CurrentPlayerXp();
    view->SpawnSingleTrail(Vec3(0.0f), nullptr);
    view->SpawnSingleTrail(Vec3(0.0f), nullptr);
    EXPECT_EQ(view->AnimationControllersActive(), 2);
    m_game->Frames(240);
    EXPECT_EQ(view->AnimationControllersActive(), 0);
    EXPECT_EQ(view->KnownXp(), known + 2 * PurpleStarsView::XpPerStar);
    EXPECT_EQ(GameController::Instance()->CurrentPlayerXp(), profileXp);
}

} // namespace tarnwick
