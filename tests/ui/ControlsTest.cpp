/*
 * Plays mouse, finger, keyboard and gamepad input on the controls of the KitGallery popup and
 * checks what they report. Play runs script commands against the live screen; the tests then read
 * the controls' state directly, or count the calls of their callbacks. Waits inside the scripts
 * give scrolling and animations time to come to rest before a position is compared.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "ui/ScreenTest.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/effects/PopupImpactAnimation.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

namespace {

using ControlsTest = ScreenTest;

TEST_F(ControlsTest, AButtonAnswersEveryDeviceUnlessItIsDeafOrThePressLeavesIt)
{
    const Ref<Button> button = Find<Button>("Buttons/Ok");
    int clicks = 0;
    // The count runs through the whole test: four devices make 4, and it must still be 4 after the
    // presses that do not count.
    button->onClick.Add(button, [&] { ++clicks; });
    Play("click Ok\nfinger Ok\nkey Enter\npad South");
    EXPECT_EQ(clicks, 4);

    // The press starts on the button but is let go 400 units away.
    Play("swipe Ok 0 400");
    button->SetInteractable(false);
    Play("click Ok\nkey Enter");
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClickingAndTheFocusScrollsItToo)
{
    const Ref<ScrollRect> list = Find<ScrollRect>("Rows/List");
    Find<Button>("First")->onClick.Add(list, [] { ADD_FAILURE() << "A drag must not click"; });
    Play("swipe First 0 300\nwait 1.5");
    EXPECT_NEAR(list->NormalizedPosition().y, 0.0f, 0.01f);

    // The position is 1 with the first row in view and 0 at the other end, so moving the focus up
    // to that row has to bring the list all the way back.
    Play("click Ok\npad Up\npad Up\npad Up\nwait 1");
    EXPECT_EQ(Focus(), "First");
    EXPECT_NEAR(list->NormalizedPosition().y, 1.0f, 0.01f);
}

TEST_F(ControlsTest, TogglesSlidersAndDropdownsTakeThePlayersChoice)
{
    Play("click Check\nclick Volume\nkey Right\nclick Choice\nkey Down\nkey Enter");
    EXPECT_FALSE(Find<Toggle>("Check")->IsOn());
    EXPECT_NEAR(Find<Slider>("Volume")->Value(), 0.6f, 0.01f);
    EXPECT_EQ(Find<Dropdown>("Choice")->Value(), 1);
    EXPECT_EQ(Focus(), "Choice");

    // Escape is used up by the open list; the popup around it stays.
    Play("click Choice\nkey Escape\nwait 1");
    EXPECT_FALSE(Find<Dropdown>("Choice")->IsExpanded());
    EXPECT_EQ(Popups(), R"(["KitGallery"])");
}

TEST_F(ControlsTest, AFieldCountsCharactersReadsNoMarkupAndKeepsItsKeys)
{
    const Ref<InputField> field = Find<InputField>("Fields/Name");
    // The field holds 8 characters: of the 10 typed (3 for the tag, 2 umlauts, 5 ideographs) 8 are
    // kept, and Backspace leaves 7. Counted in bytes those 8 would be 16.
    Play("click Name\ntext <b>äö鳥鳥鳥鳥鳥\nkey Backspace\nkey Escape\nwait 0.5");
    EXPECT_EQ(field->Text(), "<b>äö鳥鳥");
    EXPECT_FALSE(field->TextComponent()->Style().richText);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(Popups(), R"(["KitGallery"])");
}

TEST_F(ControlsTest, PagesTurnBySwipeAndButtonWhilePaused)
{
    const auto pager = Find<HorizontalScrollController>("Pager");
    // With game time stopped, page turns that ran on scaled time would never arrive.
    Time::SetTimeScale(0.0f);
    Play("swipe Pager -40 0");
    // A swipe of 40 is too short to turn the page, while the one of 200 below turns it.
    EXPECT_EQ(pager->GetCurrentPage(), 0);
    Play("swipe One -200 0\nwait 1");
    EXPECT_NEAR(pager->GetPageCursor(), 1.0f, 0.01f);
    EXPECT_FALSE(pager->NextButton()->ActiveSelf());
    Play("click Previous");
    EXPECT_EQ(pager->GetCurrentPage(), 0);
}

TEST_F(ControlsTest, ARewardFliesIntoACounterThatBumpsAndSettles)
{
    const auto counter = Find<PopupImpactAnimation>("Counters/Coins");
    const Ref<Transform> target = counter->GetTransform();
    const Vec2 rest = target->Position2D();
    int arrivals = 0;
    const auto trail
        = FlyingReceivableTrail::Create(LoadTemplate("UI/FlyingReward")->GetComponent<FlyingReceivableTrail>(),
            PopupHost::Instance()->PopupAdjust(), target, Find<Image>("Star1/Lit"), [&](int count) {
                arrivals += count;
                // The second bump begins while the first is under way and must not take the
                // displaced position for the resting one; the last expectation would show the
                // drift.
                counter->Play();
                counter->Play();
            });
    m_driver.WaitUntil("the arrival", [&] { return arrivals > 0; });
    EXPECT_LT(Distance(trail->GetTransform()->Position2D(), rest), 0.01f);

    // The reward has arrived already, so finishing must not report it again: arrivals stays 1.
    trail->FinishImmediately();
    Play("wait 1");
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(trail);
    EXPECT_LT(Distance(target->Position2D(), rest), 0.01f);
}

} // namespace

} // namespace tarnwick
