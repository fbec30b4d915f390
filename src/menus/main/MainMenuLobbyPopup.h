#pragma once

#include "menus/lobbies/LobbyMenuPopup.h"

namespace tarnwick {

class MainMenuButtonsPopup;
class ShowGlobalLeaderboard;

/// The title screen. It opens the popups that make up the main menu, and turns "back" into the exit prompt.
class MainMenuLobbyPopup final : public LobbyMenuPopup {
public:
    /// Starts putting together, on other threads, the art of the lobby and of the popups that it opens, for a main
    /// menu soon to be shown: its first frame then only hands their pages to the driver.
    static void PrepareArt();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;
    Ref<GameObject> GetLobbyButton() override;

    void SetDeltaAndImage(Ref<RectTransform> background);
    /// Slides the backdrop across its spare width; only values between 0 and 1 count.
    void ScrollBackGround(float value);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<RectTransform> m_background;
    float m_scrollPos = 0.0f;
    float m_initialXPos = 0.0f;
    Ref<MainMenuButtonsPopup> m_buttonsPopup;
    Ref<ShowGlobalLeaderboard> m_showGlobalLeaderboard;
};

} // namespace tarnwick
