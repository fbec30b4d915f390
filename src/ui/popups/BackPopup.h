#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

enum class NavigationMode;

/// A lone back button. Its content is the `std::function<void()>` that the button runs.
class BackPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    Ref<Button> ButtonReference() const { return m_button; }
    void SetButtonNavigationType(NavigationMode mode);

private:
    Ref<Button> m_button;
};

} // namespace tarnwick
