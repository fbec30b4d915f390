/*
 * Moves the controller's focus among the buttons on screen during a level, and swaps the action
 * map with it. Awake picks the gameplay map and subscribes to input, level and popup events, whose
 * handlers go through SelectEventSystemButton to take the menus' map or through ReturnToAiming to
 * give the slingshot's back. The remembered level-end button and end screen decide where the focus
 * lands once a menu or tutorial closes. Each frame refreshes the highlight and polls the zoom key.
 */
#include "hud/input/GameViewInputManager.h"

#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/shop/NewShopPopup.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudPopups.h"
#include "hud/ITutorialPopup.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/hold/SkipIndicatorPopup.h"
#include "hud/menu/MenuStateController.h"
#include "hud/menu/PauseMenu.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/results/PostGamePopup.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/settings/SoundSettingsPopup.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

namespace {

/// The popups of that kind that are not on their way out, from the bottom of the stack.
template <class T>
std::vector<Ref<T>> Shown()
{
    // Gathered in a list of its own, so that callers can close the popups without walking the
    // host's list meanwhile.
    std::vector<Ref<T>> shown;
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        if (popup.As<T>() && !popup->IsDisappearing()) {
            shown.push_back(popup.As<T>());
        }
    }
    return shown;
}

/// False when there was none.
template <class T>
bool CloseShown()
{
    const std::vector<Ref<T>> shown = Shown<T>();
    for (const Ref<T>& popup : shown) {
        popup->Close();
    }
    return !shown.empty();
}

// True means that something was closed and the back press is used up.
bool CloseTutorials()
{
    // The cards beside the pause menu go when it does.
    if (!Shown<PauseMenu>().empty()) {
        return false;
    }
    const std::vector<Ref<ITutorialPopup>> tutorials = Shown<ITutorialPopup>();
    for (const Ref<ITutorialPopup>& tutorial : tutorials) {
        tutorial->ForceClose();
    }
    // The call stands first so that it runs in either case: after a true left side, `||` would
    // skip it and leave the cooldown popup open.
    return CloseShown<ZephrokCooldownPopup>() || !tutorials.empty();
}

void FocusResult()
{
    // Without a result popup the focus is cleared, but the map still becomes the menus'.
    const Ref<PostGamePopup> result = PostGamePopup::Current();
    GameViewInputManager::SelectEventSystemButton(result ? result->GetActiveButton() : nullptr);
}

} // namespace

REGISTER_COMPONENT(GameViewInputManager);

void GameViewInputManager::SelectEventSystemButton(Ref<SceneObject> button)
{
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    EventSystemManager::SetButtonActiveForGamePad(button);
}

bool GameViewInputManager::IsTutorialShown()
{
    return !Shown<ITutorialPopup>().empty();
}

// Guards the handlers that focus a HUD button, because taking the focus also changes the action
// map and would interrupt the aiming.
bool GameViewInputManager::SuppressHudButtonFocus() const
{
    return m_suppressHudFocus || MenuStateController::IsGameMenuVisible();
}

void GameViewInputManager::Awake()
{
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::Gameplay);
    ListenToButtons();
    ListenToLevel();
    ListenToPopups();
}

void GameViewInputManager::ListenToButtons()
{
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterDpadDownFocus(this, &GameViewInputManager::DPadDownFocus);
    input->RegisterJoyStickBackEventHandler(this, &GameViewInputManager::GoBackToPlayModeJoystickEvent);
    input->RegisterPauseFocusEventHandler(this, &GameViewInputManager::PauseMenuFocus);
    input->RegisterCenterPauseMenuEventHandler(this, &GameViewInputManager::OpenPauseMenu);
    GameEvents::Lobby::InputModeChange.Add(this, &GameViewInputManager::InputModeChanged);
}

void GameViewInputManager::ListenToLevel()
{
    using namespace GameEvents;
    InventoryEvents::PowerUpUseSelected.Add(this, &GameViewInputManager::PowerUpUsed);
    GamePlay::LevelEnded.Add(this, &GameViewInputManager::LevelFinished);
    GamePlay::LevelFailed.Add(this, &GameViewInputManager::LevelFailed);
    GamePlay::GamePauseMenu.Add(this, &GameViewInputManager::PauseMenuActivated);
    GamePlay::GameUnPauseMenu.Add(this, &GameViewInputManager::Resume);
    GamePlay::GravityToggled.Add(this, &GameViewInputManager::ReturnToAiming);
    GamePlay::LevelEndButtonShown.Add(this, &GameViewInputManager::LevelEndButtonShown);
    Zephrok::Activated.Add(this, &GameViewInputManager::PowerUpUsed);
    // One flag serves all four kinds of aiming. It is no counter: whichever of them ends clears
    // it.
    for (Event<>* began : {&GamePlay::LaserAimingBegan, &GamePlay::IronBirdAimingBegan, &GamePlay::HammerAimingBegan,
             &Zephrok::SkarraAimingBegan}) {
        began->Add(this, [this] { m_suppressHudFocus = true; });
    }
    for (Event<>* ended : {&GamePlay::LaserAimingEnded, &GamePlay::IronBirdAimingEnded, &GamePlay::HammerAimingEnded,
             &Zephrok::SkarraAimingEnded}) {
        ended->Add(this, [this] { m_suppressHudFocus = false; });
    }
}

