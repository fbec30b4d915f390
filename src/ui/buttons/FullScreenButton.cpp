/*
 * Passes a click on to WindowMode as a request; the static method lets other code ask without a
 * button.
 */
#include "ui/buttons/FullScreenButton.h"

#include "platform/Engine.h"
#include "platform/window/WindowMode.h"

namespace tarnwick {

REGISTER_COMPONENT(FullScreenButton);

void FullScreenButton::OnClick()
{
    ButtonBase::OnClick();
    ToggleFullScreen();
}

void FullScreenButton::ToggleFullScreen()
{
    WindowMode::RequestToggle();
}

} // namespace tarnwick
