/*
 * Puts the login's progress bar on screen when the loading scene starts, reports that it has been
 * asked for, and prepares the transition's cover art after the first frame.
 */
#include "menus/LoadingMenuRoot.h"

#include "framework/shell/GameEvents.h"
#include "hud/loading/LoadingProgressBar.h"
#include "platform/Engine.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"

namespace tarnwick {

REGISTER_COMPONENT(LoadingMenuRoot);

void LoadingMenuRoot::Describe(Fields& fields)
{
    fields.Add("m_screen", m_screen);
}

void LoadingMenuRoot::OnStart()
{
    // A new player's first level begins with the episode's story, straight from here.
    GameEvents::GamePlay::OnCutSceneStarted.Add(this, [this] {
        // The story plays over this scene, so the picture is only hidden and the object with its
        // listeners stays alive.
        if (m_screen) {
            m_screen->SetActive(false);
        }
    });
    PopupHost::Show<LoadingProgressBar>(ContentTable{
        {"LoadingStateProgress", &GameEvents::LoadingFlow::LoadingFlowStateProgress},
        {"LoadingSubStateProgress", &GameEvents::LoadingFlow::LoadingAssetsProgress},
        {"LoadingStateMax", static_cast<int>(ProgressBarLoadingState::AllLoaded)},
        {"LoadingStateCurrent", static_cast<int>(ProgressBarLoadingState::Undefined)},
    });
    // Completed only after the bar has been requested, so whoever awaits ProgressShowTask does not
    // go ahead of it.
    m_progressShown.TrySetResult();
    StartRoutine(PrepareCoverArt());
}

Routine LoadingMenuRoot::PrepareCoverArt()
{
    co_await EndOfFrame();
    SceneChangeTransition::Instance()->PrepareCoverArt();
}

} // namespace tarnwick