void GameViewInputManager::ListenToPopups()
{
    using namespace GameEvents;
    // After the shop closes, the focus returns to the play button of a pause menu that is still
    // shown; without one the handler does nothing.
    Shop::ShopClosed.Add(this, &GameViewInputManager::PauseMenuActivated);
    TutorialPopupEvents::TutorialPopupsOpened.Add(this, &GameViewInputManager::TutorialPopUpShown);
    TutorialPopupEvents::TutorialPopupsSeen.Add(this, &GameViewInputManager::TutorialPopUpClosed);
    Zephrok::CooldownPopupOpened.Add(this, &GameViewInputManager::ZephrokPopUpOpened);
    Zephrok::CooldownPopupClosed.Add(this, &GameViewInputManager::TutorialPopUpClosed);
}

void GameViewInputManager::Update()
{
    if (!FocusHighlight::IsInputTakenOver()) {
        m_highlight.Update();
    }
    // Stands outside the check above because it has conditions of its own and doesn't depend on
    // the focus.
    PressZoomButtonByKey();
}

void GameViewInputManager::PowerUpFocus()
{
    const Ref<PowerupButtons> panel = PopupHost::Get<PowerupButtons>();
    // The target is checked before selecting: an empty one would clear the focus and still switch
    // the map.
    if (panel && panel->GetFocusPowerUp() && !SuppressHudButtonFocus()) {
        SelectEventSystemButton(panel->GetFocusPowerUp());
    }
}

/// The keyboard has a key of its own for the zoom button, and leaves the focus where it is.
void GameViewInputManager::PressZoomButtonByKey() const
{
    if (!Input::Get(ZoomKey).pressed || InputActions::IsKeyboardCaptured() || GameController::IsGamePaused()
        || SuppressHudButtonFocus()) {
        return;
    }
    const Ref<ZoomButtonPopup> popup = PopupHost::Get<ZoomButtonPopup>();
    // Submitted directly, so neither the selection nor the action map changes. A button that isn't
    // interactable ignores the key.
    if (const Ref<Button> button = popup ? popup->ZoomButton() : nullptr; button && button->IsInteractable()) {
        button->OnSubmit();
    }
}

void GameViewInputManager::DPadDownFocus()
{
    const Ref<ZoomButtonPopup> popup = PopupHost::Get<ZoomButtonPopup>();
    if (popup && !SuppressHudButtonFocus()) {
        SelectEventSystemButton(popup->ZoomButton());
    }
}

void GameViewInputManager::PauseMenuFocus()
{
    const Ref<PauseButtonPopup> popup = PopupHost::Get<PauseButtonPopup>();
    if (popup && !SuppressHudButtonFocus()) {
        SelectEventSystemButton(popup->GetPauseMenuButton());
    }
}

void GameViewInputManager::OpenPauseMenu()
{
    MenuStateController::Instance()->PauseButtonClicked(true);
}

void GameViewInputManager::PauseMenuActivated()
{
    for (const Ref<PauseMenu>& menu : Shown<PauseMenu>()) {
        SelectEventSystemButton(menu->GetPlayButton());
    }
}

void GameViewInputManager::LevelEndButtonShown(Ref<GameObject> button)
{
    // Remembered even when it can't take the focus now, so that Resume finds it after the pull or
    // the menu.
    m_levelEndButton = button;
    // Changing the map would take the slingshot out of the hand that is pulling it.
    if (InputManager::Instance()->ButtonsInteractable() && !MenuStateController::IsGameMenuVisible()) {
        SelectEventSystemButton(button);
    }
}

void GameViewInputManager::PowerUpUsed()
{
    // A power-up used while a tutorial, the shop, the profile selection or a message is up must
    // not pull the focus out of it.
    if (!IsTutorialShown() && !FocusHighlight::IsInputTakenOver()) {
        // Forgotten because the player aims again; otherwise the next Resume would go to this
        // button and not to the slingshot.
        m_levelEndButton = {};
        ReturnToAiming();
    }
}

