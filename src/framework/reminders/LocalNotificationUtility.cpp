/*
 * Schedules and cancels the system's local notifications through Services, and keeps the player's
 * answer to the game's own question in SettingsManager. Scheduling by delay goes through
 * scheduling by moment. The two questions about the answer both read the one stored integer, so
 * they change as soon as a new state is set.
 */
#include "framework/reminders/LocalNotificationUtility.h"

#include "framework/shell/SettingsManager.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"

namespace tarnwick::LocalNotificationUtility {

namespace {

constexpr auto StateSetting = SettingsManager::Setting::NotificationPermissionDialogState;

} // namespace

void CreateNotification(
    TimeSpan fromNow, std::string identifier, std::string title, std::string body, std::string sound)
{
    // WallClock gives the moment, so a delay of two hours asked for at 10:00 is scheduled for
    // 12:00.
    CreateNotification(
        WallClock::Now() + fromNow, std::move(identifier), std::move(title), std::move(body), std::move(sound));
}

void CreateNotification(DateTime moment, std::string identifier, std::string title, std::string body, std::string sound)
{
    Services::Notifications().Schedule(
        {std::move(identifier), std::move(title), std::move(body), std::move(sound), moment});
}

void RemoveNotification(const std::string& identifier)
{
    Services::Notifications().Remove(identifier);
}

void RequestAuthorization(Owner host, std::function<void(bool granted)> answered)
{
    // The guard ties the callback to its host, so a caller may capture its own `this`.
    Services::Notifications().RequestAuthorization(Guarded(host, std::move(answered)));
}

NotificationPermissionDialogState NotificationPermissionDialogPref()
{
    return static_cast<NotificationPermissionDialogState>(SettingsManager::Instance()->GetInt(StateSetting));
}

void SetNotificationPermissionDialogState(NotificationPermissionDialogState state)
{
    SettingsManager::Instance()->SetInt(StateSetting, static_cast<int>(state));
}

bool NotificationPermissionDialogShown()
{
    // True after a "no" as well as a "yes".
    return NotificationPermissionDialogPref() != NotificationPermissionDialogState::NotShown;
}

bool InGameNotificationPermissionDialogNo()
{
    return NotificationPermissionDialogPref() == NotificationPermissionDialogState::DialogNo;
}

} // namespace tarnwick::LocalNotificationUtility
