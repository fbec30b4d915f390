/*
 * Ends the program on a click, but only after waiting for the end of the frame.
 */
#include "ui/buttons/ExitGameButton.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ExitGameButton);

Task<> ExitGame::QuitApp()
{
    co_await EndOfFrame();
    Application::Quit();
}

void ExitGameButton::OnClick()
{
    ButtonBase::OnClick();
    ExitGame::QuitApp();
}

} // namespace tarnwick
