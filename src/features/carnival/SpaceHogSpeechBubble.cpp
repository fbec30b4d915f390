/*
 * Drives the birdie's speech bubble: the tutorial's lines, the zap dialogues and the overlays,
 * focus and input block that go with them. The spawner's ready event starts the tutorial, and each
 * hidden line leads through AfterHidden to the next one or to the end. Zap state changes bring up
 * further lines, while completed birdie animations switch overlays and release the blocker.
 * m_tutorial decides whether closing the bubble moves on or simply gives the focus back. The
 * blocker and the explicit navigation reach beyond the bubble, so flags record when they have to
 * be undone.
 */
#include "features/carnival/SpaceHogSpeechBubble.h"

#include "features/carnival/SpaceHogLevelButtonSpawner.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/lobbies/DailyChallengeLobbyPopup.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SpaceHogSpeechBubble);

namespace {

using Animations = SpaceHogBirdieAnimationController::Animations;
using ZapState = SpaceHogController::ZapModeState;

// Longer than the two frames after which the spawner focuses a level, so at ordinary frame rates
// the tutorial takes the focus last.
constexpr float TutorialDelay = 0.2f;
constexpr float ScaleSeconds = 0.2f;
constexpr float AfterBlastDelay = 0.5f;

// Accepts null, so an overlay, arrow or button that is not assigned is simply left out.
void Show(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponentInChildren<Selectable>() : nullptr;
}

} // namespace

void SpaceHogSpeechBubble::Describe(Fields& fields)
{
    fields.Add("m_buttonSpawner", m_buttonSpawner);
    fields.Add("_bubble", _bubble);
    fields.Add("_descText", _descText);
    fields.Add("_downArrow", _downArrow);
    fields.Add("_tutorialOverlay", _tutorialOverlay);
    fields.Add("_zapLevelsOverlay", _zapLevelsOverlay);
    fields.Add("_nextDialogButton", _nextDialogButton);
    fields.Add("_zapButton", _zapButton);
    fields.Add("m_birdie", m_birdie);
    fields.Add("_tutorialDialogLocalKeys", _tutorialDialogLocalKeys);
    fields.Method("OnHideButtonClicked", this, &SpaceHogSpeechBubble::OnHideButtonClicked);
}

// These listeners stay from Start until OnDestroy, so they also run while the bubble is disabled.
// The ready event is tied to OnEnable and OnDisable instead, and a disabled bubble does not start
// the tutorial.
void SpaceHogSpeechBubble::Start()
{
    SpaceHogController::ZapModeStateChanged->Add(this, &SpaceHogSpeechBubble::OnZapModeStateChanged);
    SpaceHogController::ZapCooldownInProgress->Add(this, &SpaceHogSpeechBubble::OnZapCooldownInProgress);
    SpaceHogBirdieAnimationController::OnAnimationCompleteCallback->Add(
        this, &SpaceHogSpeechBubble::OnAnimationComplete);
    GameEvents::Lobby::InputModeChange.Add(this, &SpaceHogSpeechBubble::OnInputModeChange);
}

void SpaceHogSpeechBubble::OnEnable()
{
    SpaceHogLevelButtonSpawner::OnSpaceHogUiReady->Add(this, &SpaceHogSpeechBubble::OnUiReady);
}

void SpaceHogSpeechBubble::OnDisable()
{
    SpaceHogLevelButtonSpawner::OnSpaceHogUiReady->RemoveAll(this);
}

void SpaceHogSpeechBubble::OnDestroy()
{
    SpaceHogController::ZapModeStateChanged->RemoveAll(this);
    SpaceHogController::ZapCooldownInProgress->RemoveAll(this);
    SpaceHogBirdieAnimationController::OnAnimationCompleteCallback->RemoveAll(this);
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    // Both calls do nothing unless the bubble had blocked input or changed the navigation. Without
    // them, either could outlive the bubble.
    CloseBlocker();
    RestoreNavigation();
}

bool SpaceHogSpeechBubble::IsVisible() const
{
    return _bubble->ActiveSelf();
}

bool SpaceHogSpeechBubble::IsOverlayActive() const
{
    return _tutorialOverlay->ActiveSelf();
}

void SpaceHogSpeechBubble::OnUiReady()
{
    if (!SpaceHogController::IsTutorialShown()) {
        RoutineRunner::DoAfterRealtimeDelay(this, TutorialDelay, [this] { StartTutorial(); });
    }
}

// Without any lines it returns before touching anything, so the back button is not hidden with no
// dialogue to bring it back. The flag and the counter are set before SetDownArrow, which reads
// both.
void SpaceHogSpeechBubble::StartTutorial()
{
    if (_tutorialDialogLocalKeys.empty()) {
        return;
    }
    m_tutorial = true;
    m_tutorialCounter = 0;
    ShowKey(_tutorialDialogLocalKeys.front());
    SetDownArrow();
    Show(_tutorialOverlay, true);
    SetBackButtonVisible(false);
    ExplicitNavigationTo(_nextDialogButton, false);
}

