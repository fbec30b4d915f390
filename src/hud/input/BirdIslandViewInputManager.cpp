/*
 * Gives the grid of levels its controller input: Start selects the menus' action map and
 * subscribes to the cancel button and to the events after which a level button needs the focus
 * again. Each frame refreshes the highlight unless another popup has the input.
 */
#include "hud/input/BirdIslandViewInputManager.h"

#include "framework/shell/GameEvents.h"
#include "menus/grid/BirdIslandBackgroundPopup.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandViewInputManager);

void BirdIslandViewInputManager::Start()
{
    const Ref<InputManager> input = InputManager::Instance();
    input->SetJoyStickMap(JoyStickMap::UI);
    input->RegisterJoyStickUICancelEventHandler(this, &GoBackToLobby);
    GameEvents::Levels::LevelButtonsSpawned.Add(this, &SetLevelButton);
    GameEvents::Shop::ShopClosed.Add(this, &SetLevelButton);
    GameEvents::Lobby::InputModeChange.Add(this, &SetLevelButton);
}

void BirdIslandViewInputManager::Update()
{
    // While the input is taken over, the highlight stays as it was and does not follow the focus
    // into the other popup.
    if (!FocusHighlight::IsInputTakenOver()) {
        m_highlight.Update();
    }
}

void BirdIslandViewInputManager::SetLevelButton()
{
    const Ref<BirdIslandLevelButtonSpawner> grid = BirdIslandLevelButtonSpawner::Find();
    // The events can arrive without a grid or in touch mode; the focus is then left alone.
    if (grid && EventSystemManager::IsControllerMode() && !FocusHighlight::IsInputTakenOver()) {
        EventSystemManager::SetButtonActiveForGamePad(grid->GetBirdLevelForDefaultSelection());
    }
}

void BirdIslandViewInputManager::GoBackToLobby()
{
    const Ref<BirdIslandBackgroundPopup> background = PopupHost::Get<BirdIslandBackgroundPopup>();
    // The shop and the profile selection keep back for themselves, so one press doesn't leave the
    // grid too.
    if (background && !FocusHighlight::IsShopOrProfileSelectionOpen()) {
        background->OnBackButtonPressed();
    }
}

} // namespace tarnwick
