/*
 * Keeps a lobby usable with a controller: Awake selects the menus' action map and subscribes to
 * cancel, to the shop's closing and to the opening and closing of three modal popups. Opening one
 * stores the current selection and focuses the popup's button, and closing it restores that
 * selection. The modal flag also decides whether back goes to the lobby or to the exit prompt.
 */
#include "hud/input/LobbyInputManager.h"

#include "framework/shell/GameEvents.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "menus/main/ExitGamePromptPopup.h"
#include "menus/main/MainMenuLobbyPopup.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(LobbyInputManager);

void LobbyInputManager::Awake()
{
    const Ref<InputManager> input = InputManager::Instance();
    input->SetJoyStickMap(JoyStickMap::UI);
    input->RegisterJoyStickUICancelEventHandler(this, &LobbyInputManager::BackPressedInLobby);
    GameEvents::Shop::ShopClosed.Add(this, &LobbyInputManager::SetLobbyButton);
    GameEvents::MenuEvents::ExitPopUpOpened.Add(this, &LobbyInputManager::OnModalAnnounced);
    GameEvents::MenuEvents::ExitPopUpClosed.Add(this, &LobbyInputManager::ModalPopupClosed);
    GameEvents::Lobby::WhatsNewPopupOpened.Add(this, &LobbyInputManager::OnModalAnnounced);
    GameEvents::Lobby::WhatsNewPopupClosed.Add(this, &LobbyInputManager::ModalPopupClosed);
    GameEvents::Lobby::DiscordPopupOpened.Add(this, &LobbyInputManager::OnModalAnnounced);
    GameEvents::Lobby::DiscordPopupClosed.Add(this, &LobbyInputManager::ModalPopupClosed);
}

void LobbyInputManager::Update()
{
    // While the shop, the profile selection or a message has the input, the highlight stays on the
    // last button.
    if (!FocusHighlight::IsInputTakenOver()) {
        m_highlight.Update();
    }
}

void LobbyInputManager::SetLobbyButton()
{
    const Ref<LobbyMenuPopup> lobby = PopupHost::Get<LobbyMenuPopup>();
    if (lobby && EventSystemManager::IsControllerMode()) {
        EventSystemManager::SetButtonActiveForGamePad(lobby->GetLobbyButton());
    }
}

void LobbyInputManager::OnModalAnnounced()
{
    // The events carry no popup, so the topmost one is taken for the one that opened. Without a
    // default button the focus is cleared.
    const Ref<Popup> modal = PopupHost::TopmostPopup();
    ModalPopupOpened(modal ? modal->GetDefaultButton() : nullptr);
}

void LobbyInputManager::ModalPopupOpened(Ref<SceneObject> mainButton)
{
    // Read before the focus moves; afterwards it would be the modal's own button.
    m_lastSelectedButtonBeforeModalOpened = EventSystemManager::CurrentSelectedSceneObject();
    EventSystemManager::SetButtonActiveForGamePad(mainButton);
    m_modalOpen = true;
}

void LobbyInputManager::ModalPopupClosed()
{
    m_modalOpen = false;
    // Taken out as it is used, so that a later close can't return to an outdated button. With
    // nothing stored, the main menu's lobby button gets the focus if that menu is there.
    if (const Ref<GameObject> previous = std::exchange(m_lastSelectedButtonBeforeModalOpened, {})) {
        EventSystemManager::SetButtonActiveForGamePad(previous);
    } else if (const Ref<MainMenuLobbyPopup> mainMenu = PopupHost::Get<MainMenuLobbyPopup>()) {
        EventSystemManager::SetButtonActiveForGamePad(mainMenu->GetLobbyButton());
    }
}

void LobbyInputManager::BackPressedInLobby()
{
    if (FocusHighlight::IsShopOrProfileSelectionOpen()) {
        return;
    }
    // A modal blocks the lobby's own back. The press then closes the exit prompt if it exists, and
    // otherwise does nothing here.
    if (const Ref<LobbyMenuPopup> lobby = PopupHost::Get<LobbyMenuPopup>(); lobby && !m_modalOpen) {
        lobby->OnBackButtonPressed();
    } else if (const Ref<ExitGamePromptPopup> prompt = PopupHost::Get<ExitGamePromptPopup>()) {
        prompt->Close();
    }
}

} // namespace tarnwick
