/*
 * Builds the main menu: the lobby popup first, then at most one of two announcements directly over
 * it, and a request for the episodes' states. The egg hunt's closing popup goes before the news,
 * which then waits for it to close. `PrepareArt` foresees that choice to have the pictures ready,
 * so its conditions have to follow those in `OnStart`. Failed requests are repeated a few times
 * before the player is told.
 */
#include "menus/roots/MainMenuRoot.h"

#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "debug/menu/DebugPopups.h"
#include "features/events/EggHuntEndPopup.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/BuildConfig.h"
#include "hud/input/LobbyInputManager.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/main/MainMenuLobbyPopup.h"
#include "menus/main/WhatsNewPopup.h"
#include "menus/roots/MenuPrerequisites.h"
#include "menus/settings/LinkPopups.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/render/Graphics.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "server/analytics/AnalyticsController.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuRoot);

namespace {

constexpr float InvitationDelay = 0.5f;
constexpr int FailuresBeforeDialog = 3;

} // namespace

void MainMenuRoot::PrepareArt()
{
    // Pictures that wait for the loader gain nothing from it.
    if (Graphics::HasSteadyPictures()) {
        return;
    }
    MainMenuLobbyPopup::PrepareArt();
    // The first of the popups that `OnStart` may show over the lobby, which read the player's profile.
    if (const Ref<VuzController> cloud = VuzController::Find(); !cloud || !cloud->SelectedProfile()) {
        return;
    }
    // Only the popup that would come first is prepared. If both are due, that is the egg hunt's,
    // in the same order as in `OnStart`.
    if (EggHuntEndPopup::ShouldShow()) {
        PopupHost::PrepareArt<EggHuntEndPopup>();
    } else if (WhatsNewPopup::ShouldShow()) {
        PopupHost::PrepareArt<WhatsNewPopup>();
    }
}

void MainMenuRoot::OnStart()
{
    if (!MenuPrerequisites::CanOpen("The main menu")) {
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    PopupHost::Show<MainMenuLobbyPopup>();
    if (BuildConfig::AreCheatsEnabled()) {
        PopupHost::Show<LobbyDebugButton>();
        PopupHost::Show<LobbyDebugGainLevelButton>();
    }
    AnalyticsController::SetFreshFlowEnded();
    if (EggHuntEndPopup::ShouldShow()) {
        // The news is chained to the closing, so the two popups do not overlap. The rest of
        // `OnStart` does not wait for it.
        PopupHost::Show<EggHuntEndPopup>()->SetCloseCallback(Guarded(this, [this] { ShowWhatsNewPopup(); }));
    } else {
        ShowWhatsNewPopup();
    }
    GameController::Instance()->SetGameMode(GameMode::BirdIsland);
    FetchEpisodeStates();
}

void MainMenuRoot::ShowWhatsNewPopup()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    if (WhatsNewPopup::ShouldShow()) {
        // The value is set before `Show`, so that the popup finds it when it opens.
        WhatsNewPopup::SetHidePlayNow(cloud->UpdateMainMenuVisitedState(true));
        PopupHost::Show<WhatsNewPopup>();
    } else {
        cloud->UpdateMainMenuVisitedState(false);
        // The player's version is brought up to date here only when there is no news to show.
        cloud->UpdateCurrentPlayerVersion();
        const EpisodeItemDataPtr episode
            = EpisodeController::Instance()->FindEpisode(DiscordPopup::InvitationEpisodeId);
        // The invitation needs at least one star in its episode. An unknown episode or one with 0
        // stars brings none.
        if (episode && episode->Stars > 0) {
            RoutineRunner::DoAfterRealtimeDelay(InvitationDelay, &DiscordPopup::MayShowPopup);
        }
    }
    AnalyticsController::Instance()->MayShowPermissionRequest();
}

void MainMenuRoot::FetchEpisodeStates()
{
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(
        {}, Guarded(this, [this](const ManagedError::ErrorData& error) { OnFetchFailed(error); }));
}

void MainMenuRoot::OnFetchFailed(const ManagedError::ErrorData& error)
{
    Log::Warning("Failed to get Episode Current State");
    // Failures 1 and 2 ask again at once, and the third brings the dialog. The count is not reset,
    // so if a retry from the dialog fails as well, it is the fourth failure and leads straight
    // back to the dialog.
    if (++m_fetchStateFailures < FailuresBeforeDialog) {
        FetchEpisodeStates();
        return;
    }
    // A loading popup that is still open is closed first, so that it does not stay up together
    // with the error dialog.
    if (const Ref<ShopLoadingPopup> loading = PopupHost::Get<ShopLoadingPopup>()) {
        loading->Close();
    }
    CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode, Guarded(this, [this] { FetchEpisodeStates(); })}
        .Show();
}

} // namespace tarnwick
