#include "menus/common/NotificationIcon.h"
#include "drive/Driver.h"
#include "features/carnival/FortuneWheelController.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "server/records/FeatureConfigs.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class NotificationIconTest : public testing::Test {
protected:
    void Play(std::string_view script) { m_driver.Run(script); }
    void OpenCarnival() { Play("scene DailyChallengeLobbyScene\nwait popup DailyChallengeLobbyPopup\nwait 1"); }
    static bool BadgeShown()
    {
        return GameObject::Find("Tabs/Wheel")->GetTransform()->Find("Face/Spin")->GetGameObject()->ActiveSelf();
    }
    static void Spin() { FortuneWheelController::Instance()->AddReward({Constants::Inventory::CarnivalCurrency, 3}); }

    Driver m_driver;
};

TEST_F(NotificationIconTest, TheWheelTabWearsItsBadgeWhileTheDaysFreeSpinWaits)
{
    Play("login\nprogress 1 15 3");
    // As the loading scene does.
    FortuneWheelController::Instance()->Synchronize(nullptr, 0);
    OpenCarnival();
    EXPECT_TRUE(BadgeShown());
    // Another kind leaves it alone.
    NotificationIcon::ReceiveNotification(NotificationType::GiftsInInbox);
    NotificationIcon::ClearNotification(NotificationType::GiftsInInbox);
    EXPECT_TRUE(BadgeShown());
    Spin();
    Play("wait 0.5");
    EXPECT_FALSE(BadgeShown());
    // A badge made while its kind is cleared starts hidden, and midnight brings the next spin to it.
    OpenCarnival();
    EXPECT_FALSE(BadgeShown());
    Play("date 2026-05-05T00:00:05Z\nwait 0.5");
    EXPECT_TRUE(BadgeShown());
    NotificationIcon::ClearAll();
    EXPECT_FALSE(BadgeShown());
}

} // namespace
} // namespace tarnwick