// The arrow promises another line. With four keys it shows for counters 0 to 2 and is hidden at 3.
void SpaceHogSpeechBubble::SetDownArrow()
{
    Show(_downArrow, m_tutorial && m_tutorialCounter < std::ssize(_tutorialDialogLocalKeys) - 1);
}

void SpaceHogSpeechBubble::ShowKey(const std::string& key)
{
    _descText->SetShortLocalizationKey(key);
    ShowBubble();
}

void SpaceHogSpeechBubble::ShowBubble()
{
    _bubble->GetTransform()->SetLocalScale(Vec3(0.0f));
    _bubble->SetActive(true);
    Tweens::Scale(_bubble, Vec3(1.0f, 1.0f, 0.0f), ScaleSeconds).SetEase(Ease::OutBack).Unscaled();
    Show(_nextDialogButton, true);
    // Above every popup, the carnival's tabs too.
    if (const Ref<Popup> popup = GetComponentInParent<Popup>()) {
        PopupHost::BringToFront(popup);
    }
    EventSystemManager::SetButtonActiveForGamePad(_nextDialogButton);
}

// Closes the current line. The next step waits for AfterHidden at the end of the shrink, but
// outside the tutorial the focus goes back at once to the button stored when the line was shown.
void SpaceHogSpeechBubble::OnHideButtonClicked()
{
    // A second click during the shrink would start another tween, and its AfterHidden would skip a
    // tutorial line.
    if (m_isHiding) {
        return;
    }
    m_isHiding = true;
    Tweens::Scale(_bubble, Vec3(0.0f), ScaleSeconds).SetEase(Ease::InBack).Unscaled().OnComplete(this, [this] {
        _bubble->SetActive(false);
        m_isHiding = false;
        AfterHidden();
    });
    if (!m_tutorial) {
        Show(_nextDialogButton, false);
        EventSystemManager::SetButtonActiveForGamePad(m_highlightButtonAfterClose);
    }
    // The counter still names the line being closed, since AfterHidden raises it only after the
    // shrink. Input stays blocked until the ButtonAppears animation completes.
    if (m_tutorialCounter == ZapButtonLine && m_tutorial) {
        if (m_birdie) {
            m_birdie->ButtonAppearsAnimation();
        }
        ShowBlocker();
    }
}

// During the tutorial this moves to the next line: with four keys, counter 2 becomes 3 and shows
// the last one, then 3 becomes 4 and ends the tutorial. Outside it, the back button returns and
// the overlay goes.
void SpaceHogSpeechBubble::AfterHidden()
{
    if (!m_tutorial) {
        SetBackButtonVisible(true);
        Show(_tutorialOverlay, false);
        return;
    }
    ++m_tutorialCounter;
    if (m_tutorialCounter < std::ssize(_tutorialDialogLocalKeys)) {
        ShowKey(_tutorialDialogLocalKeys[static_cast<std::size_t>(m_tutorialCounter)]);
        SetDownArrow();
        return;
    }
    SetBackButtonVisible(true);
    Show(_tutorialOverlay, false);
    Show(_zapLevelsOverlay, false);
    Show(_nextDialogButton, false);
    // Cleared before the focus and navigation are handed back to the map, so later bubbles close
    // as single messages.
    m_tutorial = false;
    if (m_buttonSpawner) {
        m_buttonSpawner->HighlightLastLevel();
    }
    RestoreNavigation();
}

// The back button stays hidden until the bubble closes or, during the tutorial, until its last
// line has closed.
void SpaceHogSpeechBubble::OnZapModeStateChanged(ZapState state)
{
    if (state == ZapState::WaitingForLevelSelection) {
        ShowKey("SPACEHOG_ZAP_DIALOGUE_1");
        SetBackButtonVisible(false);
    }
}

void SpaceHogSpeechBubble::OnZapCooldownInProgress(const std::string& remaining, Ref<GameObject> zapButton)
{
    _descText->SetShortLocalizationKey("SPACEHOG_ZAP_INFO_1");
    _descText->SetArgument("duration", remaining);
    ShowBubble();
    // ShowBubble has moved the focus to the dialog button, so the zap button is remembered to get
    // it back on closing.
    m_highlightButtonAfterClose = zapButton;
}

void SpaceHogSpeechBubble::ZapLevelSelectedDialog(Ref<GameObject> levelButton)
{
    Show(_zapLevelsOverlay, true);
    ShowKey("SPACEHOG_ZAP_DIALOGUE_2");
    ShowBlocker();
    // Puts the tutorial at this line, so closing it goes on with the one after. Outside the
    // tutorial the counter is not consulted.
    m_tutorialCounter = ZapLevelLine;
    m_highlightButtonAfterClose = levelButton;
}

