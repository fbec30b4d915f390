#pragma once

#include "hud/menu/MenuStateController.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

/// One screen of a level. It sits below the `MenuStateController`, which finds it by its name.
class MenuState : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Show() {}
    virtual void Hide() {}
    MenuStateController::MenuStateName StateName() const { return m_stateName; }

private:
    MenuStateController::MenuStateName m_stateName = MenuStateController::MenuStateName::Undefined;
};

/// A screen that is one popup.
template <class T>
class MenuStatePopup : public MenuState {
public:
    void Show() override { PopupHost::Show<T>(); }
    void Hide() override
    {
        // One that is still closing may lie below the one that is open.
        for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
            if (popup.As<T>() && !popup->IsDisappearing()) {
                popup->Close();
            }
        }
    }
};

/// Shows and hides those of the HUD's popups that are open.
class MenuStateMainHud final : public MenuState {
public:
    void Show() override { ToggleSubPopups(true); }
    void Hide() override { ToggleSubPopups(false); }
    static void ToggleSubPopups(bool enabled);
};

} // namespace tarnwick
