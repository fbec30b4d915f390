#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class CoinsPopup;

/// The power-up shop. Opened during a running level, it pauses the level until it closes.
class NewShopPopup final : public Popup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    /// The shop's own input handles back, so that only the topmost of its popups closes.
    bool OnBackButtonPressed() override { return true; }
    void Close() override;
    void SetShade(Ref<RectTransform> shade) override;

private:
    Ref<CoinsPopup> m_coinsPopup;
    bool m_shouldTogglePause = false;
};

} // namespace tarnwick
