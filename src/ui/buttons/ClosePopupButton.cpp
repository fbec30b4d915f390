/*
 * Closes a popup on a click, and raises a shop event as well when that popup is a
 * ConfirmPurchasePopup. The popup comes from the field or setter, or else from Awake's search of
 * the parents.
 */
#include "ui/buttons/ClosePopupButton.h"

#include "features/shop/ConfirmPurchasePopup.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

REGISTER_COMPONENT(ClosePopupButton);

void ClosePopupButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_popupToClose", m_popupToClose);
    fields.Add("m_closesOwnPopup", m_closesOwnPopup);
}

void ClosePopupButton::OnClick()
{
    ButtonBase::OnClick();
    if (m_popupToClose) {
        m_popupToClose->Close();
        // Raised after Close, so listeners hear of it once closing has been asked for.
        if (m_popupToClose.As<ConfirmPurchasePopup>()) {
            GameEvents::Shop::ConfirmationPopUpClosed.Raise();
        }
    }
}

void ClosePopupButton::Awake()
{
    ButtonBase::Awake();
    // A popup that is already set wins over the parent.
    if (m_closesOwnPopup && !m_popupToClose) {
        m_popupToClose = GetComponentInParent<Popup>();
    }
}

} // namespace tarnwick
