/*
 * Feeds raw events into InputFeed and reads them back through Input and InputActions after running
 * frames. What was fed becomes visible with the next frame, so the place of each Frames call
 * decides which events share a frame, and that sharing is what most of these tests are about.
 */
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputFeed.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickOrATapWithinOneFrameIsNotLost)
{
    // Press and release arrive before the same frame. The frame shows the press and the next one
    // shows the button up; likewise the touch begins in one frame, ends in the next and is gone in
    // the third.
    InputFeed::Set(MouseButton::Left, true);
    InputFeed::Set(MouseButton::Left, false);
    InputFeed::ReportTouch(77, TouchPhase::Began, {10.0f, 20.0f});
    InputFeed::ReportTouch(77, TouchPhase::Ended, {10.0f, 20.0f});
    Frames();
    EXPECT_TRUE(Input::Get(MouseButton::Left).pressed);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Began);
    Frames();
    EXPECT_FALSE(Input::Get(MouseButton::Left).held);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Ended);
    Frames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItIsLifted)
{
    Input::SetMultiTouchEnabled(false);
    InputFeed::ReportTouch(1, TouchPhase::Began, {10.0f, 20.0f});
    InputFeed::ReportTouch(2, TouchPhase::Began, {50.0f, 20.0f});
    Frames();
    InputFeed::ReportTouch(2, TouchPhase::Moved, {60.0f, 20.0f});
    InputFeed::ReportTouch(1, TouchPhase::Ended, {10.0f, 20.0f});
    Frames();
    // The one touch is finger 1, ending. Finger 2 began while finger 1 was down, so its move is
    // not reported either.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Ended);
    // Finger 2 is lifted before multi-touch returns, so the two touches counted below are fingers
    // 3 and 4.
    InputFeed::ReportTouch(2, TouchPhase::Ended, {60.0f, 20.0f});
    Input::SetMultiTouchEnabled(true);
    InputFeed::ReportTouch(3, TouchPhase::Began, {10.0f, 20.0f});
    InputFeed::ReportTouch(4, TouchPhase::Began, {50.0f, 20.0f});
    Frames();
    EXPECT_EQ(Input::Touches().size(), 2u);
}

TEST_F(InputTest, AButtonHeldWhileItsMapIsOffCountsOnlyWhenPressedAnew)
{
    const InputAction& submit = InputActions::Find("UiSubmit");
    InputActions::SetMapEnabled("UI", false);
    InputFeed::Set(Key::Enter, true);
    Frames();
    InputActions::SetMapEnabled("UI", true);
    Frames();
    // Enter is still down, but it went down while the map was off.
    EXPECT_FALSE(submit.IsPressed());

    InputFeed::Set(Key::Enter, false);
    // A frame between release and press lets the action see the key up, which makes the next press
    // a new one.
    Frames();
    InputFeed::Set(Key::Enter, true);
    Frames();
    EXPECT_TRUE(submit.WasPressedThisFrame());
}

TEST_F(InputTest, AControllerThatIsPulledOutLetsGo)
{
    InputFeed::ConnectPad("Pad", PadStyle::Letters);
    InputFeed::Set(PadButton::South, true);
    InputFeed::MoveStick(PadStick::Left, {1.0f, 0.0f});
    Frames();
    EXPECT_EQ(Input::PadCount(), 1);
    EXPECT_GT(InputActions::Find("UiHorizontal").Value(), 0.9f);

    // No release of the button or stick is fed: the disconnection alone must clear both.
    InputFeed::DisconnectPad("Pad");
    Frames();
    EXPECT_EQ(Input::PadCount(), 0);
    EXPECT_FALSE(Input::Get(PadButton::South).held);
    EXPECT_EQ(InputActions::Find("UiHorizontal").Value(), 0.0f);
}

} // namespace
} // namespace tarnwick
