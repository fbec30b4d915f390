/*
 * Offers one static call that shows an error dialog without an instance at hand, and groups with
 * it the error ids and the data records for error and confirmation popups.
 */
#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/scene/BoundEvent.h"

namespace tarnwick {

/// Tells the player of an error in a message dialog.
class ErrorPopupConfigurations final : public Singleton<ErrorPopupConfigurations> {
public:
    // The first three ids lead to the generic message; the last three have a message key each.
    enum class ErrorId {
        Undefined,
        Generic,
        GenericWithButtonText,
        SendingScores,
        UnableToLoadLevel,
        FacebookConnectError,
    };

    // Base of both records below; left untouched it carries Undefined.
    struct PopupData {
        ErrorId id = ErrorId::Undefined;
        std::string labelTextKey;
        std::string messageKey;
        std::string messageWithoutLocalizing;
    };

    struct ErrorPopupData : PopupData {
        bool showConfirmationPopup = false;
        std::string buttonText;
        bool showSpinner = false;
        bool showMoreButton = true;
        std::function<void()> loadingCompleteCallback;
    };

    struct ConfirmationPopupData : PopupData {
        BoundEvent<> confirmEvent;
        BoundEvent<> rejectEvent;
        std::string confirmButtonText;
        std::string rejectButtonText;
    };

    /// `onClose` runs when the player has dismissed the dialog.
    static void ShowErrorPopup(ErrorId id, std::function<void()> onClose = {});
};

} // namespace tarnwick
