/*
 * Shows or hides a set of corner buttons, sets the back button's action and wires the buttons for
 * a controller's focus. Init places the shop's button and starts listening for the row of tiles.
 * When the tiles are there, OnEpisodeTilesPopulated keeps them and has LinkButtons set the fixed
 * links in the next frame. From then on Update renews the one link that depends on scrolling, from
 * the shop's button to a tile.
 */
#include "menus/common/SmallRoundButtonsPopup.h"

#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "hud/leaderboard/LeaderboardPopup.h"
#include "menus/scrolling/EpisodetilesScrollController.h"
#include "menus/spawners/RowEpisodesButtonSpawners.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(SmallRoundButtonsPopup);

namespace {

// Reads the button's navigation, changes one direction and writes it back, so that the other
// directions and the mode stay as they were. An empty `from` is skipped; an empty `to` clears the
// direction.
void Link(Ref<Button> from, Ref<Selectable> Navigation::*direction, Ref<Selectable> to)
{
    if (from) {
        Navigation navigation = from->GetNavigation();
        navigation.*direction = to;
        from->SetNavigation(navigation);
    }
}

// A button that is active itself still counts as hidden when one of its parents is inactive.
bool IsShown(Ref<Button> button)
{
    return button && button->GetGameObject()->ActiveInHierarchy();
}

} // namespace

Ref<SmallRoundButtonsPopup> SmallRoundButtonsPopup::OpenOrShow()
{
    const Ref<SmallRoundButtonsPopup> open = PopupHost::Get<SmallRoundButtonsPopup>();
    return open && !open->IsDisappearing() ? open : PopupHost::Show<SmallRoundButtonsPopup>();
}

void SmallRoundButtonsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_backButton", m_backButton);
    fields.Add("m_settingsButton", m_settingsButton);
    fields.Add("m_shopButton", m_shopButton);
    fields.Add("m_competitionButton", m_competitionButton);
    fields.Add("m_eagleLobbyBackButton", m_eagleLobbyBackButton);
    fields.Add("m_secretAreaBackButton", m_secretAreaBackButton);
    fields.Add("m_carnivalBackButton", m_carnivalBackButton);
    fields.Add("m_mirrorWorldBackButton", m_mirrorWorldBackButton);
    fields.Add("m_defaultShopButtonContainer", m_defaultShopButtonContainer);
    fields.Add("m_lobbyShopButtonContainer", m_lobbyShopButtonContainer);
}

void SmallRoundButtonsPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    RowEpisodesButtonSpawner::OnTilesPopuplatedCallback.Add(this, &SmallRoundButtonsPopup::OnEpisodeTilesPopulated);
    if (m_shopButton) {
        const bool isInLobby = SceneChanger::GetCurrentSceneTag() == SceneTag::Lobby;
        // The pose relative to the parent is kept, so the button takes its place from the
        // container it is put into.
        m_shopButton->GetTransform()->SetParent(
            isInLobby ? m_lobbyShopButtonContainer : m_defaultShopButtonContainer, Keep::LocalPose);
    }
    // The competition button starts hidden; a screen that wants it must show it after Init.
    SetCompetitionButtonVisible(false);
}

void SmallRoundButtonsPopup::SetBackButtonOnly(SceneTag backScene)
{
    SetBackButtonOnly([backScene] { SceneChanger::LoadSceneByTag(backScene); });
}

void SmallRoundButtonsPopup::SetBackButtonOnly(std::function<void()> action)
{
    // Hiding comes first because it also hides the plain back button, which the next line shows
    // again.
    HideAllButtons();
    SetBackButtonVisible(true);
    SetBackButtonAction(std::move(action));
}

void SmallRoundButtonsPopup::SetBackButtonAction(std::function<void()> action)
{
    SetAction(m_backButton, std::move(action));
}

void SmallRoundButtonsPopup::SetMirrorWorldBackButtonAction(std::function<void()> action)
{
    SetAction(MirrorWorldBackButton(), std::move(action));
}

