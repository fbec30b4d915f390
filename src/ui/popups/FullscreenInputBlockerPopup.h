#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

/// Swallows all UI input, unseen, while an animation or a scene change runs.
class FullscreenInputBlockerPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    bool OnBackButtonPressed() override { return true; }
    void SetOverlayActive(bool active);

private:
    Ref<GameObject> m_blackOverlay;
};

} // namespace tarnwick
