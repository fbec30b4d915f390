/*
 * Brings the cloud store up in a chain of callbacks: three connectors start one after another,
 * zones are selected or created, and the public records are loaded and checked against the game's
 * version. That completes m_initialization, which Login awaits before it lists the profiles and
 * selects or creates one. ReconnectNetwork shuts the connectors down and starts the same chain
 * again, with m_announceConnection off. In play, Update drives the connectors and refreshes the
 * selected profile from time to time, and quitting makes a save that is still outstanding.
 */
#include "cloud/VuzController.h"

#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "features/events/EventController.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "server/NetworkProvider.h"
#include "server/ServerSettings.h"
#include "server/TournamentNetworkHandler.h"
#include "server/login/LoginController.h"
#include "server/records/DocumentNames.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

namespace tarnwick {
namespace {

using Connectors = CloudKitConnectorProvider;

constexpr TimeSpan ProfileRefreshInterval = TimeSpan::FromMinutes(5);
constexpr int PlayerNumberLimit = 10000;

void ReportStep(ProgressBarLoadingState state, const char* name)
{
    VuzController::SendLoadingProgressEvent(state);
    LoginController::LogStep(name);
}

// Calls the game too old only when both versions can be read: a missing record or text that does
// not parse counts as new enough. With a minimum of 2.0, version 1.9 is too old, while 2.0 itself
// passes.
bool IsGameTooOld(const SavedGames& publicRecords)
{
    const SavedGame* record = FindGame(publicRecords, DocumentNames::MinimumVersion);
    const auto minimum = record != nullptr ? Version::Parse(record->content) : std::nullopt;
    const auto current = Version::Parse(Application::Version());
    return minimum && current && *current < *minimum;
}

void ShowForceUpdateDialog()
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "FORCE_UPDATE_TITLE",
        .MessageLocalizationKey = "FORCE_UPDATE_MESSAGE",
        .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = [] { Services::Links().Open(ServerSettings::Get().StorePageUrl); },
        .QuitGameOnClose = true,
    });
}

} // namespace

REGISTER_COMPONENT(VuzController);

void VuzController::SendLoadingProgressEvent(ProgressBarLoadingState state)
{
    GameEvents::LoadingFlow::LoadingFlowStateProgress.Raise(static_cast<int>(state));
}

void VuzController::Connect(bool checkUserId)
{
    m_announceConnection = true;
    InitializeConnectors(checkUserId);
}

// The steps are written last first, because each callback is captured by the one that runs before
// it. They run as public zone, public database, player zone, then connected; a failure in one goes
// to ConnectErrorHandler instead of on to the next. checkUserId reaches the player zone alone.
void VuzController::InitializeConnectors(bool checkUserId)
{
    const CloudErrorCallback failed = [this](int code, const std::string& description) {
        Log::Warning("Connecting to the cloud failed ({}): {}", code, description);
        ConnectErrorHandler(code);
    };
    const auto connected = [this] {
        ReportStep(ProgressBarLoadingState::ConnectICloudGameCenter, "ConnectICloudGameCenter");
        CheckConnectivity([this] { SelectZones(); }, false);
    };
    const auto initializePlayerZone = [=] {
        Connectors::PlayerZoneInstance()->Initialize(connected, failed, checkUserId, false, VuzDatabaseType::PrivateDb);
    };
    const auto initializePublicDatabase = [=] {
        Connectors::PublicDatabaseInstance()->Initialize(
            initializePlayerZone, failed, false, false, VuzDatabaseType::PublicDb);
    };
    Connectors::PublicZoneInstance()->Initialize(
        initializePublicDatabase, failed, false, false, VuzDatabaseType::PrivateDb);
}

void VuzController::SelectZones()
{
    ListenToConnectors();
    // Once the public zone is chosen there is nothing left to select, so a repeated call just
    // raises the event, whatever m_announceConnection says.
    if (Connectors::PublicZoneInstance()->ZoneSelectionTask().IsDone()) {
        LoginController::ConnectedToICloud.Raise();
        return;
    }

    const CloudErrorCallback failed = [this](int code, const std::string&) {
        SelectZoneErrorHandler(code, "PLAYER_PROFILE_SELECTING_PUBLIC_ZONE_ERROR");
    };
    const auto loadPublicRecords = [this, failed] {
        ReportStep(ProgressBarLoadingState::ConnectICloudPublicDatabase, "ConnectICloudPublicDatabase");
        Connectors::PublicDatabaseInstance()->LoadGames(
            [this](const SavedGames& records) { OnPublicDatabaseLoaded(records); }, failed);
    };
    const auto selectPublicDatabase = [=] {
        ReportStep(ProgressBarLoadingState::ConnectICloudPublicZone, "ConnectICloudPublicZone");
        SelectZone(Connectors::PublicDatabaseInstance(), DocumentNames::PublicDatabaseZone, loadPublicRecords, failed);
    };
    SelectZone(Connectors::PublicZoneInstance(), DocumentNames::PublicZone, selectPublicDatabase, failed);
}