/// Only this popup's listeners go, so that the button keeps its sound.
void SmallRoundButtonsPopup::SetAction(Ref<Button> button, std::function<void()> action)
{
    button->onClick.RemoveAll(this);
    button->onClick.Add(this, std::move(action));
}

void SmallRoundButtonsPopup::HideAllButtons()
{
    SetBackButtonVisible(false);
    // These may be missing from the template, which SetVisible allows for; the plain back button
    // is required.
    for (const Ref<GameObject>& button : {m_settingsButton, m_shopButton, m_competitionButton, m_eagleLobbyBackButton,
             m_secretAreaBackButton, m_carnivalBackButton, m_mirrorWorldBackButton}) {
        SetVisible(button, false);
    }
}

void SmallRoundButtonsPopup::SetBackButtonVisible(bool visible)
{
    m_backButton->GetGameObject()->SetActive(visible);
}

Ref<Button> SmallRoundButtonsPopup::ButtonOf(Ref<GameObject> object)
{
    // Inactive children are searched too, so a hidden button can be given its action or links
    // before it is shown.
    return object ? object->GetComponentInChildren<Button>(Inactive::Include) : nullptr;
}

void SmallRoundButtonsPopup::SetVisible(Ref<GameObject> object, bool visible)
{
    if (object) {
        object->SetActive(visible);
    }
}

void SmallRoundButtonsPopup::OnEpisodeTilesPopulated(const std::vector<Ref<GameObject>>& tiles)
{
    m_episodeTiles = tiles;
    m_cachedController = GameObject::FindObjectOfType<EpisodetilesScrollController>();
    // On the first call Update stays idle until LinkButtons has run and set
    // m_episodeNavigationUpdate. On a later call Update goes on at once with the new tiles and
    // controller.
    RoutineRunner::DoNextFrame(this, [this] { LinkButtons(); });
}

void SmallRoundButtonsPopup::LinkButtons()
{
    const Ref<Button> shop = ShopButton();
    const Ref<Button> settings = SettingsButton();
    settings->SetNavigation({.mode = NavigationMode::Explicit, .right = shop});
    const Ref<LeaderboardPopup> leaderboard = PopupHost::Get<LeaderboardPopup>();
    m_leaderboardOpenButton = leaderboard ? leaderboard->ShowHideArrowButton() : Ref<Button>();
    if (shop) {
        const Navigation alongTheRow{
            .mode = NavigationMode::Explicit, .left = settings, .right = m_leaderboardOpenButton};
        // With the plain back button in view the shop's button gets a default Navigation instead
        // of the fixed links along the row.
        shop->SetNavigation(IsShown(m_backButton) ? Navigation() : alongTheRow);
    }
    // This has to follow the SetNavigation calls above: they replace a button's whole navigation
    // and would drop the links made here.
    if (const Ref<Button> carnival = CarnivalBackButton(); IsShown(carnival)) {
        Link(shop, &Navigation::down, carnival);
        Link(settings, &Navigation::up, carnival);
        carnival->SetNavigation(
            {.mode = NavigationMode::Explicit, .up = shop, .down = settings, .right = FirstTileButton()});
    }
    m_episodeNavigationUpdate = true;
}

Ref<Button> SmallRoundButtonsPopup::FirstTileButton() const
{
    return m_episodeTiles.empty() ? nullptr : ButtonOf(m_episodeTiles.front());
}

/// From the shop's button the focus goes to the first tile in view, wherever the row has scrolled.
void SmallRoundButtonsPopup::Update()
{
    // An open leaderboard's arrow already lies to the right of the shop's button, so the tiles
    // must not take that link.
    if (!m_episodeNavigationUpdate || m_leaderboardOpenButton || !EventSystemManager::IsControllerMode()) {
        return;
    }
    const bool scrolls = !m_episodeTiles.empty() && m_cachedController && m_cachedController->Enabled();
    const Ref<Button> leftMost = scrolls ? ButtonOf(m_cachedController->LeftMostElement()) : nullptr;
    // Without a scroll controller that is enabled, or without a button in its leftmost element,
    // the first tile of the row is used.
    Link(ShopButton(), &Navigation::right, leftMost ? leftMost : FirstTileButton());
}

} // namespace tarnwick
