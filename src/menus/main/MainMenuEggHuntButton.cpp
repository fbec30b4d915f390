/*
 * Counts down to the end of the active event on its main menu button and opens the event's lobby
 * on a click. OnEnable resets the button, then looks for an active event and hands it to
 * ShowActiveEvent, which starts the countdown routine. That routine ends itself once the event is
 * over. A filled m_eventId is what tells the click handler that there is a lobby to enter.
 */
#include "menus/main/MainMenuEggHuntButton.h"

#include "features/events/EventController.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/SceneChanger.h"
#include "menus/main/EntryButtons.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/roots/FeatureLobbyRoots.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "server/ServerTimeManager.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuEggHuntButton);

namespace {

// Seconds between two refreshes of a countdown, by its largest unit.
constexpr float DaysRefresh = 60.0f;
constexpr float HoursRefresh = 10.0f;
constexpr float SecondsRefresh = 1.0f;

} // namespace

// Picks the wait by the largest unit left: 2 days give 60 seconds, 5 hours give 10 and 12 minutes
// give 1. The test for days has the last word, so 2 days and 0 hours also give 60. A remainder of
// exactly zero is still formatted as a time; only a negative one shows dashes.
MainMenuEggHuntButton::CountdownStep MainMenuEggHuntButton::CountdownFor(TimeSpan remaining)
{
    if (remaining < TimeSpan::Zero()) {
        return {"---", SecondsRefresh};
    }
    const float withinDay = remaining.Hours() >= 1 ? HoursRefresh : SecondsRefresh;
    return {TimeUtil::FormatTimeLeftVerbose(remaining), remaining.Days() >= 1 ? DaysRefresh : withinDay};
}

void MainMenuEggHuntButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("eventDurationTimerText", m_eventDurationTimerText);
}

void MainMenuEggHuntButton::OnEnable()
{
    // Stopping the timer and clearing the id first keeps an earlier event from surviving when the
    // button is enabled again. The label's parent stays hidden unless an active event with a level
    // list is found.
    m_timer.Stop();
    m_eventId.clear();
    m_eventDurationTimerText->GetTransform()->Parent()->GetGameObject()->SetActive(false);
    const Ref<EventController> events = EventController::Find();
    const std::string eventId = EventController::GetActiveEvent();
    if (events && !eventId.empty() && events->GetLevels(eventId) != nullptr) {
        ShowActiveEvent(eventId, events->EventEndDate(eventId));
    }
}

void MainMenuEggHuntButton::ShowActiveEvent(std::string eventId, DateTime end)
{
    // The id and the end time must be set before the routine starts, because CountDown reads both.
    // Stopping the old timer keeps two countdowns from writing to the same label.
    m_eventId = std::move(eventId);
    m_eventEndTime = end;
    m_eventDurationTimerText->GetTransform()->Parent()->GetGameObject()->SetActive(true);
    m_timer.Stop();
    m_timer = StartRoutine(CountDown());
}

Routine MainMenuEggHuntButton::CountDown()
{
    while (true) {
        if (EventController::IsEventTimeOver(m_eventId)) {
            if (const Ref<EventController> events = EventController::Find()) {
                events->ConfigureMainMenuButton();
            }
            co_return;
        }
        // The current time is converted to local time before the subtraction, so m_eventEndTime
        // has to be local as well. An end at 18:00 seen at 16:30 leaves 1.5 hours and a wait of 10
        // seconds.
        const CountdownStep step
            = CountdownFor(m_eventEndTime - ServerTimeManager::ApproximateRealUtcNow().ToLocalTime());
        m_eventDurationTimerText->SetText(step.text);
        co_await SecondsOrNewLanguage(step.wait);
    }
}

void MainMenuEggHuntButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock) || !MainMenuButtonsPopup::IsEventUnlocked()) {
        return;
    }
    if (EnterEventLobby()) {
        // The base click handling runs only when a lobby was entered. Without an event, the dialog
        // appears if the server time or the start date is unknown; if both are known, the click
        // has no further effect.
        ButtonBase::OnClick();
    } else if (!ServerTimeManager::HasServerTime()
        || !EventController::IsEventStartingDateKnown(EventController::GetActiveOrUpcomingEvent())) {
        ShowOfflineDialog();
    }
}

bool MainMenuEggHuntButton::EnterEventLobby() const
{
    if (!m_eventId.empty()) {
        EventLobbyMenuRoot::RequestEvent({});
        SceneChanger::LoadSceneByTag(SceneTag::EventAreaLobby);
    }
    return !m_eventId.empty();
}

void MainMenuEggHuntButton::ShowOfflineDialog()
{
    // OnEnable has to come first, as it looks for the event again and fills m_eventId. If there is
    // still none, EnterEventLobby does nothing.
    const Callback<> onNewTime = Guarded(this, [this] {
        OnEnable();
        EnterEventLobby();
    });
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "ERROR_ICLOUD_DRIVE",
        .MessageLocalizationKey = "ERROR_ICLOUD_DRIVE_DESC",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
        .LButtonCallback = [onNewTime] { ServerTimeManager::FetchNewTime(onNewTime); },
    });
}

} // namespace tarnwick
