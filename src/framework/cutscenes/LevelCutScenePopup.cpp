/*
 * Puts a story's name and its follow-up callback into a shared request, then loads the scene that
 * plays it beside those already loaded. There is a single request, so a new one overwrites the
 * last.
 */
#include "framework/cutscenes/LevelCutScenePopup.h"

#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LevelCutScenePopup);

CutSceneData& CutSceneData::Current()
{
    static EngineLocal<CutSceneData> request;
    return *request;
}

bool LevelCutScenePopup::Exists(std::string_view cutSceneName)
{
    return static_cast<bool>(
        BundleManager::Instance()->GetAssetFromBundleWithCurrentBrandPriority(cutSceneName, false));
}

std::string LevelCutScenePopup::NameForLevel(int levelNumber)
{
    return Constants::CutScene::Prefix + std::to_string(levelNumber);
}

bool LevelCutScenePopup::PlayThen(const std::string& cutSceneName, Action next)
{
    // On this path `next` has already run when the caller gets false. On the other it travels with
    // the request and runs when the story completes.
    if (!Exists(cutSceneName)) {
        next();
        return false;
    }
    PopupHost::Show<LevelCutScenePopup>()->ShowEpisodeCutScene(cutSceneName, std::move(next));
    return true;
}

void LevelCutScenePopup::ShowEpisodeStartScene(Action callback)
{
    ShowEpisodeCutScene(Constants::CutScene::Starting, std::move(callback));
}

void LevelCutScenePopup::ShowEpisodeEndScene(Action callback)
{
    ShowEpisodeCutScene(Constants::CutScene::EndingScene, std::move(callback));
}

void LevelCutScenePopup::ShowEpisodeCutScene(std::string cutSceneName, Action callback)
{
    // The request comes before the load because the controller reads the name in its Start. A name
    // without a story still gets its callback, since the controller then completes at once.
    CutSceneData::Current() = {std::move(cutSceneName), std::move(callback)};
    SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::CutScene, LoadSceneMode::Additive);
}

void LevelCutScenePopup::OnStart()
{
    Popup::OnStart();
    GameEvents::GamePlay::OnCutSceneStarted.Raise();
}

} // namespace tarnwick
