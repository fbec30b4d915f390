#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class CoinsPopup;

/// The power-up shop. Opened during a running level, it pauses the level until it closes.
class NewShopPopup final : public Popup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    /// In a level the shop's own input handles back instead, and the popup host does not ask.
    bool OnBackButtonPressed() override
    {
        Close();
        return true;
    }
    void Close() override;
    void SetShade(Ref<RectTransform> shade) override;

private:
    Ref<CoinsPopup> m_coinsPopup;
    bool m_shouldTogglePause = false;
};

} // namespace tarnwick
