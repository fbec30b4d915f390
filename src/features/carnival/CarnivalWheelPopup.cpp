/*
 * Keeps the wheel's booth in step with two things that change beneath it: the state of the wheel
 * and the view of the backdrop. The spin button compares the wheel's state with the look it last
 * showed and redraws itself when they differ, while its click goes straight to the wheel. The
 * popup fits its wheel over the one painted in the backdrop after each frame's updates, and gives
 * its arrow button the focus when the player turns to a controller.
 */
#include "features/carnival/CarnivalWheelPopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/FortuneWheel.h"
#include "framework/components/VisualizationConfig.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "menus/transitions/CarnivalBackgroundTransition.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(CarnivalWheelPopup);
REGISTER_COMPONENT(FortuneWheelSpinButton);

namespace {

/// The face of a Spin button that waits for the next day.
constexpr Color WaitingTint{0.62f, 0.62f, 0.68f, 1.0f};

} // namespace

void FortuneWheelSpinButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_wheel", m_wheel);
}

void FortuneWheelSpinButton::Start()
{
    ButtonBase::Start();
    GameEvents::FortuneWheel::WheelStatusChange.Add(this, &FortuneWheelSpinButton::OnWheelStatusChange);
    // The event reports changes only, so the state at the start has to be read here.
    ShowReady(m_wheel->State() == FortuneWheel::WheelState::Idle);
}

void FortuneWheelSpinButton::OnWheelStatusChange(bool enabled)
{
    // An enabled wheel may still be turning, so the event's flag alone is not enough.
    ShowReady(enabled && m_wheel->State() == FortuneWheel::WheelState::Idle);
}

void FortuneWheelSpinButton::Update()
{
    // A spin or a drag under way changes no status, yet the button cannot spin the wheel meanwhile.
    const bool ready = m_wheel && m_wheel->State() == FortuneWheel::WheelState::Idle;
    // Redraws only on a change, which relies on ShowReady recording what it last showed.
    if (ready != m_shownReady) {
        ShowReady(ready);
    }
}

void FortuneWheelSpinButton::ShowReady(bool ready)
{
    m_shownReady = ready;
    SetButtonInteractableOverride(ready);
    // A button that cannot be pressed looks greyed out.
    if (const Ref<GameObject> face = ButtonGraphicsRoot()) {
        if (const Ref<Image> image = face->GetComponent<Image>()) {
            image->SetColor(ready ? Color::White() : WaitingTint);
        }
    }
}

void FortuneWheelSpinButton::OnClick()
{
    ButtonBase::OnClick();
    m_wheel->ClickSpin();
}

void CarnivalWheelPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_fortuneWheel", m_fortuneWheel);
    fields.Add("m_arrowButton", m_arrowButton);
    fields.Add("m_backdropWheelCentre", m_backdropWheelCentre);
    fields.Add("m_backdropWheelRadius", m_backdropWheelRadius);
    fields.Add("m_rimRadius", m_rimRadius);
}

void CarnivalWheelPopup::LateUpdate()
{
    const Ref<CarnivalBackgroundTransition> backdrop = GameObject::FindObjectOfType<CarnivalBackgroundTransition>();
    // Both radii default to zero, which means the fit is not set up; m_rimRadius is also the
    // divisor below.
    if (!backdrop || !backdrop->ViewCamera() || !m_fortuneWheel || m_backdropWheelRadius <= 0.0f
        || m_rimRadius <= 0.0f) {
        return;
    }
    const Ref<RectTransform> wheel = RectTransform::Of(m_fortuneWheel->GetGameObject());
    // Positions are taken in the parent's space, because the wheel's own space moves and scales
    // with the values set here.
    const Ref<RectTransform> area = wheel ? RectTransform::Of(wheel->Parent()) : nullptr;
    if (!area) {
        return;
    }
    const Camera& camera = *backdrop->ViewCamera();
    const Vec2 centre = area->ScreenToLocal(camera.WorldToScreenPoint(m_backdropWheelCentre));
    // A second point on the backdrop's rim, one radius to the right of the middle, shows how large
    // that radius appears on this canvas.
    const Vec2 edge
        = area->ScreenToLocal(camera.WorldToScreenPoint(m_backdropWheelCentre + Vec2(m_backdropWheelRadius, 0.0f)));
    wheel->SetAnchoredPosition(centre);
    // The scale is the radius wanted over the wheel's own: if the two points lie 300 units apart
    // and m_rimRadius is 200, the wheel is drawn at 1.5.
    wheel->SetLocalScale(Vec2(glm::length(edge - centre) / m_rimRadius));
}

void CarnivalWheelPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenOpen");
    GameEvents::Lobby::InputModeChange.Add(this, &CarnivalWheelPopup::OnInputModeChange);
}

void CarnivalWheelPopup::Close()
{
    // Undoes the subscription made in Init, so a closed popup no longer moves the focus.
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    Popup::Close();
}

void CarnivalWheelPopup::SetShade(Ref<RectTransform> shade)
{
    Popup::SetShade(shade);
    LobbyMenuPopup::DressShade(shade, EpisodeController::VisualizationSetup().shopScreenBg, Vec2(0.5f, 0.5f));
}

void CarnivalWheelPopup::OnInputModeChange()
{
    // Switching to another kind of input leaves the focus alone.
    if (EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(m_arrowButton);
    }
}

} // namespace tarnwick
