#include "features/carnival/CarnivalWheelPopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/FortuneWheel.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(CarnivalWheelPopup);
REGISTER_COMPONENT(FortuneWheelSpinButton);

void FortuneWheelSpinButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_wheel", m_wheel);
}

void FortuneWheelSpinButton::Start()
{
    ButtonBase::Start();
    GameEvents::FortuneWheel::WheelStatusChange.Add(
        this, [this](bool enabled) { SetButtonInteractableOverride(enabled); });
    SetButtonInteractableOverride(m_wheel->Enabled());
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
}

void CarnivalWheelPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenOpen");
    GameEvents::Lobby::InputModeChange.Add(this, &CarnivalWheelPopup::OnInputModeChange);
}

void CarnivalWheelPopup::Close()
{
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    Popup::Close();
}

void CarnivalWheelPopup::OnInputModeChange()
{
    if (EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(m_arrowButton);
    }
}

} // namespace tarnwick
