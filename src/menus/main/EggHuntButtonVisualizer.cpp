/*
 * Turns a status into the look of the egg-hunt button. SetVisualState first clears what the
 * previous status left behind, then sets a fixed text, a star count or a countdown. A countdown is
 * a routine held in m_timer that rewrites the bubble about once a second and moves the button on
 * when its date arrives, either through EventController or by calling SetVisualState itself. Once
 * all events are over, Start hides the button and status changes are ignored.
 */
#include "menus/main/EggHuntButtonVisualizer.h"

#include "features/events/EventController.h"
#include "framework/helpers/TimeUtil.h"
#include "menus/common/CharacterAnimations.h"
#include "menus/main/MainMenuButtonsPopup.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntButtonVisualizer);

void EggHuntButtonVisualizer::Describe(Fields& fields)
{
    fields.Add("m_character", m_character);
    fields.Add("m_lockBubble", m_lockBubble);
    fields.Add("m_remainingStars", m_remainingStars);
    fields.Add("m_glow", m_glow);
}

void EggHuntButtonVisualizer::Start()
{
    if (EventController::AllEventsOver()) {
        GetGameObject()->SetActive(false);
    }
}

void EggHuntButtonVisualizer::LateUpdate()
{
    if (m_glow && m_glow->ActiveSelf()) {
        // Unscaled time keeps the glow turning while the game's time is slowed or paused. At 60
        // frames a second it moves about -1.17 degrees a frame.
        m_glow->GetTransform()->Rotate(GlowRotationSpeed * Time::UnscaledDeltaTime());
    }
}

void EggHuntButtonVisualizer::SetVisualState(const std::string& eventId, ButtonStatus status)
{
    if (EventController::AllEventsOver()) {
        return;
    }
    m_status = status;
    // The old countdown has to end before a new text is set, or its next tick would write over it.
    m_timer.Stop();
    m_glow->SetActive(false);
    m_character->GetGameObject()->SetActive(true);
    m_character->SetBubbleActive(status != ButtonStatus::NotUnlocked);
    m_lockBubble->SetActive(status == ButtonStatus::NotUnlocked);
    // Countdowns start only on a button that is active in the hierarchy. On an inactive one the
    // status is still recorded, and SetVisualState must be called again after activation to start
    // the timer.
    const bool isActive = GetGameObject()->ActiveInHierarchy();
    switch (status) {
    case ButtonStatus::NotInitialised:
        break;
    case ButtonStatus::NotUnlocked:
        m_remainingStars->SetText(std::to_string(MainMenuButtonsPopup::RemainingEventStars()));
        break;
    case ButtonStatus::ComingSoon:
        m_character->SetSpeechBubbleText("COMING_SOON", true);
        break;
    case ButtonStatus::StartsInTime:
        if (isActive) {
            m_timer = StartRoutine(UpdateLockTimer(EventController::EventStartDate(eventId)));
        }
        break;
    case ButtonStatus::EggsLeft:
        m_character->SetSpeechBubbleText("EGG_HUNT_EGGS_LEFT", true);
        break;
    case ButtonStatus::AllFirstWeekRewardsClaimed:
        if (isActive) {
            // With the first week's rewards claimed, the countdown runs to the start of week 2.
            m_timer = StartRoutine(UpdateNextPlanTimer(eventId, EventController::WeekStartDate(eventId, 2)));
        }
        break;
    case ButtonStatus::CollectReward:
        m_character->SetSpeechBubbleText("EGG_HUNT_REWARD_AVAILABLE", true);
        m_glow->SetActive(true);
        break;
    case ButtonStatus::NewWeekAvailable:
        m_character->SetSpeechBubbleText("EGG_HUNT_NEW_WEEK", true);
        break;
    case ButtonStatus::Introduction:
        m_character->SetSpeechBubbleText("EGG_HUNT_IS_ON", true);
        break;
    case ButtonStatus::EggHuntFinished:
        m_character->SetSpeechBubbleText("EGG_HUNT_FINISHED", true);
        break;
    }
}

void EggHuntButtonVisualizer::ShowCountdown(std::string_view key, TimeSpan left)
{
    const std::string text = Localizer::GetLocalizationByIdentifier(key).InsertArguments(
        {{"timer", TimeUtil::FormatTimeLeftVerbose(left)}});
    m_character->SetSpeechBubbleLocalizedText(text, true);
}

// The local start dates are compared with the corrected clock in the device's zone.
Routine EggHuntButtonVisualizer::UpdateLockTimer(DateTime startsAt)
{
    // The clock is read afresh on each pass, so a corrected time takes effect at the next tick. A
    // date already past skips the loop and reconfigures the button at once.
    while (startsAt > EventController::Clock().ToLocalTime()) {
        ShowCountdown("EGG_HUNT_STARTS_TIMER", startsAt - EventController::Clock().ToLocalTime());
        co_await RealSecondsOrNewLanguage(1.0f);
    }
    if (const Ref<EventController> events = EventController::Find()) {
        events->ConfigureMainMenuButton();
    }
}

// Takes eventId by value because the routine outlives the call that started it, and a reference
// could dangle by the time the loop ends.
Routine EggHuntButtonVisualizer::UpdateNextPlanTimer(std::string eventId, DateTime startsAt)
{
    while (startsAt > EventController::Clock().ToLocalTime()) {
        ShowCountdown("EGG_HUNT_REWARDS_CLAIMED", startsAt - EventController::Clock().ToLocalTime());
        co_await RealSecondsOrNewLanguage(1.0f);
    }
    SetVisualState(eventId, ButtonStatus::NewWeekAvailable);
}

} // namespace tarnwick
