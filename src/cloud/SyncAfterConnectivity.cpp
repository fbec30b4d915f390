#include "cloud/SyncAfterConnectivity.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/DailyChallengeController.h"
#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

REGISTER_COMPONENT(SyncAfterConnectivity);

void SyncAfterConnectivity::SyncCurrentState()
{
    if (std::exchange(CheckForSync, false)) {
        CheckInternetStateAndSync();
    }
    // The map shows the progress of another device that plays the same profile, as soon as it is there.
    if (VuzController::IsInitialized()) {
        VuzController::Instance()->LookForOtherDevicesSaves();
    }
}

void SyncAfterConnectivity::CheckInternetStateAndSync()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    if (!cloud->DriveAccessible() || !cloud->OfflineMode() || !InternetChecker::CheckInternetConnectivity()) {
        return;
    }
    SetLoadingState(true);
    cloud->OnLoadingState.Add(this, SetLoadingState);
    cloud->ReconnectNetwork([this] { OnReconnected(); }, false);
}

void SyncAfterConnectivity::OnReconnected()
{
    VuzController::Instance()->OnLoadingState.RemoveAll(this);
    SetLoadingState(false);
    LastEpisode = BirdIslandController::Instance()->EpisodeData();
    InSync = true;
    // The zone may have been merged with another device's, so the login has to read it anew.
    NetworkProvider::ForgetPlayerState();
    SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::Loading);
    DailyChallengeController::FetchNewChallengeTime();
}

void SyncAfterConnectivity::SetLoadingState(bool state)
{
    CloudSyncWaitPopup::ShowWhileBusy(state);
}

} // namespace tarnwick
