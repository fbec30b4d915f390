/*
 * Checks when each reminder falls due, with the wall clock set by hand. The notification service
 * is replaced by one that writes the due time of each notification into a map under its
 * identifier, so a test moves the clock, calls the controller and reads the map. The map lasts for
 * a whole test, which also shows whether outdated reminders are taken back.
 */
#include "cloud/VuzController.h"
#include "drive/Driver.h"
#include "framework/reminders/LocalNotificationUtility.h"
#include "framework/reminders/ReminderNotificationController.h"
#include "platform/Engine.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tarnwick {

namespace {

using Reminders = ReminderNotificationController;

struct WillingService final : NotificationService {
    // Answers yes before returning, so a test need not wait for the permission.
    void RequestAuthorization(std::function<void(bool)> answered) override { answered(true); }
    // Scheduling an identifier again replaces its time. The month is not recorded, so the expected
    // values are day and time alone.
    void Schedule(const Notification& each) override { times[each.identifier] = each.firesAt.Format("dd HH:mm"); }
    void Remove(const std::string& identifier) override { times.erase(identifier); }
    void OpenSystemSettings() override {}

    std::map<std::string, std::string> times;
};

class RemindersTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_driver.Run("login");
        WallClock::UseVirtual(DateTime(2026, 5, 4, 12, 0, 0, DateTimeKind::Utc));
        auto service = std::make_unique<WillingService>();
        // Services takes ownership below, so this plain pointer is valid only as long as the
        // service stays installed.
        m_service = service.get();
        Services::Install(std::move(service));
    }

    Driver m_driver;
    WillingService* m_service = nullptr;
};

TEST_F(RemindersTest, NothingIsScheduledUntilThePlayerHasBeenAsked)
{
    Reminders::RefreshNotifications();
    EXPECT_TRUE(m_service->times.empty());
    Reminders::Instance()->ShowPermissionDialog();
    Reminders::RefreshNotifications();
    // Counted from the 4th, 3 days lead to the 7th and 14 days to the 18th, both at 18:00.
    EXPECT_EQ(m_service->times["churn-3"], "07 18:00");
    EXPECT_EQ(m_service->times["churn-14"], "18 18:00");
}

TEST_F(RemindersTest, TheBonusLevelIsAnnouncedInTheDaytime)
{
    // A reset at 05:00 is announced at 13:00, 8 hours later. The same 8 hours after 14:00 or 23:00
    // would end at 22:00 or 07:00, and both of these are announced at 09:00 on the 6th instead.
    for (const auto& [resetHour, expected] : {std::pair{23, "06 09:00"}, {5, "05 13:00"}, {14, "06 09:00"}}) {
        Reminders::SetBonusLevelNotification(DateTime(2026, 5, 5, resetHour, 0, 0, DateTimeKind::Utc));
        EXPECT_EQ(m_service->times["bonus-level"], expected);
    }
}

TEST_F(RemindersTest, TheCarnivalAndTheSpaceHogsAreAnnouncedByTheDayOfTheWeek)
{
    VuzController::Instance()->SelectedProfile()->CurrentStars = 100;
    // Sets the answer directly, which spares this test the dialog.
    LocalNotificationUtility::SetNotificationPermissionDialogState(NotificationPermissionDialogState::DialogYes);
    // The 2nd of May 2026 is a Saturday.
    for (const auto& [day, carnival, spaceHog] :
        {std::tuple{2, "", "03 18:00"}, {3, "04 18:00", ""}, {6, "07 18:00", "10 18:00"}}) {
        WallClock::UseVirtual(DateTime(2026, 5, day, 12, 0, 0, DateTimeKind::Utc));
        // The map still holds the previous day's entries, so on the 3rd the refresh also has to
        // remove the space-hog reminder made on the 2nd.
        Reminders::RefreshNotifications();
        // The key is looked for first because operator[] would insert an empty entry.
        EXPECT_EQ(m_service->times.contains("carnival") ? m_service->times["carnival"] : "", carnival) << day;
        EXPECT_EQ(m_service->times.contains("space-hog") ? m_service->times["space-hog"] : "", spaceHog) << day;
    }
}

TEST_F(RemindersTest, AnEventIsAnnouncedOnlyForWhatIsStillToCome)
{
    const DateTime now(2026, 5, 10, 12, 0, 0, DateTimeKind::Utc);
    WallClock::UseVirtual(now);
    // The weeks start on the 9th, 16th and 23rd and the event ends on the 30th. The first start
    // has passed and gets no reminder, and the end is announced 3 days ahead, on the 27th.
    const std::vector<DateTime> weeks{now.AddDays(-1), now.AddDays(6), now.AddDays(13)};
    Reminders::SetEventNotifications(now, weeks, now.AddDays(20));
    EXPECT_FALSE(m_service->times.contains("event-week-1"));
    EXPECT_EQ(m_service->times["event-week-2"], "16 12:00");
    EXPECT_EQ(m_service->times["event-week-3"], "23 12:00");
    EXPECT_EQ(m_service->times["event-end"], "27 12:00");
    // Once it is over, the earlier ones go and nothing is announced.
    Reminders::SetEventNotifications(now.AddDays(21), weeks, now.AddDays(20));
    EXPECT_TRUE(m_service->times.empty());
}

TEST_F(RemindersTest, OnlyTheFirstVisitToTheMainMenuCountsAsALaunch)
{
    m_driver.Run("scene MainMenuScene\nwait 1\nscene MainMenuScene\nwait 1");
    EXPECT_EQ(Reminders::AppLaunchCount(), 1);
}

} // namespace

} // namespace tarnwick
