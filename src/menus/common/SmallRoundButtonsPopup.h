#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class EpisodetilesScrollController;
enum class SceneTag;

/// The round buttons in the corner of every menu. Each screen decides which of them show, and where "back" leads.
class SmallRoundButtonsPopup final : public Popup {
public:
    /// The round buttons that are open, unless they are on their way out (as the main menu's may still be); else a new
    /// set.
    static Ref<SmallRoundButtonsPopup> OpenOrShow();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    Ref<Button> BackButton() const { return m_backButton; }
    Ref<Button> ShopButton() const { return ButtonOf(m_shopButton); }
    Ref<Button> CompetitionButton() const { return ButtonOf(m_competitionButton); }
    Ref<Button> SettingsButton() const { return ButtonOf(m_settingsButton); }
    Ref<Button> SecretAreaBackButton() const { return ButtonOf(m_secretAreaBackButton); }
    Ref<Button> CarnivalBackButton() const { return ButtonOf(m_carnivalBackButton); }
    Ref<Button> EagleLobbyBackButton() const { return ButtonOf(m_eagleLobbyBackButton); }
    Ref<Button> MirrorWorldBackButton() const { return ButtonOf(m_mirrorWorldBackButton); }

    /// Leaves only the plain back button.
    void SetBackButtonOnly(SceneTag backScene);
    void SetBackButtonOnly(std::function<void()> action);
    // Each replaces what the button did before. The other areas' back buttons get their actions from the template.
    void SetBackButtonAction(std::function<void()> action);
    void SetMirrorWorldBackButtonAction(std::function<void()> action);

    void HideAllButtons();
    void SetBackButtonVisible(bool visible);
    void SetSettingsButtonVisible(bool visible) { SetVisible(m_settingsButton, visible); }
    void SetShopButtonVisible(bool visible) { SetVisible(m_shopButton, visible); }
    void SetCompetitionButtonVisible(bool visible) { SetVisible(m_competitionButton, visible); }
    void SetEagleLobbyBackButtonVisible(bool visible) { SetVisible(m_eagleLobbyBackButton, visible); }
    void SetSecretAreaBackButtonVisible(bool visible) { SetVisible(m_secretAreaBackButton, visible); }
    void SetCarnivalBackButtonVisible(bool visible) { SetVisible(m_carnivalBackButton, visible); }
    void SetMirrorWorldBackButtonVisible(bool visible) { SetVisible(m_mirrorWorldBackButton, visible); }

    /// Links the buttons and a lobby's tiles for a controller.
    void OnEpisodeTilesPopulated(const std::vector<Ref<GameObject>>& tiles);

private:
    // A button that the template leaves out is empty.
    static Ref<Button> ButtonOf(Ref<GameObject> object);
    static void SetVisible(Ref<GameObject> object, bool visible);

    void Update() override;
    void SetAction(Ref<Button> button, std::function<void()> action);
    void LinkButtons();
    Ref<Button> FirstTileButton() const;

    Ref<Button> m_backButton;
    Ref<GameObject> m_settingsButton;
    Ref<GameObject> m_shopButton;
    Ref<GameObject> m_competitionButton;
    Ref<GameObject> m_eagleLobbyBackButton;
    Ref<GameObject> m_secretAreaBackButton;
    Ref<GameObject> m_carnivalBackButton;
    Ref<GameObject> m_mirrorWorldBackButton;
    Ref<Transform> m_defaultShopButtonContainer;
    Ref<Transform> m_lobbyShopButtonContainer;

    std::vector<Ref<GameObject>> m_episodeTiles;
    Ref<EpisodetilesScrollController> m_cachedController;
    bool m_episodeNavigationUpdate = false;
    Ref<Button> m_leaderboardOpenButton;
};

} // namespace tarnwick
