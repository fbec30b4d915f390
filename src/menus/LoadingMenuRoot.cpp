#include "menus/LoadingMenuRoot.h"

#include "framework/shell/GameEvents.h"
#include "hud/loading/LoadingProgressBar.h"
#include "platform/Engine.h"
#include "server/login/LoginController.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LoadingMenuRoot);

void LoadingMenuRoot::OnStart()
{
    PopupHost::Show<LoadingProgressBar>(ContentTable{
        {"LoadingStateProgress", &GameEvents::LoadingFlow::LoadingFlowStateProgress},
        {"LoadingSubStateProgress", &GameEvents::LoadingFlow::LoadingAssetsProgress},
        {"LoadingStateMax", static_cast<int>(ProgressBarLoadingState::AllLoaded)},
        {"LoadingStateCurrent", static_cast<int>(ProgressBarLoadingState::Undefined)},
    });
    m_progressShown.TrySetResult();
}

} // namespace tarnwick
