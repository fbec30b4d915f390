/*
 * Decides when the controller tutorial is due and shows its cards one after another. A change of
 * input mode during a game starts ShowControllerTutorial, which waits until no other tutorial is
 * open. ShowUnseenControllerTutorials and ShowAllTutorials fill m_tutorialTypesList and
 * m_onLastClose and leave the rest to IterateTutorialTypesList, which runs again whenever a card
 * closes, until the list is empty.
 */
#include "hud/tutorials/GamePadTutorialController.h"

#include "cloud/VuzController.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/menu/MenuStateController.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/tutorials/ControllerTutorialPopup.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(GamePadTutorialController);

namespace Tutorials = GameEvents::TutorialPopupEvents;

bool GamePadTutorialController::IsTutorialShown()
{
    const PlayerProfilePtr& profile = VuzController::Instance()->SelectedProfile();
    // Also true without a controller or a selected profile, so callers find nothing due in those
    // cases.
    return !InputManager::IsController() || !profile || profile->DefaultTutorial;
}

void GamePadTutorialController::SetTutorialShown()
{
    VuzController::Instance()->SelectedProfile()->DefaultTutorial = true;
}

bool GamePadTutorialController::ShowTutorialOnConnection()
{
    return !GameController::Instance()->IsShopOpen && !MenuStateController::IsGameMenuVisible()
        && !GameController::IsGameFinished();
}

void GamePadTutorialController::Awake()
{
    SetSingletonName();
    GameEvents::Lobby::InputModeChange.Add(this, &GamePadTutorialController::InputModeChanged);
}

void GamePadTutorialController::InputModeChanged()
{
    if (SceneChanger::GetCurrentSceneTag() != SceneTag::Game || !PopupHost::IsOpen<PowerupButtons>()
        || IsTutorialShown()) {
        return;
    }
    // The press that changed the mode should not also dismiss the card.
    m_waiting.Stop();
    // With the earlier wait stopped, quick changes of mode leave one routine and not several that
    // would each try to show a card.
    m_waiting = StartRoutine(ShowControllerTutorial());
}

Routine GamePadTutorialController::ShowControllerTutorial()
{
    co_await NextFrame();
    co_await While([] { return TutorialsController::IsAnyTutorialOpen(); });
    // The wait can last many frames, so the conditions are tested again: the shop may have opened
    // or the game may have ended.
    if (ShowTutorialOnConnection() && !IsTutorialShown()) {
        ShowUnseenControllerTutorials();
    }
}

void GamePadTutorialController::ShowUnseenControllerTutorials(std::function<void()> continuation)
{
    m_hasContinuation = static_cast<bool>(continuation);
    const bool isDue = !IsTutorialShown();
    // The list gets one entry or none. With none, IterateTutorialTypesList calls m_onLastClose at
    // once, so TutorialPopupsClosed is raised and the continuation runs without a card.
    m_tutorialTypesList.assign(isDue ? 1 : 0, TutorialType::Generic);
    m_onLastClose = [isDue, continuation] {
        if (isDue) {
            // The profile is marked when the card closes and not when it opens, so a card that
            // never got closed stays due.
            SetTutorialShown();
        }
        Tutorials::TutorialPopupsClosed.Raise();
        if (isDue) {
            Tutorials::TutorialPopupsSeen.Raise();
        }
        if (continuation) {
            continuation();
        }
    };
    IterateTutorialTypesList();
}

void GamePadTutorialController::ShowAllTutorials(std::function<void(bool stopped)> callback)
{
    m_stopIteration = false;
    m_hasContinuation = false;
    GameController::Instance()->SetGamePaused(true);
    // Without a controller the list is empty, and the game is paused and resumed within this one
    // call.
    m_tutorialTypesList.assign(InputManager::IsController() ? 1 : 0, TutorialType::Generic);
    m_onLastClose = [this, callback] {
        GameController::Instance()->SetGamePaused(false);
        Tutorials::TutorialPopupsSeen.Raise();
        callback(m_stopIteration);
    };
    IterateTutorialTypesList();
}

void GamePadTutorialController::IterateTutorialTypesList()
{
    if (m_stopIteration) {
        m_tutorialTypesList.clear();
    }
    if (!m_tutorialTypesList.empty()) {
        const Ref<ControllerTutorialPopup> popup = PopupHost::GetOrShow<ControllerTutorialPopup>();
        popup->ShowTutorial(m_tutorialTypesList.front(), m_hasContinuation);
        // The entry leaves the list before its card closes, so the call from onClose finds the
        // next one.
        m_tutorialTypesList.erase(m_tutorialTypesList.begin());
        popup->onClose.push_back(Guarded(this, [this] { IterateTutorialTypesList(); }));
        Tutorials::TutorialPopupsOpened.Raise();
    } else if (const std::function<void()> onLastClose = std::exchange(m_onLastClose, {})) {
        // The member was emptied before this call, so the handler can start another run and store
        // its own handler without losing it.
        onLastClose();
    }
}

} // namespace tarnwick
