/*
 * Decides how the game goes on when the cloud or the network fails, and answers conflicts between
 * cached and cloud documents. An error handler wraps the failed step in a retry closure; network
 * errors take it to CheckConnectivity, and most others to a CloudErrorDialog. m_offlineMode is the
 * shared switch: once it is set, CheckConnectivity runs its continuation at once and asks nothing
 * more. Conflict handlers merge both sides and hand the result back through ResolveConflict. They
 * hear of conflicts only after ListenToConnectors has subscribed them.
 */
#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/CloudCache.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "cloud/bridge/InternetChecker.h"
#include "cloud/merge/DocumentMerge.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "server/login/GameServerLogin.h"
#include "server/records/DocumentNames.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Connectors = CloudKitConnectorProvider;

bool IsNetworkError(int code)
{
    return std::ranges::count(Constants::CloudErrors::NetworkErrors, code) > 0;
}

void AskWhetherToTryAgain(const char* titleKey, const char* messageKey, Callback<> tryAgain, Callback<> goOffline)
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = titleKey,
        .MessageLocalizationKey = messageKey,
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = tryAgain,
        .RButtonCallback = goOffline,
        .CloseWithBackButton = false,
    });
}

} // namespace

// An error without a code is no cloud error, so ProcessLoginError answers it with a dialog and not
// with the network question.
bool VuzController::IsCloudError(const ErrorData& error)
{
    return error.errorCode && IsNetworkError(*error.errorCode);
}

bool VuzController::IsUnrecoverableError(const ErrorData& error)
{
    return error.errorCode && std::ranges::count(Constants::CloudErrors::UnrecoverableErrors, *error.errorCode) > 0;
}

void VuzController::SetGameInOfflineMode()
{
    // Set first, so that the connectors' reports of the change open no dialog.
    m_offlineMode = true;
    // The list holds the accessor functions, and each slot() call fetches the connector of that
    // moment. The connectors do not see m_offlineMode, so each has to be told separately.
    for (const auto slot :
        {Connectors::PublicZoneInstance, Connectors::PlayerZoneInstance, Connectors::PublicDatabaseInstance}) {
        slot()->ToggleForceServiceNotReachable(true);
    }
}

void VuzController::SetGameInStorageFullMode()
{
    // Cleared before the switch to offline mode, so whatever reacts to that switch already finds
    // the drive marked inaccessible.
    m_driveAccessible = false;
    SetGameInOfflineMode();
}

// Can be called repeatedly: RemoveAll comes before each Add, as a second subscription would answer
// the same conflict twice. RemoveProfileLocally relies on this when it calls here after replacing
// the player zone's connector.
void VuzController::ListenToConnectors()
{
    const CloudConnectorPtr publicZone = Connectors::PublicZoneInstance();
    const CloudConnectorPtr playerZone = Connectors::PlayerZoneInstance();
    publicZone->OnConflict.RemoveAll(this);
    publicZone->OnConflict.Add(this, &VuzController::PublicZoneConflictHandler);
    playerZone->OnConflict.RemoveAll(this);
    playerZone->OnConflict.Add(this, &VuzController::PlayerZoneConflictHandler);
    const CloudConnectorPtr publicDatabase = Connectors::PublicDatabaseInstance();
    publicDatabase->OnConflict.RemoveAll(this);
    publicDatabase->OnConflict.Add(this, &VuzController::PublicDatabaseConflictHandler);
    publicZone->OnMergedInPlay.RemoveAll(this);
    publicZone->OnMergedInPlay.Add(this, &VuzController::OnPublicZoneMergedInPlay);
    playerZone->OnMergedInPlay.RemoveAll(this);
    playerZone->OnMergedInPlay.Add(this, &VuzController::OnPlayerZoneMergedInPlay);
    publicZone->OnServiceReachabilityChange.RemoveAll(this);
    publicZone->OnServiceReachabilityChange.Add(this, &VuzController::OnPublicZoneReachabilityChange);
}

// Runs `success` when there is a connection or the game is already offline, so the continuation
// must cope with both. `networkJustFailed` skips the checker: after a request has failed with a
// network code, the player is asked even if the checker would still report a connection.
void VuzController::CheckConnectivity(Callback<> success, bool networkJustFailed)
{
    if (m_offlineMode || (!networkJustFailed && InternetChecker::CheckInternetConnectivity())) {
        success();
        return;
    }
    // With the profile selection open in the main menu nobody is asked, and `success` is not run.
    // The game goes offline before the popup is shown, so that GetProfiles also lists the profiles
    // known only by their zones.
    if (GameController::Instance()->IsProfileSelectionOpen
        && SceneChanger::GetCurrentSceneTag() == SceneTag::MainMenu) {
        m_selectedProfile = nullptr;
        SetGameInOfflineMode();
        ShowProfileSelectionPopup(true);
        SceneChanger::LoadSceneByTag(SceneTag::Loading);
        return;
    }

    OnLoadingState.Raise(false);
    // Offline mode is set before `success` runs; a continuation that comes back to
    // CheckConnectivity then passes straight through and does not ask again.
    const auto goOffline = [this, success] {
        SetGameInOfflineMode();
        success();
        ConnectivityOfflineOkayCallback.Raise();
    };
    // Trying again passes false, so this time the checker decides: with a connection the waiting
    // step runs, without one the same question returns.
    AskWhetherToTryAgain(
        "PLAYER_PROFILE_WARNING_NO_NETWORK", "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE",
        [this, success] { CheckConnectivity(success, false); }, goOffline);
}

