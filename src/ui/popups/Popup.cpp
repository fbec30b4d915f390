/*
 * Carries a popup through its life: appearing, idle, disappearing, destroyed. Init gathers the
 * parts, keeps the buttons disabled and starts CoAppear, which enables them after the transition.
 * Close starts CoDisappear, which passes on the shade, plays the closing transition, destroys the
 * object, tells the host and finally runs the onClose actions. Subclasses hook into the virtual
 * steps, and m_state decides which steps may still happen.
 */
#include "ui/popups/Popup.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(Popup);

void Popup::Describe(Fields& fields)
{
    UIView::Describe(fields);
    fields.Add("m_blockingType", m_blockingType);
    fields.Add("m_closeWithBackButton", m_closeWithBackButton);
    fields.Add("m_overrideAppearAnimName", m_overrideAppearAnimName);
    fields.Add("m_overrideDisappearAnimName", m_overrideDisappearAnimName);
    fields.Add("m_defaultButton", m_defaultButton);
    fields.Add("animateTransitions", animateTransitions);
    fields.Method("Close", this, &Popup::Close);
}

void Popup::Init(Ref<PopupHost> host, std::any content)
{
    m_buttons = GetComponentsInChildren<Button>();
    animSequencePlayer = GetComponentInChildren<UIAnimSequencePlayer>();
    m_host = host;
    SetContent(std::move(content));
    SetButtonComponentsEnabled(false);
    // Must precede CoAppear, which goes on to OnAppeared only in this state.
    m_state = State::Appearing;
    CoAppear().Start(this);
    CreateContentDictionary();
}

void Popup::Close()
{
    // A second closing routine would destroy the object again and repeat the onClose actions.
    if (IsDisappearing()) {
        return;
    }
    OnDisappearing();
    CoDisappear().Start(this);
    if (m_selectedBeforeShow) {
        EventSystemManager::SetButtonActiveForGamePad(m_selectedBeforeShow);
    }
}

bool Popup::OnBackButtonPressed()
{
    if (m_closeWithBackButton) {
        Close();
    }
    return m_closeWithBackButton;
}

Ref<Button> Popup::GetDefaultButton()
{
    // The condition groups as (m_defaultButton || m_buttons.empty()). The template's button wins;
    // with neither a choice nor buttons the result is an empty reference.
    return m_defaultButton || m_buttons.empty() ? m_defaultButton : m_buttons.front();
}

void Popup::SetShade(Ref<RectTransform> shade)
{
    m_shade = shade;
}

void Popup::FocusInputs(bool state)
{
    if (state) {
        // Remembered here for the matching call with false; m_selectedBeforeShow is separate and
        // is used by Close.
        m_previousSelectedObject = EventSystemManager::CurrentSelectedSceneObject();
    }
    const Ref<SceneObject> focus = state ? Ref<SceneObject>(GetDefaultButton()) : m_previousSelectedObject;
    if (focus) {
        EventSystemManager::SetButtonActiveForGamePad(focus);
    }
    PopupHost::SetAllInteractables(!state, this);
}

void Popup::SetButtonComponentsEnabled(bool enabled)
{
    for (const Ref<Button>& button : m_buttons) {
        if (button) {
            button->SetEnabled(enabled);
        }
    }
}

// Without an override the name comes from m_host, so Init must have run.
std::string Popup::AppearAnimName() const
{
    return m_overrideAppearAnimName.empty() ? m_host->DefaultAppearAnimName() : m_overrideAppearAnimName;
}

std::string Popup::DisappearAnimName() const
{
    return m_overrideDisappearAnimName.empty() ? m_host->DefaultDisappearAnimName() : m_overrideDisappearAnimName;
}

Routine Popup::CoAppear()
{
    co_await PlayTransition(true);
    // Close may have come during the opening transition; going on would make the popup idle and
    // enable its buttons again.
    if (IsAppearing()) {
        OnAppeared();
    }
}

void Popup::OnAppeared()
{
    m_state = State::Idle;
    SetButtonComponentsEnabled(true);
}

void Popup::OnDisappearing()
{
    m_state = State::Disappearing;
    // The buttons made after the popup was set up (a lobby's level buttons) must stop taking clicks too, or a
    // level can be chosen from a popup that is already on its way out.
    m_buttons = GetComponentsInChildren<Button>();
    SetButtonComponentsEnabled(false);
}

Routine Popup::CoDisappear()
{
    // Done before the animation, so the next blocking popup has the shade while this one is still
    // leaving.
    if (m_shade && m_host) {
        m_host->HandleBlockingPopupDisappearingWithMainPopup(this);
    }
    co_await PlayTransition(false);
    OnDisappeared();
}

void Popup::OnDisappeared()
{
    // Hidden at once, or the reset after its animation would show it whole for one last frame.
    GetGameObject()->SetActive(false);
    Destroy(GetGameObject());
    if (m_host) {
        m_host->PopupClosed(this);
    }
    // An action may add another.
    for (std::size_t i = 0; i < onClose.size(); ++i) {
        // Copied, because an action that adds to onClose can make the vector move its elements
        // while the action is running. The size is read anew in each round, so the added one runs
        // too.
        if (const std::function<void()> action = onClose[i]) {
            action();
        }
    }
}

// Name and content are captured by value, since they are used only after this popup has gone.
void Popup::QueueByName(std::string type, ContentTable content)
{
    onClose.push_back([type = std::move(type), content = std::move(content)] { PopupHost::ShowByName(type, content); });
}

Routine Popup::PlayTransition(bool opening)
{
    // Without a transition there is no sound either, and the caller carries on directly.
    if (!animateTransitions || !animSequencePlayer) {
        co_return;
    }
    animSequencePlayer->Play(opening ? AppearAnimName() : DisappearAnimName(), true);
    AudioWrapper::Instance()->PostEventArgs(PopupEventAudioEventArgs(opening, ObjectName()));
    // The player is tested again on each check, as it may be destroyed during the wait.
    co_await While([this] { return animSequencePlayer && animSequencePlayer->Animating(); });
}

} // namespace tarnwick
