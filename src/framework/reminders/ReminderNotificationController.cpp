/*
 * Turns the current date, the carnival, the running or coming event and the bonus level into
 * scheduled notifications. A refresh finds the controller, checks the stored dialog state, asks
 * the system for authorization and schedules from the callback, so nothing is set before the grant
 * arrives. The identifiers are fixed strings, which lets a later refresh replace or remove what an
 * earlier one left. The controller also listens for scene loads to count launches, and runs the
 * dialog whose answer the refresh depends on.
 */
#include "framework/reminders/ReminderNotificationController.h"

#include "features/carnival/random/RandomLevelController.h"
#include "features/events/EventController.h"
#include "framework/reminders/LocalNotificationUtility.h"
#include "framework/shell/SceneChanger.h"
#include "framework/shell/SettingsManager.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(ReminderNotificationController);

namespace {

using Controller = ReminderNotificationController;

constexpr int ReminderHour = 18;
constexpr int CarnivalVariants = 3;
constexpr int EventEndWarningDays = 3;
// Highest week number whose reminder is cleared before an event is scheduled anew.
constexpr int MaxEventWeeks = 12;
constexpr auto ReminderSound = "ui_reminder_notification.wav";

/// Replaces the earlier reminder with that identifier.
void Remind(std::string identifier, std::string_view key, TimeSpan fromNow, const char* sound = ReminderSound)
{
    LocalNotificationUtility::CreateNotification(fromNow, std::move(identifier),
        Localizer::GetLocalizationByIdentifier("REMINDER_TITLE").translation,
        Localizer::GetLocalizationByIdentifier(key).translation, sound);
}

// Time left until 18:00 on the day that lies `days` after today. At 20:00, one day ahead gives 22
// hours. Zero days would give a negative span after 18:00, so callers pass at least 1.
TimeSpan UntilEveningIn(int days)
{
    const DateTime now = WallClock::Now();
    return now.AddDays(days).Date().AddHours(ReminderHour) - now;
}

// The days count from the moment of the refresh, so each refresh pushes all three reminders out
// again.
void SetChurnNotifications()
{
    Remind("churn-3", "NOTIFICATION_CHURN_3D", UntilEveningIn(3));
    Remind("churn-7", "NOTIFICATION_CHURN_7D", UntilEveningIn(7));
    Remind("churn-14", "NOTIFICATION_CHURN_14D", UntilEveningIn(14));
}

void SetCarnivalNotifications()
{
    // Both are removed first because the code below may set only one of them or neither, and the
    // old one would otherwise stay scheduled.
    LocalNotificationUtility::RemoveNotification("carnival");
    LocalNotificationUtility::RemoveNotification("space-hog");
    if (!EpisodeController::Instance()->IsAreaAccessible(EpisodeWorld::DailyChallenge)) {
        return;
    }
    // With Wednesday as 3 this gives 4, and with Saturday as 6 it gives 1. The remainder turns a
    // full week into 0, so Sunday counts as today and not as seven days ahead.
    const int daysToSunday
        = (Controller::SundayOrdinal - static_cast<int>(WallClock::Now().DayOfWeek())) % Controller::DaysPerWeek;
    // The carnival reminder is for tomorrow evening. On a Saturday the other reminder falls at
    // that same time, so this one is left out.
    if (daysToSunday != 1) {
        const int variant = Random::Cosmetic().Range(1, CarnivalVariants + 1);
        Remind("carnival", fmt::format("SHORT_NOTIFICATION_CARNIVAL_{}", variant), UntilEveningIn(1));
    }
    // On a Sunday the span could already be over, so no reminder is set for that day.
    if (daysToSunday != 0) {
        Remind("space-hog", "SHORT_NOTIFICATION_SPACEHOG_1", UntilEveningIn(daysToSunday));
    }
}

std::string EventWeekIdentifier(int week)
{
    return fmt::format("event-week-{}", week);
}

// Moves a moment into the hours from 9:00 up to 21:00. A moment of 22:30 becomes midnight of the
// next day and then 9:00, 03:00 becomes 9:00 of the same day, and 14:30 stays. Exactly 21:00
// already counts as too late.
DateTime IntoDaytime(DateTime moment)
{
    if (moment.Hour() >= Controller::LocalDaytimeWindowEndHour) {
        moment = moment.Date().AddDays(1);
    }
    return std::max(moment, moment.Date().AddHours(Controller::LocalDaytimeWindowStartHour));
}

} // namespace

void ReminderNotificationController::Awake()
{
    if (const Ref<Controller> existing = Find(); existing && &*existing != this) {
        // A second controller removes its whole object and returns before it subscribes, so a
        // launch is not counted by both.
        Destroy(GetGameObject());
        return;
    }
    SetSingletonName();
    SceneManager::SceneLoaded.Add(this, [this](const std::string& name, LoadSceneMode) { CountLaunch(name); });
}

void ReminderNotificationController::CountLaunch(const std::string& sceneName)
{
    // The scene is compared first, so loading another scene does not use up the flag. Later
    // returns to the main menu find it set and leave the count alone.
    if (sceneName == SceneChanger::GetSceneByTag(SceneTag::MainMenu) && !std::exchange(m_appCountIncremented, true)) {
        SetAppLaunchCount(AppLaunchCount() + 1);
    }
}

int ReminderNotificationController::AppLaunchCount()
{
    return SettingsManager::Instance()->GetInt(SettingsManager::Setting::AppLaunchCount);
}

