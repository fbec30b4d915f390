/*
 * Registers the level's small popups and lets the pause popup answer the back button through the
 * menu controller.
 */
#include "hud/HudPopups.h"

#include "hud/buttons/PauseButton.h"
#include "hud/menu/MenuStateController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace tarnwick {

REGISTER_COMPONENT(PauseButtonPopup);
REGISTER_COMPONENT(ZoomButtonPopup);
REGISTER_COMPONENT(NoGravityPopup);
REGISTER_COMPONENT(SpeedUpPopup);

void PauseButtonPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // GetPauseMenuButton uses this without a check, so it may be called only after Init has found
    // a PauseButton among the children.
    m_pauseButton = GetComponentInChildren<PauseButton>();
}

bool PauseButtonPopup::OnBackButtonPressed()
{
    // Outside the idle state the press is left unhandled and the menu controller is not called.
    if (GetState() != State::Idle) {
        return false;
    }
    MenuStateController::Instance()->PauseGameWithBackButton();
    return true;
}

Ref<GameObject> PauseButtonPopup::GetPauseMenuButton() const
{
    return m_pauseButton->GetGameObject();
}

void ZoomButtonPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_zoomButton", m_zoomButton);
}

} // namespace tarnwick
