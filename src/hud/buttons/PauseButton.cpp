/*
 * Hands a click on to the menu state controller with this component's pause flag, after the base
 * button has handled it.
 */
#include "hud/buttons/PauseButton.h"

#include "hud/menu/MenuStateController.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(PauseButton);

void PauseButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_doPause", m_doPause);
}

void PauseButton::OnClick()
{
    ButtonBase::OnClick();
    MenuStateController::Instance()->PauseButtonClicked(m_doPause);
}

} // namespace tarnwick
