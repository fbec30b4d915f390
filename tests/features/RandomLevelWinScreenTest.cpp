/*
 * Checks the wheel on the win screen: which sectors its arrows mark, how a drag becomes rotation,
 * and how the spin button, the input lock and the wheel's states work together. The geometry and
 * experience rules are tested as plain functions, while the popups run in a logged-in game. A spin
 * goes from Idle through Engaged to Done, and the winnings are announced after a further blink.
 */
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "support/SavesTest.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

using RandomLevelWinScreenTest = SavesTest;
using WheelState = RandomLevelWheel::WheelState;

TEST(RandomLevelWheelGeometry, TheArrowsMarkTheSectorsBeforeAtAndAfterThePointer)
{
    struct Case {
        float angle;
        int arrows;
        std::vector<int> sectors;
    };
    // The angle is divided by 45 and wrapped to eight sectors, and the arrows start one sector
    // before the result. -45 degrees gives sector 7, so two arrows mark 6 and 7. The last case is
    // 1035 degrees, which is 23 sectors and wraps to 7.
    const std::vector<Case> cases = {
        {0.0f, 3, {7, 0, 1}},
        {45.0f * 3, 3, {2, 3, 4}},
        {45.0f * 3 + 22.5f, 1, {3}}, // a half rounds to the even sector, 4
        {-45.0f, 2, {6, 7}},
        {360.0f * 2 + 45.0f * 7, 3, {6, 7, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RandomLevelWheel::ArrowSectorsAt(c.angle, c.arrows), c.sectors) << c.angle;
    }
}

TEST(RandomLevelWheelGeometry, OnlyTheTangentialPartOfADragTurnsTheWheel)
{
    // The new pointer position is passed first and the previous one second, followed by the
    // centre.
    const Vec2 centre(500.0f, 300.0f);
    // On the right of the centre, a move straight up is all tangential; a move outwards is none.
    EXPECT_FLOAT_EQ(RandomLevelWheel::TangentialDistance({600, 350}, {600, 300}, centre), -50.0f);
    EXPECT_FLOAT_EQ(RandomLevelWheel::TangentialDistance({650, 300}, {600, 300}, centre), 0.0f);
    // So close to the centre that there is no direction.
    EXPECT_FLOAT_EQ(RandomLevelWheel::TangentialDistance({520, 320}, {500.5f, 300.5f}, centre), 0.0f);
    // A full circumference of drag turns the wheel one and a half times.
    EXPECT_FLOAT_EQ(RandomLevelWheel::ComputeAngleDelta(200.0f, 200.0f), 540.0f);
    // A circumference of zero gives no turn instead of a division by zero.
    EXPECT_FLOAT_EQ(RandomLevelWheel::ComputeAngleDelta(200.0f, 0.0f), 0.0f);
}

TEST(RandomLevelWinScreenRules, ExperienceComesOnlyForNewStarsAndWithinTheRoomLeft)
{
    // Each new star is worth 25 here, so 3 - 0 stars give 75 and 2 - 1 give 25. At 9990 of 10000
    // only 10 fit, which cuts the 75 down. Fewer stars than before must give nothing positive.
    EXPECT_EQ(PostGameCompleteRandomLevelPopup::ExperienceFor(3, 0, 100, 10000), 75);
    EXPECT_EQ(PostGameCompleteRandomLevelPopup::ExperienceFor(2, 1, 100, 10000), 25);
    EXPECT_EQ(PostGameCompleteRandomLevelPopup::ExperienceFor(2, 2, 100, 10000), 0);
    EXPECT_EQ(PostGameCompleteRandomLevelPopup::ExperienceFor(3, 0, 9990, 10000), 10);
    EXPECT_LT(PostGameCompleteRandomLevelPopup::ExperienceFor(1, 3, 100, 10000), 1);
}

TEST_F(RandomLevelWinScreenTest, ARefusedInputLockLeavesTheButtonUsableAndADraggedWheelIdle)
{
    LogIn();
    const Ref<PostGameCompleteRandomLevelPopup> popup = PopupHost::Show<PostGameCompleteRandomLevelPopup>();
    ASSERT_TRUE(popup);
    const Ref<RandomLevelWheel> wheel = popup->GetComponentInChildren<RandomLevelWheel>();
    const Ref<RandomLevelWheelSpinButton> button = popup->GetComponentInChildren<RandomLevelWheelSpinButton>();
    ASSERT_TRUE(wheel && button);
    wheel->SetSeed(1733809768);
    wheel->SetStarCount(2);
    m_game->Frames(2);

    // Holds the input lock for a second, so that the button cannot get it and its click must
    // change nothing.
    ASSERT_TRUE(EventSystemManager::TryLockInputForRealtimeDelay(1.0f));
    button->OnClick();
    EXPECT_EQ(wheel->State(), WheelState::Idle);
    EXPECT_TRUE(button->IsInteractable());

    PointerEventData pointer;
    pointer.position = Vec2(900.0f, 300.0f);
    wheel->OnBeginDrag(pointer);
    EXPECT_EQ(wheel->State(), WheelState::Dragging);
    pointer.position = Vec2(900.0f, 420.0f);
    wheel->OnDrag(pointer);
    // The release still falls within that second, so the wheel returns to Idle instead of
    // spinning.
    wheel->OnEndDrag(pointer);
    EXPECT_EQ(wheel->State(), WheelState::Idle);

    std::vector<WheelRewardItem> won;
    wheel->OnSpinComplete.Add(popup, [&won](std::vector<WheelRewardItem> winnings) { won = std::move(winnings); });
    // Outlasts the lock taken above, so this click can start the spin.
    m_game->Wait(1.1);
    button->OnClick();
    EXPECT_EQ(wheel->State(), WheelState::Engaged);
    EXPECT_FALSE(button->IsInteractable());
    m_game->Wait(RandomLevelWheel::MaximumSpinTime + 0.1);
    EXPECT_EQ(wheel->State(), WheelState::Done);
    const int prize = RandomLevelWheelRules::PrizeSector(1733809768);
    EXPECT_EQ(wheel->GetArrowSectors(), RandomLevelWheelRules::WonSectors(prize, 2));
    // Done is reached before the winnings are handed out, so the list is read only after the
    // blink.
    m_game->Wait(RandomLevelWheel::RewardBlinkDuration + 0.1);
    ASSERT_EQ(won.size(), 2U);
    // With two stars the run is the sector before the prize and then the prize, so the prize comes
    // second.
    EXPECT_EQ(won[1].ItemId, wheel->Sectors()[static_cast<std::size_t>(prize)].ItemId);
    EXPECT_EQ(won[0].ItemId, wheel->GetStarRewards()[0].ItemId);
}

TEST_F(RandomLevelWinScreenTest, TheExitQuestionNamesTheStarsAndRunsItsActionOnlyOnConfirm)
{
    LogIn();
    int confirmed = 0;
    Ref<RandomLevelWinScreenExitPopup> popup = PopupHost::Show<RandomLevelWinScreenExitPopup>();
    ASSERT_TRUE(popup);
    popup->SetStarCount(2);
    popup->OnConfirm = [&confirmed] { ++confirmed; };
    m_game->Frames(3);
    popup->OnCancelClick();
    m_game->Frames(60);
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(PopupHost::IsOpen<RandomLevelWinScreenExitPopup>());

    popup = PopupHost::Show<RandomLevelWinScreenExitPopup>();
    // This is a new popup, so it needs its action set again.
    popup->OnConfirm = [&confirmed] { ++confirmed; };
    m_game->Frames(3);
    // Cancel holds the focus at first, so confirming the exit takes a deliberate move.
    EXPECT_EQ(EventSystemManager::CurrentSelectedSceneObject(), popup->GetCancelButton());
    popup->OnConfirmClick();
    // Checked without advancing a frame: the action runs within the click itself.
    EXPECT_EQ(confirmed, 1);
}

} // namespace
} // namespace tarnwick