void GameViewInputManager::GoBackToPlayModeJoystickEvent()
{
    // Each press takes off one layer, so the first kind of popup that closes ends the handling.
    // These two come before the general order in GoBackToPlayMode.
    if (CloseShown<SoundSettingsPopup>()) {
        return;
    }
    if (CloseShown<RandomLevelWinScreenExitPopup>()) {
        return;
    }
    GoBackToPlayMode();
}

void GameViewInputManager::GoBackToPlayMode()
{
    // The order matters, as `||` stops at the first that holds: the shop and the profile selection
    // block everything, then tutorials close, then message dialogs.
    if (FocusHighlight::IsShopOrProfileSelectionOpen() || CloseTutorials() || CloseShown<MessageDialogPopup>()) {
        return;
    }
    // A popup that this very press has closed counts too: the shop's own back press closes it first, and must not
    // also close the pause menu beneath it.
    if (PopupHost::IsOpen<MessageDialogPopup>() || PopupHost::IsOpen<SkipIndicatorPopup>()
        || PopupHost::IsOpen<NewShopPopup>()) {
        return;
    }
    if (CloseShown<MultiPhaseEaglePopup>()) {
        return;
    }
    // With no popup left to close, back leaves the pause menu. Without that menu it gives up a
    // focused button for aiming, and while the gameplay map is active it does nothing.
    if (MenuStateController::IsGameMenuVisible()) {
        MenuStateController::Instance()->PauseButtonClicked(false);
    } else if (InputManager::Instance()->LastActiveMap() == JoyStickMap::UI) {
        ReturnToAiming();
    }
}

// Leaves the level-end button remembered, so after this a closing menu or tutorial can still bring
// the focus back to it.
void GameViewInputManager::ReturnToAiming()
{
    if (const Ref<PowerupButtons> panel = PopupHost::Get<PowerupButtons>()) {
        panel->OnVoidClick();
    }
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::Gameplay);
    UnHighlightButton();
}

void GameViewInputManager::Resume()
{
    if (m_levelEndButton) {
        SelectEventSystemButton(m_levelEndButton);
    } else {
        ReturnToAiming();
    }
}

void GameViewInputManager::UnHighlightButton()
{
    // Cleared here and not left to the next Update, which is skipped while another popup has the
    // input.
    m_highlight.Clear();
    // Not done through SelectEventSystemButton, which would undo the gameplay map that
    // ReturnToAiming has just set.
    EventSystemManager::SetButtonActiveForGamePad({});
}

void GameViewInputManager::TutorialPopUpShown()
{
    // Set even when the pause menu keeps the focus: it records that the cards are up, not who has
    // the focus.
    m_tutorialPopUpShown = true;
    const std::vector<Ref<ITutorialPopup>> tutorials = Shown<ITutorialPopup>();
    // Beside the pause menu, the cards leave the focus where it is.
    if (!MenuStateController::IsGameMenuVisible()) {
        SelectEventSystemButton(tutorials.empty() ? nullptr : tutorials.back()->GetCheckButton());
    }
}

void GameViewInputManager::TutorialPopUpClosed()
{
    m_tutorialPopUpShown = false;
    // An open menu or a result screen keeps its focus; Resume would move it to the level-end
    // button or back to aiming.
    if (!MenuStateController::IsGameMenuVisible() && m_currentEndScreen == EndLevelScreen::None) {
        Resume();
    }
}

void GameViewInputManager::ZephrokPopUpOpened()
{
    // Shares the flag with the tutorials, and closing it runs the same TutorialPopUpClosed.
    m_tutorialPopUpShown = true;
    for (const Ref<ZephrokCooldownPopup>& popup : Shown<ZephrokCooldownPopup>()) {
        SelectEventSystemButton(popup->GetCloseButton());
    }
}

void GameViewInputManager::LevelFinished()
{
    // Nothing in this class sets it back to None, so from here on a closing tutorial no longer
    // resumes aiming.
    m_currentEndScreen = EndLevelScreen::Complete;
    FocusResult();
}

void GameViewInputManager::LevelFailed()
{
    m_currentEndScreen = EndLevelScreen::Failed;
    FocusResult();
}

void GameViewInputManager::InputModeChanged()
{
    // Matters only on an end screen. During play, a change of input mode leaves focus and map as
    // they are here.
    if (m_currentEndScreen == EndLevelScreen::None || FocusHighlight::IsInputTakenOver()) {
        return;
    }
    // Touch needs no selected button; any other mode gets the result's active button again.
    if (InputManager::IsTouchMode()) {
        UnHighlightButton();
    } else {
        FocusResult();
    }
}

} // namespace tarnwick
