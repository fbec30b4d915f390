/*
 * Shows the exit prompt and raises a menu event when it opens and when it closes.
 */
#include "menus/main/ExitGamePromptPopup.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(ExitGamePromptPopup);

void ExitGamePromptPopup::Open()
{
    PopupHost::Show<ExitGamePromptPopup>();
    GameEvents::MenuEvents::ExitPopUpOpened.Raise();
}

void ExitGamePromptPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_ConfirmBtn", m_ConfirmBtn);
}

void ExitGamePromptPopup::Close()
{
    // A call while the popup is already disappearing does nothing, so one closing does not raise
    // ExitPopUpClosed twice.
    if (!IsDisappearing()) {
        MenuDialog::Close();
        GameEvents::MenuEvents::ExitPopUpClosed.Raise();
    }
}

} // namespace tarnwick