void SpaceHogSpeechBubble::OnAnimationComplete(Animations animation)
{
    // Remembered so that OnInputModeChange can tell which button belongs in focus when a
    // controller is picked up later.
    m_lastAnimation = animation;
    switch (animation) {
    case Animations::GunBlasts:
        // The overlays change and the blocker lifts half a second after the blast. The focus and
        // the controller's tutorial completion do not wait for that, nor for the remaining lines.
        RoutineRunner::DoAfterRealtimeDelay(this, AfterBlastDelay, [this] {
            Show(_tutorialOverlay, true);
            Show(_zapLevelsOverlay, false);
            CloseBlocker();
        });
        EventSystemManager::SetButtonActiveForGamePad(_nextDialogButton);
        ExplicitNavigationTo(_nextDialogButton, false);
        SpaceHogController::Instance()->OnTutorialComplete();
        break;
    // The player now picks a level, so the tutorial overlay makes way for the levels overlay and
    // the first level takes the focus. The zap button is disabled until ButtonAppears completes
    // again.
    case Animations::GunAppears:
        Show(_tutorialOverlay, false);
        CloseBlocker();
        Show(_zapLevelsOverlay, true);
        if (m_buttonSpawner) {
            EventSystemManager::SetButtonActiveForGamePad(m_buttonSpawner->FirstButton());
            ExplicitNavigationTo(m_buttonSpawner->LastButton(), false);
        }
        if (_zapButton) {
            if (const Ref<Button> button = _zapButton->GetComponent<Button>()) {
                button->SetEnabled(false);
            }
        }
        break;
    case Animations::ButtonAppears:
        // With the blocker up, this animation was waited for. The dialog button is hidden so that
        // the player goes on by pressing the zap button rather than by skipping the line.
        if (m_blockerShown) {
            CloseBlocker();
            Show(_nextDialogButton, false);
            EventSystemManager::SetButtonActiveForGamePad(_zapButton);
            ExplicitNavigationTo(_zapButton, true);
        }
        if (_zapButton) {
            if (const Ref<Button> button = _zapButton->GetComponent<Button>()) {
                button->SetEnabled(true);
            }
        }
        break;
    default:
        break;
    }
}

void SpaceHogSpeechBubble::OnInputModeChange()
{
    if (!InputManager::IsController()) {
        return;
    }
    if (m_lastAnimation == Animations::ButtonAppears || m_lastAnimation == Animations::ButtonIdle) {
        EventSystemManager::SetButtonActiveForGamePad(_zapButton);
        ExplicitNavigationTo(_zapButton, true);
    } else if (m_lastAnimation == Animations::GunAppears) {
        // A level is being chosen, and the spawner's own handler for this event focuses the first
        // one.
        return;
    } else if (m_tutorial && IsOverlayActive()) {
        EventSystemManager::SetButtonActiveForGamePad(_nextDialogButton);
        ExplicitNavigationTo(_nextDialogButton, false);
    }
}

void SpaceHogSpeechBubble::ShowBlocker()
{
    m_blocker.Begin();
    m_blockerShown = true;
    // The bubble's own button stays above the blocker.
    if (const Ref<Popup> popup = GetComponentInParent<Popup>()) {
        PopupHost::BringToFront(popup);
    }
}

void SpaceHogSpeechBubble::CloseBlocker()
{
    // The flag is cleared as it is read, so End runs once after ShowBlocker however many callers
    // close it, and not at all if nothing was shown.
    if (std::exchange(m_blockerShown, false)) {
        m_blocker.End();
    }
}

void SpaceHogSpeechBubble::HideTutorialOverlay()
{
    Show(_tutorialOverlay, false);
}

void SpaceHogSpeechBubble::SetBackButtonVisible(bool visible)
{
    if (const Ref<SmallRoundButtonsPopup> buttons = PopupHost::Get<SmallRoundButtonsPopup>()) {
        buttons->SetCarnivalBackButtonVisible(visible);
    }
}

// Without the lobby or something selectable in the button, nothing changes and there is nothing to
// restore later.
void SpaceHogSpeechBubble::ExplicitNavigationTo(Ref<GameObject> button, bool withSpaceHogTab)
{
    const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>();
    const Ref<Selectable> target = SelectableOf(button);
    if (!lobby || !target) {
        return;
    }
    lobby->SetExplicitNavigation(button);
    if (withSpaceHogTab) {
        // Only the last of the four links is filled, so the lobby's space hog tab is the one way
        // out of this button. It is set after the lobby's own call, so this setting stands.
        target->SetNavigation(
            {NavigationMode::Explicit, nullptr, nullptr, nullptr, SelectableOf(lobby->SpaceHogButton())});
    }
    m_navigationExplicit = true;
}

// Acts only after ExplicitNavigationTo has taken effect, and once for any number of such calls.
// The flag is cleared even when the lobby is already gone.
void SpaceHogSpeechBubble::RestoreNavigation()
{
    if (!std::exchange(m_navigationExplicit, false)) {
        return;
    }
    if (const Ref<DailyChallengeLobbyPopup> lobby = PopupHost::Get<DailyChallengeLobbyPopup>()) {
        lobby->RestoreDefaultNavigation();
    }
}

} // namespace tarnwick
