/*
 * Turns clicks on menu buttons into popups. Each handler runs the base class's click handling
 * first and then asks for its popup, mostly through PopupHost. The exit prompt has an opening
 * function of its own, and the notification button chooses between a dialog and the system's
 * settings. The buttons keep no state.
 */
#include "menus/common/MenuButtons.h"

#include "framework/reminders/LocalNotificationUtility.h"
#include "framework/reminders/ReminderNotificationController.h"
#include "menus/common/LanguageSelectPopup.h"
#include "menus/main/ExitGamePromptPopup.h"
#include "menus/main/WhatsNewPopup.h"
#include "menus/main/XpromoPopups.h"
#include "menus/settings/LinkPopups.h"
#include "menus/settings/SettingsPopup.h"
#include "platform/Engine.h"
#include "ui/legal/ToS_Popup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(OpenLanguageSelectPopupButton);
REGISTER_COMPONENT(OpenExitPromptButton);
REGISTER_COMPONENT(WhatsNewButton);
REGISTER_COMPONENT(SettingsButton);
REGISTER_COMPONENT(SupportButton);
REGISTER_COMPONENT(TermsAndPrivacyButton);
REGISTER_COMPONENT(XpromoButton);
REGISTER_COMPONENT(DiscordButton);
REGISTER_COMPONENT(NotificationPermissionButton);
REGISTER_COMPONENT(EndLevelButton);

void OpenLanguageSelectPopupButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<LanguageSelectPopup>();
}

void OpenExitPromptButton::OnClick()
{
    ButtonBase::OnClick();
    // This goes through the popup's own Open, not straight to PopupHost as the others do, so
    // whatever Open does is kept.
    ExitGamePromptPopup::Open();
}

void WhatsNewButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<WhatsNewPopup>();
}

void SettingsButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<SettingsPopup>();
}

void SupportButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<SupportPopup>();
}

void TermsAndPrivacyButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<ToS_Popup>();
}

void XpromoButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<XpromoPopup>();
}

void DiscordButton::OnClick()
{
    ButtonBase::OnClick();
    PopupHost::Show<DiscordPopup>();
}

void NotificationPermissionButton::OnClick()
{
    ButtonBase::OnClick();
    const Ref<ReminderNotificationController> reminders = ReminderNotificationController::Instance();
    // The answer is asked for at each click, so the same button can lead to the dialog one time
    // and to the system's settings another.
    if (LocalNotificationUtility::InGameNotificationPermissionDialogNo()) {
        reminders->ShowPermissionDialog();
    } else {
        reminders->OpenSystemSettings();
    }
}

} // namespace tarnwick