void VuzController::OnPublicDatabaseLoaded(const SavedGames& records)
{
    ReportStep(ProgressBarLoadingState::CheckGameVersion, "LoadICloudPublicDatabase");
    // Returning here leaves a first initialization incomplete, so a Login that waits for it does
    // not go on to the profiles behind the dialog.
    if (IsGameTooOld(records)) {
        ShowForceUpdateDialog();
        return;
    }
    if (const Ref<EventController> events = EventController::Find()) {
        events->FetchStartDatesFromCloud(records);
    }
    GameController::Instance()->FetchFirstEpisodeConfig(records);
    // TrySetResult succeeds just once and stands first, so the task completes whatever the flag
    // says. The first connection raises the event by the left side, a later Connect by the flag
    // (false, then true), and a reconnection (false, false) stays silent.
    if (m_initialization.TrySetResult() || m_announceConnection) {
        LoginController::ConnectedToICloud.Raise();
    }
}

void VuzController::SelectZone(
    CloudConnectorPtr connector, const std::string& zoneName, Callback<> success, CloudErrorCallback fail)
{
    const auto failedAt = [fail](std::string step) {
        return [fail, step](int code, const std::string& description) {
            Log::Warning("{} encountered error ({}):{}", step, code, description);
            fail(code, description);
        };
    };
    const auto selected = [=] {
        Log::Info("Zone {} selected successfully!", zoneName);
        success();
    };
    // The connector keeps these callbacks, so they must not keep the connector.
    const auto created = [=, weakConnector = std::weak_ptr(connector)] {
        Log::Info("Created zone {} successfully!", zoneName);
        SelectZone(weakConnector.lock(), zoneName, success, fail);
    };
    const auto selectOrCreate = [=, target = connector.get()](const std::vector<ZoneInfo>& zones) {
        const auto zone = std::ranges::find(zones, zoneName, &ZoneInfo::name);
        if (zone != zones.end()) {
            target->SelectZone(*zone, selected, failedAt("Selecting zone " + zoneName));
        } else {
            // A new zone is not selected directly: created runs SelectZone again, whose fresh
            // listing supplies the ZoneInfo that selecting needs. Until then success has not run.
            target->SaveZone(zoneName, created, failedAt("Creating zone " + zoneName));
        }
    };
    connector->FetchAllZones(selectOrCreate, failedAt("Fetching zones"));
}

Task<> VuzController::Login()
{
    if (m_selectedProfile) {
        LoginController::PlayerSelected.Raise();
        co_return;
    }
    const Task<> initialization = InitializationTask();
    co_await initialization;
    GetProfiles([this](const PlayerProfiles& profiles) { ChooseProfile(profiles); },
        [this](const ErrorData& error) { ProcessLoginError(error, "PLAYER_PROFILE_RETRIEVE_ERROR"); });
}

void VuzController::ChooseProfile(const PlayerProfiles& profiles)
{
    SendLoadingProgressEvent(ProgressBarLoadingState::LoginICloudGetProfiles);
    GameEvents::LoadingFlow::LoadingProfilesComplete.Raise(static_cast<int>(profiles.size()));

    if (profiles.size() == 1) {
        LogInAs(profiles.front()->OriginalName, false);
    } else if (profiles.size() > 1) {
        ShowProfileSelectionPopup(false);
        SendLoadingProgressEvent(ProgressBarLoadingState::LoginICloudSelectPlayer);
    } else {
        // The random name, such as "Player 4821", is passed as both the original and the shown
        // name, and LogInAs then selects the profile by it.
        const std::string name = fmt::format("Player {}", Random::Range(1, PlayerNumberLimit));
        const auto created = [this, name] {
            SendLoadingProgressEvent(ProgressBarLoadingState::LoginICloudUpdateProfile);
            BypassProfileLoads();
            LogInAs(name, true);
        };
        CreateProfile(name, name, AvatarsHost::GetDefaultAvatarName(), created,
            [this](const ErrorData& error) { ProcessLoginError(error, "PLAYER_PROFILE_CREATE_PLAYER_ERROR"); });
    }
}

