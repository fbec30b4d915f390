#pragma once

#include "menus/lobbies/LobbyMenuPopup.h"

namespace tarnwick {

class MainMenuButtonsPopup;

/// The title screen. It opens the popups that make up the main menu, and turns "back" into the exit prompt.
class MainMenuLobbyPopup final : public LobbyMenuPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;
    Ref<GameObject> GetLobbyButton() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<MainMenuButtonsPopup> m_buttonsPopup;
};

} // namespace tarnwick
