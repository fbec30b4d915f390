#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/time/DateTime.h"

#include <span>

namespace tarnwick {

/// Works out the reminders that ask the player to come back, and counts the game's launches.
class ReminderNotificationController final : public Singleton<ReminderNotificationController> {
public:
    static constexpr int DaysPerWeek = 7;
    static constexpr int SundayOrdinal = 7;
    static constexpr int DadaruRavudeNotificationMinDelayHours = 8;
    static constexpr int LocalDaytimeWindowStartHour = 9;
    static constexpr int LocalDaytimeWindowEndHour = 21;

    /// Schedules them all anew, if the player and the system allow it.
    static void RefreshNotifications();
    static int AppLaunchCount();
    static void SetAppLaunchCount(int count);

    void AskForNotificationPermission();
    void ShowPermissionDialog();
    void OpenSystemSettings() const;

    /// All moments are on the event's clock.
    static void SetEventNotifications(DateTime now, std::span<const DateTime> weekStarts, DateTime end);
    /// For the golden island's bonus level, which is next reset at that moment.
    static void SetBonusLevelNotification(DateTime nextReset);

private:
    void Awake() override;
    void CountLaunch(const std::string& sceneName);
    void ProcessNotifications();
    void SetAllNotifications();

    bool m_appCountIncremented = false;
};

} // namespace tarnwick
