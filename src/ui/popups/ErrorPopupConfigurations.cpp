/*
 * Turns an error id into a one-button message dialog: the id picks the text key, UI input is
 * switched back on, and the popup host shows the dialog with the caller's callback attached.
 */
#include "ui/popups/ErrorPopupConfigurations.h"

#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(ErrorPopupConfigurations);

namespace {

using ErrorId = ErrorPopupConfigurations::ErrorId;

// Ids without a case here share the generic message, so an id added to the enum later still shows
// a text.
std::string MessageKeyOf(ErrorId id)
{
    switch (id) {
    case ErrorId::SendingScores:
        return "ERROR_SENDING_SCORES";
    case ErrorId::UnableToLoadLevel:
        return "ERROR_LOADING_LEVEL";
    case ErrorId::FacebookConnectError:
        return "ERROR_CONNECTING_ACCOUNT";
    default:
        return "ERROR_GENERIC";
    }
}

} // namespace

void ErrorPopupConfigurations::ShowErrorPopup(ErrorId id, std::function<void()> onClose)
{
    Log::Warning("ErrorPopupConfigurations.ShowErrorPopup() called with id: {}", EnumName(id));
    // Whatever failed may have switched the input off while it waited.
    EventSystemManager::SetStateOfInputModule(true);
    // The callback travels as CloseCallback, not as the button's, so it also runs when the back
    // button closes the dialog.
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "ERROR_TITLE",
        .MessageLocalizationKey = MessageKeyOf(id),
        .LButtonLocalizationKey = "BUTTON_OK",
        .CloseCallback = std::move(onClose),
    });
}

} // namespace tarnwick
