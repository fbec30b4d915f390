/*
 * Opens the popups of an episode's levels when the scene starts, or goes to the main menu when no
 * episode is set. The check made in `OnAwake` is kept for `OnStart`, and `OnStart` in turn notes
 * whether it changed the mirror background, so that `OnDestroy` undoes only what was done. A
 * second component passes a cut scene's size on to the camera while it is enabled.
 */
#include "menus/roots/BirdIslandMenuRoot.h"

#include "cloud/SyncAfterConnectivity.h"
#include "framework/cutscenes/CutSceneController.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/BirdIslandViewInputManager.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/grid/BirdIslandBackgroundPopup.h"
#include "menus/grid/BirdIslandLevelsPopup.h"
#include "menus/lobbies/MirrorWorldsVisualEffectButton.h"
#include "menus/roots/MenuPrerequisites.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandMenuRoot);
REGISTER_COMPONENT(BirdIslandRoot);

void BirdIslandMenuRoot::OnAwake()
{
    m_canOpen = MenuPrerequisites::CanOpen("The levels of an episode");
    if (!m_canOpen) {
        return;
    }
    GameController::Instance()->SetGameMode(GameMode::BirdIsland);
    GetGameObject()->GetOrAddComponent<BirdIslandViewInputManager>();
    // The handler compares the scene's name, so the loading of a different scene starts no sync.
    SceneManager::SceneLoaded.Add(this, [](const std::string& scene, LoadSceneMode) {
        if (scene == SceneChanger::GetSceneByTag(SceneTag::BirdIsland)) {
            SyncAfterConnectivity::Instance()->SyncCurrentState();
        }
    });
}

void BirdIslandMenuRoot::OnStart()
{
    if (!m_canOpen) {
        return;
    }
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // This comes before the first `Show`, so no popup opens in a scene that is about to be left.
    // `m_isMirrorWorld` stays false on this path, and `OnDestroy` then leaves the background
    // alone.
    if (!island->EpisodeData()) {
        Log::Warning("There is no episode to show the levels of");
        SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::MainMenu);
        return;
    }
    PopupHost::Show<BirdIslandBackgroundPopup>();
    PopupHost::Show<SmallRoundButtonsPopup>()->SetBackButtonOnly(&BirdIslandBackgroundPopup::LoadLobby);
    PopupHost::Show<BirdIslandLevelsPopup>();
    m_isMirrorWorld = island->EpisodeWorld() == EpisodeWorld::MirrorWorldArea;
    if (m_isMirrorWorld) {
        MirrorWorldsVisualEffectButton::SetMirrorWorldBackgroundStatus(false);
    }
}

void BirdIslandMenuRoot::OnDestroy()
{
    Behaviour::OnDestroy();
    if (m_isMirrorWorld) {
        MirrorWorldsVisualEffectButton::SetMirrorWorldBackgroundStatus(true);
    }
}

void BirdIslandRoot::Describe(Fields& fields)
{
    fields.Add("m_camera", m_camera);
}

void BirdIslandRoot::OnEnable()
{
    // The listener uses `m_camera` without a test, so the field must be filled before a cut scene
    // loads. `this` is also the key by which `OnDisable` removes the listener, so enabling again
    // does not leave two.
    CutSceneController::OnCutSceneLoadedCallback.Add(this, [this](float size) { m_camera->SetOrthographicSize(size); });
}

void BirdIslandRoot::OnDisable()
{
    CutSceneController::OnCutSceneLoadedCallback.RemoveAll(this);
}

} // namespace tarnwick
