#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

/// A dialog over a menu. While it is modal, the screen below is deaf and leaves the controller's focus alone.
class MenuDialog : public Popup {
public:
    /// Ends the modal state first.
    void Close() override;

protected:
    /// With `focus`, that control is focused once the dialog's first frames are over.
    void BeginModal(Ref<SceneObject> focus = {});

private:
    bool m_isModal = false;
};

} // namespace tarnwick
