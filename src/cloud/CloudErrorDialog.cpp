/*
 * Turns the struct's fields into one popup with one of two endings: closing it quits the game, or
 * closing it puts the game into offline or storage-full mode and then runs the recovery.
 */
#include "cloud/CloudErrorDialog.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

void CloudErrorDialog::Show() const
{
    MessageDialogPopup::MessageDialogContent dialog{titleKey, messageKey};
    dialog.Params["ErrorCode"] = errorCode ? std::to_string(*errorCode) : "?";
    // Quitting takes all three conditions, so an error without a code, shown as "?", leaves the
    // player able to go on even when mayGoOn is false.
    dialog.QuitGameOnClose = !mayGoOn && errorCode && VuzController::IsUnrecoverableError({*errorCode, ""});
    if (!dialog.QuitGameOnClose) {
        dialog.ContinuationMessageLocalizationKey = continuationKey.value_or(
            isStorageFailure ? "CONTINUE_OFFLINE_WARNING_FULL_STORAGE" : "CONTINUE_OFFLINE_WARNING");
        dialog.LButtonLocalizationKey = "PLAYER_PROFILE_OK";
        // Whatever failed is waiting for the recovery, so leaving by the back button has to run it too.
        dialog.CloseCallback = [recover = recover, isStorageFailure = isStorageFailure] {
            const Ref<VuzController> cloud = VuzController::Instance();
            isStorageFailure ? cloud->SetGameInStorageFullMode() : cloud->SetGameInOfflineMode();
            recover();
        };
    }
    PopupHost::Show<MessageDialogPopup>(dialog);
}

} // namespace tarnwick