void ReminderNotificationController::SetAppLaunchCount(int count)
{
    SettingsManager::Instance()->SetInt(SettingsManager::Setting::AppLaunchCount, count);
}

void ReminderNotificationController::RefreshNotifications()
{
    Log::Info("Trying to refresh notification schedule");
    if (const Ref<Controller> controller = Find()) {
        controller->ProcessNotifications();
    }
}

void ReminderNotificationController::ProcessNotifications()
{
    // The system is not asked before the game's own dialog has been answered, so its prompt cannot
    // come up unannounced from a refresh.
    if (!LocalNotificationUtility::NotificationPermissionDialogShown()) {
        Log::Info("Notification permission dialog not shown");
        return;
    }
    LocalNotificationUtility::RequestAuthorization(this, [this](bool granted) {
        if (granted) {
            SetAllNotifications();
        } else {
            Log::Info("Notification permission not granted");
        }
    });
}

void ReminderNotificationController::SetAllNotifications()
{
    Log::Info("Refresh notification schedule");
    SetChurnNotifications();
    SetCarnivalNotifications();
    const Ref<EventController> events = EventController::Find();
    const std::string eventId = EventController::GetActiveOrUpcomingEvent();
    // An event without levels gets no reminders, even when its dates are known.
    if (events && !eventId.empty() && events->GetLevels(eventId) != nullptr) {
        std::vector<DateTime> weekStarts;
        // Weeks count from 1, so the start of week 1 lands at index 0. SetEventNotifications
        // relies on this order to number them again.
        for (int week = 1; week <= events->GetNumberOfWeeks(eventId); ++week) {
            weekStarts.push_back(EventController::WeekStartDate(eventId, week));
        }
        SetEventNotifications(WallClock::Now(), weekStarts, events->EventEndDate(eventId));
    }
    const Ref<RandomLevelController> levels = RandomLevelController::Find();
    if (levels && levels->IsDadaruRavudeUnlocked()) {
        if (const std::optional<DateTime> reset = levels->GetNextDadaruRavudeReset()) {
            SetBonusLevelNotification(*reset);
        }
    }
}

// Clears the earlier event reminders, then sets one for each week still to start and one before
// the end. Clearing comes first because a past week sets nothing that would replace its old
// reminder, and the event before may have had more weeks.
void ReminderNotificationController::SetEventNotifications(
    DateTime now, std::span<const DateTime> weekStarts, DateTime end)
{
    for (int week = 1; week <= MaxEventWeeks; ++week) {
        LocalNotificationUtility::RemoveNotification(EventWeekIdentifier(week));
    }
    LocalNotificationUtility::RemoveNotification("event-end");
    for (int week = 1; const DateTime start : weekStarts) {
        // A start equal to `now` counts as past. With three weeks of which the first has begun,
        // only event-week-2 and event-week-3 are set, both with the second text and sound.
        if (start > now && now < end) {
            const bool isFirst = week == 1;
            Remind(EventWeekIdentifier(week), isFirst ? "NOTIFICATION_EGG_HUNT_1" : "NOTIFICATION_EGG_HUNT_2",
                start - now, isFirst ? "Pig1.wav" : "Pig2.wav");
        }
        // Counts past weeks too, so that an identifier keeps to its week whenever the refresh
        // happens.
        ++week;
    }
    // An event that ends on the 20th at 10:00 is announced on the 17th at 10:00. With three days
    // or less to go there is no warning.
    if (const DateTime warning = end.AddDays(-EventEndWarningDays); warning > now) {
        Remind("event-end", "NOTIFICATION_EGG_HUNT_3", warning - now, "Pig3.wav");
    }
}

void ReminderNotificationController::SetBonusLevelNotification(DateTime nextReset)
{
    // The delay is added in local time before the daytime window applies. A reset at 14:00 gives
    // 22:00 and so 9:00 the next morning, while one at 04:00 gives 12:00 and stays.
    const DateTime moment = IntoDaytime(nextReset.ToLocalTime().AddHours(DadaruRavudeNotificationMinDelayHours));
    if (const DateTime now = WallClock::Now(); moment > now) {
        Remind("bonus-level", "RANDOM_LEVEL_NOTIFICATION", moment - now);
    }
}

void ReminderNotificationController::AskForNotificationPermission()
{
    // Captures nothing, so unlike the other button's callback it needs no guard against the
    // controller being destroyed.
    const auto refuse = [] {
        LocalNotificationUtility::SetNotificationPermissionDialogState(NotificationPermissionDialogState::DialogNo);
    };
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "PLAYER_PROFILE_NOTIFICATIONS",
        .MessageLocalizationKey = "PLAYER_PROFILE_NOTIFICATIONS_MESSAGE",
        .LButtonLocalizationKey = "DIALOG_NO",
        .RButtonLocalizationKey = "DIALOG_YES",
        .LButtonCallback = refuse,
        .RButtonCallback = Guarded(this, [this] { ShowPermissionDialog(); }),
    });
}

void ReminderNotificationController::ShowPermissionDialog()
{
    // The player's "yes" is stored before the system is asked, so it stands whatever the system
    // answers. The callback only logs, and reminders are set by the next RefreshNotifications.
    LocalNotificationUtility::SetNotificationPermissionDialogState(NotificationPermissionDialogState::DialogYes);
    LocalNotificationUtility::RequestAuthorization(this, [](bool granted) {
        if (granted) {
            Log::Info("Permission to show local notifications was granted");
        }
    });
}

void ReminderNotificationController::OpenSystemSettings() const
{
    Services::Notifications().OpenSystemSettings();
}

} // namespace tarnwick
