/*
 * Declares a popup that receives its two callbacks as content and counts itself as modal from its
 * start until it is closed or destroyed.
 */
#pragma once

#include "platform/core/Callback.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

/// Asks whether the game may collect usage data.
class AnalyticsPermissionPopup final : public Popup {
public:
    struct AnalyticsPermissionContent {
        Callback<> ConfirmationCallback;
        Callback<> RejectionCallback = {};
    };

    void Describe(Fields& fields) override;
    void Close() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Answer(Callback<> callback);
    void SetModal(bool isModal);

    Ref<Button> m_confirmButton;
    Ref<Button> m_rejectButton;
    // True while this popup is included in the game's ModalPopupsOpen.
    bool m_isModal = false;
};

} // namespace tarnwick
