/*
 * Opens the settings from the main menu and works their buttons, sliders and links by mouse and
 * controller commands. Each test starts with the settings popup already open, so it is the one
 * modal popup at that point. The checks read the audio handlers, the window's pending request and
 * the modal count directly, after the script has given the popups time to react.
 */
#include "audio/handlers/StateAudioHandler.h"
#include "drive/Driver.h"
#include "menus/settings/LinkPopups.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WindowMode.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Play("login\nscene MainMenuScene\nwait 2\nclick SmallRoundButtonsPopup/Settings\nwait popup SettingsPopup");
    }
    void Play(std::string_view script) { m_driver.Run(script); }

    Driver m_driver;
};

TEST_F(SettingsTest, ClosingTwiceLowersTheModalCountOnce)
{
    // A reference, not a copy, so every later check reads the count as it is then.
    const int& modals = GameController::Instance()->ModalPopupsOpen;
    EXPECT_EQ(modals, 1);
    const Ref<Popup> settings = PopupHost::TopmostPopup();
    settings->Close();
    settings->Close();
    EXPECT_EQ(modals, 0);
    const auto support = [] { return Ref<Popup>(PopupHost::Show<SupportPopup>()); };
    const auto community = [] { return Ref<Popup>(PopupHost::Show<DiscordPopup>()); };
    // Both popups go through one signature, since showing them differs only in the template
    // argument.
    for (const std::function<Ref<Popup>()>& show : {std::function(support), std::function(community)}) {
        // Once after it has started, and once in the frame in which it was shown.
        for (const bool started : {true, false}) {
            // In the second round no frame runs between showing and closing, so a popup closed
            // before it has started must still leave the count at 0.
            const Ref<Popup> popup = show();
            if (started) {
                Play("wait 0.5");
                EXPECT_EQ(modals, 1);
            }
            popup->Close();
            popup->Close();
            Play("wait 1");
            EXPECT_EQ(modals, 0) << started;
        }
    }
}

TEST_F(SettingsTest, AControllerMovesASliderAndSilenceComesBackAtOne)
{
    // One step left takes the music from its full 10 to 9.
    Play("click SettingsPopup/Sound\nwait popup SoundSettingsPopup\npad Down\nwait 0.5\npad Left\nwait 0.5");
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 9);
    Play("pad Left 3");
    EXPECT_FALSE(StateAudioHandler::Music.IsOn());
    // Switching the music on again gives 1, neither 0, which could not be heard, nor the earlier
    // 9. The effects keep their 10 throughout.
    Play("wait 0.5\npad South");
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 1);
    EXPECT_EQ(StateAudioHandler::Sfx.Volume(), 10);
    Play("pad East\nwait closed SoundSettingsPopup\nexpect popups has SettingsPopup");
}

TEST_F(SettingsTest, TheCreditsRollForEverInBothDirections)
{
    Play("click SettingsPopup/Credits\nwait popup CreditsPopup");
    const Ref<RectTransform> roll = RectTransform::Of(GameObject::Find("Paper/Roll"));
    // Up carries the roll beyond half its height; after 15 seconds left to itself it must be found
    // below that mark again.
    Play("pad Up 1");
    EXPECT_GT(roll->AnchoredPosition().y, roll->Size().y / 2.0f);
    Play("wait 15");
    EXPECT_LT(roll->AnchoredPosition().y, roll->Size().y / 2.0f);
    Play("pad South\nwait closed CreditsPopup\nwait closed BackPopup\nexpect focus == Credits");
}

TEST_F(SettingsTest, LinksWithoutAnAddressAreNotOffered)
{
    // Compares presence with the address both ways, so the test holds whether or not an address is
    // configured.
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Buttons/Support")), !SupportPopup::SupportURL().empty());
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Extras/Community")), !DiscordPopup::DiscordURL().empty());
}

TEST_F(SettingsTest, TheFullScreenButtonAsksTheWindowToSwitchOnceAPressAndLeavesTheSettingsOpen)
{
    // Taking a request also clears it. This makes sure that none is pending, and the pair of
    // checks after the click proves that one press leaves exactly one.
    ASSERT_FALSE(WindowMode::TakeToggleRequest());
    Play("click SettingsPopup/FullScreen\nwait 0.2");
    EXPECT_TRUE(WindowMode::TakeToggleRequest());
    EXPECT_FALSE(WindowMode::TakeToggleRequest());
    Play("expect popups has SettingsPopup");
    // A controller reaches it at the end of the bottom row.
    Play("pad Down\npad Down\npad Right\npad Right\npad Right\nexpect focus == FullScreen\npad South\nwait 0.2");
    EXPECT_TRUE(WindowMode::TakeToggleRequest());
}

} // namespace

} // namespace tarnwick
