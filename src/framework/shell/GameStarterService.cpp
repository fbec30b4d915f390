/*
 * Gives the options to `GameController` and then asks the scene changer for the game scene, with
 * or without a transition. Both ways go through HandOver first, so the controller has the options
 * before the change is asked for.
 */
#include "framework/shell/GameStarterService.h"

#include "model/GameController.h"

namespace tarnwick {

GameStarterService::GameStarterService(Ref<ISceneChanger> sceneChanger)
    : m_sceneChanger(sceneChanger)
{
}

void GameStarterService::StartGame(Options options, const SceneParameters& parameters)
{
    HandOver(options);
    m_sceneChanger->LoadScene(SceneTag::Game, {options, parameters});
}

void GameStarterService::StartGameWithoutTransition(Options options, const SceneParameters& parameters)
{
    HandOver(options);
    m_sceneChanger->LoadSceneWithoutTransition(SceneTag::Game, {options, parameters});
}

void GameStarterService::HandOver(const Options& options)
{
    // Listeners get the options from the event itself, since the controller does not have them
    // yet.
    GameLoadStarted.Raise(options);
    GameController::Instance()->SetOptions(options);
}

} // namespace tarnwick