// Unlike CheckConnectivity it goes offline silently, and `success` runs in every case.
void VuzController::CheckConnectivityWithoutDialog(Callback<> success)
{
    if (!m_offlineMode && !InternetChecker::CheckInternetConnectivity()) {
        SetGameInOfflineMode();
    }
    success();
}

void VuzController::ProcessLoginError(const ErrorData& error, const std::string& messageKey)
{
    const auto logInAgain = [this] { Login(); };
    // Both answers to the network question lead back to Login(): trying again once the checker
    // finds a connection, or going on offline.
    if (IsCloudError(error)) {
        CheckConnectivity(logInAgain, true);
    } else {
        // A cache that cannot be used stops nobody at the loading screen: offline, the login takes what can be read.
        CloudErrorDialog{.messageKey = messageKey, .errorCode = error.errorCode, .recover = logInAgain, .mayGoOn = true}
            .Show();
    }
}

void VuzController::ConnectErrorHandler(int code)
{
    const auto connectAgain = [this] { InitializeConnectors(true); };
    // The connection is not made again for this code. The caching connector passes it on only
    // after any requested user check has succeeded, so the zones can be selected next.
    if (code == static_cast<int>(VuzError::GameCenterAuthenticationFailed)) {
        CheckConnectivity([this] { SelectZones(); }, false);
    } else if (IsNetworkError(code)) {
        CheckConnectivity(connectAgain, true);
    } else if (code == Constants::CloudErrors::NotAuthorized) {
        // Offline mode comes before InitializeConnectors, so the connectors start while already
        // forced unreachable.
        const auto goOnSignedOut = [this] {
            SetGameInStorageFullMode();
            InitializeConnectors(false);
        };
        AskWhetherToTryAgain("PLAYER_PROFILE_SELECTING_ICLOUD_DISABLED_ERROR_TITLE",
            "PLAYER_PROFILE_SELECTING_ICLOUD_DISABLED_ERROR_BODY", connectAgain, goOnSignedOut);
        OnLoadingState.Raise(false);
    } else if (CloudCache::WasAnyReadOnly()) {
        // The store in a folder that cannot be written fails with it, and the start tells of the folder once.
        Log::Warning("The store cannot be used either ({}), so the game goes on from the cache", code);
        // Must precede the new attempt: the caching connector lets a failed user check pass only
        // while the service is unreachable.
        SetGameInStorageFullMode();
        connectAgain();
    } else {
        CloudErrorDialog{.messageKey = "ICLOUD_INITIALIZATION_MESSAGE",
            .errorCode = code,
            .recover = connectAgain,
            .titleKey = "ICLOUD_INITIALIZATION_TITLE"}
            .Show();
    }
}

void VuzController::SelectZoneErrorHandler(int code, const std::string& messageKey)
{
    // In the caching connector this also replaces a finished zone selection task, so GetProfiles
    // waits for the repeated selection and does not load from a zone that is gone.
    Connectors::PublicZoneInstance()->UnselectZone();
    // After a reconnection the profile may have been selected again already; without its zone it could not be saved.
    if (!m_selectedProfile) {
        Connectors::PlayerZoneInstance()->UnselectZone();
    }

    const auto selectAgain = [this] { SelectZones(); };
    if (IsNetworkError(code)) {
        CheckConnectivity(selectAgain, true);
    } else {
        OnLoadingState.Raise(false);
        CloudErrorDialog{.messageKey = messageKey,
            .errorCode = code,
            .recover = selectAgain,
            .isStorageFailure = true,
            .mayGoOn = true}
            .Show();
    }
}

void VuzController::PendingSaveOperationErrorHandler(int code, const std::string& description)
{
    Log::Warning("VuzController: Pending operation failed to complete! {}: {}", code, description);
    // The reporting flag is exchanged last, so a failure met offline leaves it untouched. If three
    // uploads fail together, the first finds false, sets it and shows the dialog; the other two
    // find true and are only logged.
    const Ref<VuzController> cloud = Find();
    // A level's result is several documents; one dialog speaks for all of them.
    if (!cloud || cloud->m_offlineMode || std::exchange(cloud->m_isReportingUploadFailure, true)) {
        return;
    }
    // Until `recover` clears the flag, further upload failures open no dialog.
    CloudErrorDialog{.messageKey = "PLAYER_PROFILE_SAVE_SCORE_ERROR",
        .errorCode = code,
        .recover = [cloud] { cloud->m_isReportingUploadFailure = false; },
        .isStorageFailure = true}
        .Show();
}

