/*
 * Shows a modal question and runs the callback that belongs to the pressed button. OnStart takes
 * both callbacks from the popup's content, and each button goes through Answer, which closes the
 * popup before it calls back. SetModal keeps the game's count of open modal popups in step with
 * this one.
 */
#include "server/analytics/AnalyticsPermissionPopup.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/views/RequiredContent.h"

namespace tarnwick {

REGISTER_COMPONENT(AnalyticsPermissionPopup);

void AnalyticsPermissionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("confirmButton", m_confirmButton);
    fields.Add("rejectButton", m_rejectButton);
}

void AnalyticsPermissionPopup::OnStart()
{
    const AnalyticsPermissionContent content = RequiredContent<AnalyticsPermissionContent>(*this);
    m_confirmButton->onClick.Add(this, [this, content] { Answer(content.ConfirmationCallback); });
    m_rejectButton->onClick.Add(this, [this, content] { Answer(content.RejectionCallback); });
    SetModal(true);
    FocusInputs(true);
    EventSystemManager::SetButtonActiveForGamePad(m_confirmButton);
}

void AnalyticsPermissionPopup::Answer(Callback<> callback)
{
    Close();
    callback();
}

void AnalyticsPermissionPopup::Close()
{
    FocusInputs(false);
    SetModal(false);
    Popup::Close();
}

void AnalyticsPermissionPopup::OnDestroy()
{
    SetModal(false);
    Popup::OnDestroy();
}

void AnalyticsPermissionPopup::SetModal(bool isModal)
{
    const Ref<GameController> game = GameController::Find();
    // The exchange makes repeated calls harmless: Close and later OnDestroy both pass false, but
    // the count drops by one only the first time.
    if (game && std::exchange(m_isModal, isModal) != isModal) {
        game->ModalPopupsOpen += isModal ? 1 : -1;
    }
}

} // namespace tarnwick
