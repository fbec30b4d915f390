/*
 * Runs the booth's two countdowns, one for the week and one for the zap's cooldown, and passes zap
 * clicks to the controller. Init subscribes to zap state changes and starts the timers, and Close
 * undoes that before the base class closes. When the week runs out, the popup moves the controller
 * to the new week and has the lobby show the booth again. The zap button finds its popup among its
 * parents and otherwise only scales the birdie.
 */
#include "features/carnival/SpaceHogPopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/SpaceHogSpeechBubble.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "menus/roots/DailyChallengeLobbyMenuRoot.h"
#include "platform/Engine.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(SpaceHogZapButton);
REGISTER_COMPONENT(SpaceHogPopup);

namespace {

using ZapState = SpaceHogController::ZapModeState;

// Seconds between two redraws of a countdown. Each redraw asks the controller for the time left
// instead of subtracting the tick, so late ticks do not add up to an error.
constexpr float TimerTick = 1.0f;

} // namespace

void SpaceHogZapButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_birdie", m_birdie);
    fields.Add("m_highlightScale", m_highlightScale);
}

// The birdie's own scale is kept so that Highlight always works from it and never from the current
// scale. Pressing a button that already has the focus therefore does not enlarge the birdie twice:
// a rest scale of 2 with a factor of 1.05 stays at 2.1.
void SpaceHogZapButton::Start()
{
    ButtonBase::Start();
    if (m_birdie) {
        m_restScale = m_birdie->GetTransform()->LocalScale();
    }
}

void SpaceHogZapButton::OnClick()
{
    ButtonBase::OnClick();
    if (const Ref<SpaceHogPopup> popup = GetComponentInParent<SpaceHogPopup>()) {
        popup->OnZapButtonClicked();
    }
}

void SpaceHogZapButton::Highlight(bool highlighted)
{
    if (m_birdie) {
        m_birdie->GetTransform()->SetLocalScale(highlighted ? m_restScale * m_highlightScale : m_restScale);
    }
}

void SpaceHogZapButton::OnPointerDown(const PointerEventData& event)
{
    ButtonBase::OnPointerDown(event);
    Highlight(true);
}

void SpaceHogZapButton::OnPointerUp(const PointerEventData& event)
{
    ButtonBase::OnPointerUp(event);
    Highlight(false);
}

void SpaceHogZapButton::OnSelect()
{
    ButtonBase::OnSelect();
    Highlight(true);
}

void SpaceHogZapButton::OnDeselect()
{
    ButtonBase::OnDeselect();
    Highlight(false);
}

void SpaceHogPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("_cycleTimeText", _cycleTimeText);
    fields.Add("_zapCooldownText", _zapCooldownText);
    fields.Add("_zapModeButton", _zapModeButton);
    fields.Add("m_bubble", m_bubble);
}

void SpaceHogPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenOpen");
    CooldownPanel()->SetActive(false);
    // The event reports only changes, so a cooldown that was already running when the booth opened
    // has to be picked up here.
    if (SpaceHogController::Instance()->ZapMode() == ZapState::CoolingDown) {
        StartCooldownTimer();
    }
    SpaceHogController::ZapModeStateChanged->Add(this, &SpaceHogPopup::OnZapModeStateChanged);
    m_weekTimer = StartRoutine(ShowTimeRoutine());
    PopupHost::GetOrShow<CoinsPopup>()->SetSpaceHogPosition();
    // Comes after the coins popup is shown, so that the booth ends up in front of it.
    PopupHost::BringToFront(this);
}

void SpaceHogPopup::Close()
{
    SpaceHogController::ZapModeStateChanged->RemoveAll(this);
    m_cooldownTimer.Stop();
    m_weekTimer.Stop();
    if (m_bubble) {
        m_bubble->HideTutorialOverlay();
    }
    // Get rather than GetOrShow, so that closing the booth does not bring up a coins popup just to
    // close it.
    if (const Ref<CoinsPopup> coins = PopupHost::Get<CoinsPopup>()) {
        coins->Close();
    }
    Popup::Close();
}

void SpaceHogPopup::OnZapModeStateChanged(ZapState state)
{
    if (state == ZapState::CoolingDown) {
        StartCooldownTimer();
    }
}

// The running countdown is stopped first, or two routines would write to the same text and both
// end the cooldown.
void SpaceHogPopup::StartCooldownTimer()
{
    m_cooldownTimer.Stop();
    m_cooldownTimer = StartRoutine(ShowCooldownTimerRoutine());
}

// The time is checked before it is written, so the panel disappears without showing zero. Running
// out also tells the controller to complete the cooldown, so this routine does more than display.
Routine SpaceHogPopup::ShowCooldownTimerRoutine()
{
    CooldownPanel()->SetActive(true);
    while (true) {
        const TimeSpan left = SpaceHogController::Instance()->ZapModeRemainingTime();
        if (left <= TimeSpan{}) {
            break;
        }
        _zapCooldownText->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(left));
        co_await RealSecondsOrNewLanguage(TimerTick);
    }
    Log::Info("Zap cooldown time is over");
    SpaceHogController::Instance()->CompleteCoolDownMode();
    CooldownPanel()->SetActive(false);
}

Ref<GameObject> SpaceHogPopup::CooldownPanel() const
{
    // The countdown is written on a tag.
    return _zapCooldownText->GetTransform()->Parent()->GetGameObject();
}

// The refresh comes one tick after the time runs out, so the player sees the countdown reach zero.
// With 0.4 seconds left at one tick, the next finds about -0.6, writes zero and sets overBefore,
// and the one after refreshes and ends the routine.
Routine SpaceHogPopup::ShowTimeRoutine()
{
    bool overBefore = false;
    while (true) {
        const Ref<SpaceHogController> controller = SpaceHogController::Instance();
        if (overBefore) {
            // A new week has begun while the booth is open: its end, its levels and its rewards come in once.
            Log::Info("Challenge time is over.. refresh the popup");
            // The controller has to be on the new week before the refresh, which shows the booth
            // again from its data.
            controller->FollowCurrentWeek();
            RefreshPopup();
            co_return;
        }
        const TimeSpan left = controller->CycleRemainingTime();
        _cycleTimeText->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(std::max(left, TimeSpan{})));
        overBefore = left <= TimeSpan{};
        co_await RealSecondsOrNewLanguage(TimerTick);
    }
}

void SpaceHogPopup::RefreshPopup()
{
    SpaceHogController::Instance()->OnPopupOpen();
    if (const Ref<DailyChallengeLobbyMenuRoot> root = GameObject::FindObjectOfType<DailyChallengeLobbyMenuRoot>()) {
        root->TransitionTo(CarnivalTransitionView::SpaceHog);
    }
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenChange");
}

// In these two states an animation follows, and the bubble lifts the blocker when that animation
// completes. In other states no blocker is raised here.
void SpaceHogPopup::OnZapButtonClicked()
{
    const ZapState state = SpaceHogController::Instance()->OnZapClicked(_zapModeButton);
    if ((state == ZapState::ReadyToActivate || state == ZapState::WaitingForLevelSelection) && m_bubble) {
        m_bubble->ShowBlocker();
    }
}

} // namespace tarnwick
