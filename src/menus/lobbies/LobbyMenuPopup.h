#pragma once

#include "platform/content/Resources.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class SmallRoundButtonsPopup;
class Sprite;

/// A popup that fills a menu's scene.
class LobbyMenuPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    /// Where the controller's focus starts.
    virtual Ref<GameObject> GetLobbyButton();

    /// The lobby's own cluster of round buttons, once it has shown one.
    Ref<SmallRoundButtonsPopup> RoundButtons() const { return m_roundButtons; }
    /// Puts the picture into the shade, so that it covers the screen round `pivot`.
    static void DressShade(Ref<RectTransform> shade, const Asset<Sprite>& picture, std::optional<Vec2> pivot);

protected:
    /// Shows the cluster with all its buttons hidden.
    Ref<SmallRoundButtonsPopup> ShowRoundButtons();

private:
    /// Stands in for the host's shade, which other popups share.
    Ref<RectTransform> m_ownShade;
    Ref<SmallRoundButtonsPopup> m_roundButtons;
};

} // namespace tarnwick