void VuzController::PublicZoneConflictHandler(
    CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud)
{
    // The closure copies both sides of the conflict, because the callbacks may run after this
    // handler has returned. It asks the provider for the connector again, as the instance may have
    // been replaced by then.
    const auto retry = [=, this] { PublicZoneConflictHandler(Connectors::PublicZoneInstance(), cached, cloud); };
    const auto resolve = [=, this, target = connector.get()](const std::vector<ZoneInfo>& zones) {
        target->ResolveConflict(DocumentMerge::BuildMergedPublicZoneGames(zones, cached, cloud), {},
            ConflictErrorHandler("PLAYER_PROFILE_RESOLVING_ERROR", retry));
    };
    // The list of zones is an input of the merge, so it is fetched before anything is resolved. A
    // failure in either step starts over from the fetch.
    connector->FetchAllZones(resolve, ConflictErrorHandler("PLAYER_PROFILE_FETCH_ZONE_ERROR", retry));
}

void VuzController::PlayerZoneConflictHandler(
    CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud)
{
    // The two sides are enough for this merge, so no zones are fetched. In a conflict met during
    // zone selection, a failed push leaves the conflict open, and the retry can resolve it again.
    const auto retry = [=, this] { PlayerZoneConflictHandler(Connectors::PlayerZoneInstance(), cached, cloud); };
    connector->ResolveConflict(DocumentMerge::BuildMergedPlayerZoneGames(cached, cloud), {},
        ConflictErrorHandler("PLAYER_PROFILE_RESOLVING_DEVICE_ERROR", retry));
}

void VuzController::PublicDatabaseConflictHandler(
    CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud)
{
    // Its records are the game's configurations: the cloud's are taken whole, and a cloud that holds none keeps the
    // cache's. Nothing waits for a player's answer, so no start stops here.
    const SavedGames& games = cloud.Games.empty() ? cached.Games : cloud.Games;
    // The choice is for the whole set: a cloud with 3 records replaces a cache of 12, while a
    // cloud with 0 leaves the 12.
    Log::Info("The public records are taken from the {}", cloud.Games.empty() ? "cache" : "cloud");
    const auto retry
        = [=, this] { PublicDatabaseConflictHandler(Connectors::PublicDatabaseInstance(), cached, cloud); };
    connector->ResolveConflict(games, {}, ConflictErrorHandler("PLAYER_PROFILE_RESOLVING_ERROR", retry));
}

// The caching connector raises this only if the merge changed the documents held in memory.
void VuzController::OnPlayerZoneMergedInPlay()
{
    GameServerLogin::TakeInMergedProgressAsync();
}

/// The profile in memory is saved whole, so it takes in what the merge brought before it is saved again.
void VuzController::OnPublicZoneMergedInPlay()
{
    // The profile is captured here, so an answer that arrives after a change of player still goes
    // to the profile it was requested for. A missing document gives null and changes nothing.
    const auto absorb = [profile = m_selectedProfile](const SavedGames& documents) {
        const SavedGame* document = FindGame(documents, DocumentNames::ProfilePrefix + profile->OriginalName);
        if (const PlayerProfilePtr merged = document ? ReadProfileDocument(*document) : nullptr) {
            profile->Absorb(*merged);
        }
    };
    if (m_selectedProfile) {
        // The caching connector answers from its memory, which already holds the merged documents
        // when the event is raised.
        Connectors::PublicZoneInstance()->LoadGames(absorb, {});
    }
}

void VuzController::LookForOtherDevicesSaves()
{
    if (m_offlineMode) {
        return;
    }
    for (const auto slot : {Connectors::PlayerZoneInstance, Connectors::PublicZoneInstance}) {
        // The callbacks stay empty because the documents are not wanted here. The last argument
        // makes the caching connector look into the cloud, and what it finds arrives through
        // OnConflict and then OnMergedInPlay.
        if (slot()->SelectedZone()) {
            slot()->LoadGames({}, {}, true);
        }
    }
}

/// Offline, the retry keeps the merge in the cache and lets the waiting selection finish.
CloudErrorCallback VuzController::ConflictErrorHandler(const char* messageKey, Callback<> retry)
{
    // The closure owns the retry, so it can outlive the conflict handler that made it.
    return [=, this](int code, const std::string&) {
        if (IsNetworkError(code)) {
            CheckConnectivity(retry, true);
        } else {
            OnLoadingState.Raise(false);
            CloudErrorDialog{.messageKey = messageKey, .errorCode = code, .recover = retry, .mayGoOn = true}.Show();
        }
    };
}

} // namespace tarnwick
