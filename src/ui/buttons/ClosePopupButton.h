#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class Popup;

class ClosePopupButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    Ref<Popup> PopupToClose() const { return m_popupToClose; }
    void SetPopupToClose(Ref<Popup> popup) { m_popupToClose = popup; }
    void OnClick() override;

private:
    void Awake() override;

    Ref<Popup> m_popupToClose;
    /// Without a popup of its own, the button takes the one that it is part of.
    bool m_closesOwnPopup = false;
};

} // namespace tarnwick
