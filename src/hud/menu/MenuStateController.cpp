/*
 * Runs the screens of a level as a small state machine: it gathers the `MenuState` components
 * below it, and `ChangeState` hides the active one before it shows the next. The input blocker
 * stays up from `Awake` until `Initialize` puts the HUD in charge. Pausing and resuming go through
 * the `GameController` first, and the screen and events follow only if it agrees.
 */
#include "hud/menu/MenuStateController.h"

#include "framework/shell/GameEvents.h"
#include "hud/menu/MenuState.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

REGISTER_COMPONENT(MenuStateController);

bool MenuStateController::IsGameMenuVisible()
{
    const Ref<MenuStateController> menus = Find();
    // The name alone is not enough, because `ChangeState` also records a name that no state
    // carries.
    return menus && menus->ActiveState() == MenuStateName::GameMenuPause && menus->GetActiveState();
}

void MenuStateController::Describe(Fields& fields)
{
    fields.Add("m_inputBlocker", m_inputBlocker);
}

void MenuStateController::Awake()
{
    SetSingletonName();
    m_inputBlocker->SetActive(true);
}

const std::vector<Ref<MenuState>>& MenuStateController::MenuStates()
{
    // A list once filled is kept, so states added later are not found; an empty one is searched
    // for again.
    if (m_menuStates.empty()) {
        m_menuStates = GetComponentsInChildren<MenuState>();
    }
    return m_menuStates;
}

Ref<MenuState> MenuStateController::GetState(MenuStateName name)
{
    const auto match = std::ranges::find(MenuStates(), name, [](const auto& state) { return state->StateName(); });
    return match != m_menuStates.end() ? *match : nullptr;
}

Ref<MenuState> MenuStateController::GetActiveState()
{
    return m_activeStateName == MenuStateName::Undefined ? nullptr : GetState(m_activeStateName);
}

void MenuStateController::Initialize()
{
    m_inputBlocker->SetActive(false);
    for (const Ref<MenuState>& state : MenuStates()) {
        // Hiding the HUD would be undone at once by the `ChangeState` below.
        if (state->StateName() != MenuStateName::GameMenuMainHUD) {
            state->Hide();
        }
    }
    ChangeState(MenuStateName::GameMenuMainHUD);
}

void MenuStateController::ChangeState(MenuStateName nextState)
{
    // This has to be read before the name is overwritten, or the state to hide would be lost.
    const Ref<MenuState> previous = GetActiveState();
    m_activeStateName = nextState;
    const Ref<MenuState> next = GetState(nextState);
    if (!next) {
        return;
    }
    if (previous) {
        previous->Hide();
    }
    next->Show();
}

void MenuStateController::PauseButtonClicked(bool doPause)
{
    const Ref<GameController> controller = GameController::Instance();
    // Without a model the level is already being left.
    if ((doPause && PopupHost::Blocking()) || !controller->GameModel() || !controller->SetGamePaused(doPause)) {
        return;
    }
    // The level has accepted the change by now. `SetGamePaused` stands last in the condition so
    // that a blocking popup or a missing model leaves the game untouched.
    if (doPause) {
        ChangeState(MenuStateName::GameMenuPause);
        GameEvents::GamePlay::GamePauseMenu.Raise();
        SceneChangeTransition::Instance()->HideTransitionAnimation();
        return;
    }
    ChangeState(MenuStateName::GameMenuMainHUD);
    GameEvents::GamePlay::GameUnPauseMenu.Raise();
    if (OnUnPause) {
        OnUnPause();
    }
}

void MenuStateController::PauseGameWithBackButton()
{
    // A time scale of zero counts as paused and resumes the game; with any other value it pauses.
    PauseButtonClicked(Time::TimeScale() != 0.0f);
}

} // namespace tarnwick
