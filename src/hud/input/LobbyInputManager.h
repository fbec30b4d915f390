#pragma once

#include "hud/input/FocusHighlight.h"

namespace tarnwick {

/// Keeps the controller's focus in a lobby, and brings it back after a modal popup.
class LobbyInputManager final : public Component {
public:
    void SetLobbyButton();
    /// For a popup that no event announces.
    void ModalPopupOpened(Ref<SceneObject> mainButton);
    void ModalPopupClosed();

private:
    void Awake() override;
    void Update() override;
    /// The popup on top has just said that it opened.
    void OnModalAnnounced();
    void BackPressedInLobby();

    FocusHighlight m_highlight{1.1f};
    bool m_modalOpen = false;
    Ref<GameObject> m_lastSelectedButtonBeforeModalOpened;
};

} // namespace tarnwick