void VuzController::LogInAs(const std::string& originalName, bool isNewProfile)
{
    const auto selected = [isNewProfile] {
        SendLoadingProgressEvent(ProgressBarLoadingState::LoginICloudSelectPlayer);
        // Dropped before PlayerSelected is raised, so that what the event sets off does not meet
        // the state of the player before.
        NetworkProvider::ForgetPlayerState();
        if (!isNewProfile) {
            TournamentNetworkHandler::FetchScoreForPlayNow();
        }
        LoginController::PlayerSelected.Raise();
    };
    SelectPlayer(originalName, selected,
        [this](const ErrorData& error) { ProcessLoginError(error, "PLAYER_PROFILE_SWITCHING_ERROR"); });
}

Task<> VuzController::ReconnectNetwork(Callback<> onSuccess, bool offlineMode)
{
    try {
        // The profile is read anew below, so what has only changed in memory is saved first.
        ForceSyncCurrentPlayer(true);
        for (const auto slot :
            {Connectors::PublicZoneInstance, Connectors::PlayerZoneInstance, Connectors::PublicDatabaseInstance}) {
            const Task<> shutDown = slot()->ShutDownGracefully();
            co_await shutDown;
        }
        Connectors::UseNormalConnectors();
        m_offlineMode = false;
        if (offlineMode) {
            SetGameInOfflineMode();
        }
        m_announceConnection = false;
        InitializeConnectors(true);
        // Taking the profile out leaves m_selectedProfile null, which stops the refresh in Update
        // until one is selected again; its name is enough to ask for it. onSuccess goes along with
        // that selection, hence the co_return, which keeps it from running a second time below.
        if (const PlayerProfilePtr profile = std::exchange(m_selectedProfile, nullptr)) {
            SelectPlayerAfterReconnect(profile->OriginalName, onSuccess);
            co_return;
        }
    } catch (const std::exception& exception) {
        Log::Error("ReconnectNetwork failed: {}", exception.what());
        SetGameInOfflineMode();
    }
    // Reached when no profile was selected and also after an exception, in which case the caller
    // goes on with the game offline.
    onSuccess();
}

void VuzController::Update()
{
    Connectors::UpdateAll();
    if (m_hasFocus && m_selectedProfile) {
        RefreshProfileWhenDue();
    }
}

void VuzController::RefreshProfileWhenDue()
{
    // Time counts only in frames where the app has focus and a profile is selected, since Update
    // calls this just then. At exactly 300 seconds it still adds a frame; the first call beyond
    // that resets the sum and refreshes.
    if (m_timeSinceLastProfileUpdate <= ProfileRefreshInterval) {
        m_timeSinceLastProfileUpdate += TimeSpan::FromSeconds(Time::DeltaTime());
        return;
    }
    m_timeSinceLastProfileUpdate = {};
    m_selectedProfile->LastTimePlayed = WallClock::UtcNow();

    const auto absorb = [this, profile = m_selectedProfile](const SavedGames& documents) {
        // The load may end after the player switched profile or a reconnection cleared it; the
        // captured pointer then differs, and the old profile's data is neither merged nor saved.
        if (m_selectedProfile != profile) {
            return;
        }
        if (const SavedGame* document = FindGame(documents, DocumentNames::ProfilePrefix + profile->OriginalName)) {
            profile->Absorb(*ReadProfileDocument(*document));
        }
        // Runs even when no document was found, so the profile is saved either way.
        ForceSyncCurrentPlayer(true);
    };
    Connectors::PublicZoneInstance()->LoadGames(absorb, {}, true);
    // What another device saved to the player's own zone meanwhile is merged in play too.
    if (!m_offlineMode && Connectors::PlayerZoneInstance()->SelectedZone()) {
        Connectors::PlayerZoneInstance()->LoadGames({}, {}, true);
    }
}

void VuzController::OnApplicationQuit()
{
    // A save that was asked for has to be made before DrainAndRelease lets the connectors go.
    if (m_profileSyncRequested) {
        ForceSyncCurrentPlayer(true);
    }
    // Nobody is left to read a dialog; what fails now is pushed at the next start.
    m_isReportingUploadFailure = true;
    Connectors::DrainAndRelease();
}

} // namespace tarnwick
