/*
 * Checks when the review prompt appears by asking for it directly after a given level index and
 * looking for the dialog. The fixture fulfils the conditions on launch count and address, so a
 * test only has to take one away.
 */
#include "view/ReviewPrompt.h"
#include "drive/Driver.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class ReviewPromptTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_driver.Run("login\nscene MainMenuScene\nwait 2");
        Resources::Define("Config/Links", R"({"review": "https://example.org/review"})");
        SettingsManager::Instance()->SetInt(SettingsManager::Setting::AppLaunchCount, 2);
    }

    /// Whether the prompt opens after the level at that index of the first episode; closes it again.
    bool AsksAfter(int levelIndex)
    {
        ReviewPrompt::ShowIfDue(levelIndex);
        const Ref<MessageDialogPopup> dialog = PopupHost::Get<MessageDialogPopup>();
        if (!dialog) {
            return false;
        }
        dialog->Close();
        // Waits until the dialog is gone, or the next call could find this one and report a prompt
        // that was never shown.
        m_driver.Run("wait closed MessageDialogPopup");
        return true;
    }

    Driver m_driver;
};

TEST_F(ReviewPromptTest, AsksFromTheLastLevelOfTheFirstEpisodeAndThenNotForAWeek)
{
    // Index 34 is one short of the threshold and 35 reaches it. The repeat at 35 is refused
    // because the prompt has just been shown.
    EXPECT_FALSE(AsksAfter(34));
    EXPECT_TRUE(AsksAfter(35));
    EXPECT_EQ(KeyValueStore::GetInt(ReviewPrompt::RequestReviewAttemptsKey), 1);
    EXPECT_FALSE(AsksAfter(35));
}

TEST_F(ReviewPromptTest, NeverAsksOnTheFirstLaunchOrWithoutAnAddress)
{
    // One condition fails at a time: first the launch count with an address present, then the
    // address with the count restored to 2.
    SettingsManager::Instance()->SetInt(SettingsManager::Setting::AppLaunchCount, 1);
    EXPECT_FALSE(AsksAfter(35));
    SettingsManager::Instance()->SetInt(SettingsManager::Setting::AppLaunchCount, 2);
    Resources::Define("Config/Links", R"({"review": ""})");
    EXPECT_FALSE(AsksAfter(35));
}

} // namespace
} // namespace tarnwick
