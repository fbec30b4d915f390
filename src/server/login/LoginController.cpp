/*
 * Runs the login as a chain of steps, in which each step starts some work and the end of that work
 * starts the next. Start subscribes to the cloud's events and enters the chain, at once or after
 * the legal terms; AdvanceLoginFlow moves the state on by one and starts the matching step.
 * CompletionOf ties a callback to one step, so a late or repeated signal cannot push the flow
 * twice. A game server error leads to a dialog that reloads the loading scene, while the last step
 * chooses the next scene. What must outlive a reload is kept in `shared`.
 */
#include "server/login/LoginController.h"

#include "cloud/SyncAfterConnectivity.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/CloudCache.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/events/EventController.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/QuestController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "features/shop/HolidayCalendarController.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "framework/shell/SettingsManager.h"
#include "menus/LoadingMenuRoot.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/roots/DailyChallengeLobbyMenuRoot.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "server/analytics/AnalyticsController.h"
#include "server/login/GameServerLogin.h"
#include "ui/legal/LegalTermsPopup.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "vudid/eagle/ZephrokController.h"

namespace tarnwick {
namespace {

/// How often a timed feature's log is fetched again at once when the login reads it.
constexpr int Retries = 3;

struct SharedState {
    bool newPlayerLoginFlow = false;
    // Consumed by the next ConnectICloud, so one request forces one reconnection.
    bool forcefulReLogin = false;
    /// How many of the set-aside files the player has been told of.
    int setAsideFilesTold = 0;
    // Compared only when a dialog is due, unlike the count above, which is brought up to date at
    // each login that gets this far.
    int unsentSetAsideFilesTold = 0;
    bool toldOfReadOnlyFolder = false;
};

// Held outside the component, because a retry loads the scene again and a new controller must
// still know what the player was told.
EngineLocal<SharedState> shared;

// For steps that have a value on the bar's own scale. The analytics and Zephrok steps have none
// and call LogStep alone.
void ReportStep(ProgressBarLoadingState state)
{
    VuzController::SendLoadingProgressEvent(state);
    LoginController::LogStep(EnumName(state));
}

} // namespace

REGISTER_COMPONENT(LoginController);

bool LoginController::NewPlayerLoginFlow()
{
    return shared->newPlayerLoginFlow;
}

void LoginController::SetNewPlayerLoginFlow(bool value)
{
    shared->newPlayerLoginFlow = value;
}

void LoginController::ForceReLogin()
{
    shared->forcefulReLogin = true;
}

void LoginController::LogStep(std::string_view name)
{
    Log::Info("<color=green> >>>>> {}</color>", name);
}

void LoginController::Start()
{
    // These events can also be raised while the flow is at another step; CompletionOf then ignores
    // them.
    ConnectedToICloud.Add(this, CompletionOf(LoadingState::ConnectICloud));
    PlayerSelected.Add(this, CompletionOf(LoadingState::LoginICloud));
    SceneManager::SceneLoaded.Add(this, &LoginController::StopLoadingFlow);

    const Ref<SettingsManager> settings = SettingsManager::Instance();
    constexpr auto SessionCounter = SettingsManager::Setting::ClientSessionCounter;
    // Counted on every Start, before the terms are accepted and whether or not the login succeeds.
    settings->SetInt(SessionCounter, settings->GetInt(SessionCounter) + 1);

    if (LegalTermsPopup::ShouldShow()) {
        // Nothing of the flow runs until the popup calls back.
        PopupHost::Show<LegalTermsPopup>(
            LegalTermsPopup::LegalTermsContent{Guarded(this, [this] { StartLoginFlow(); })});
    } else {
        StartLoginFlow();
    }
}

// The step is captured when the callback is made and compared when it runs. If ConnectedToICloud
// is raised twice, the first moves the state from ConnectICloud to LoginICloud, and the second no
// longer matches.
Callback<> LoginController::CompletionOf(LoadingState step)
{
    return Guarded(this, [this, step] {
        if (m_loadingState == step) {
            AdvanceLoginFlow();
        }
    });
}

void LoginController::StartLoginFlow()
{
    // Undefined is -1, so the advance below lands on GetClientConfig, which is 0. This also takes
    // the flow out of Stopped.
    m_loadingState = LoadingState::Undefined;
    NetworkProvider::ConnectionManager().LastError = {};
    AdvanceLoginFlow();
}

void LoginController::AdvanceLoginFlow()
{
    // Without this check a late call would count Stopped (-2) up to Undefined and so revive the
    // flow, or count past AllLoaded and finish a second time.
    if (m_loadingState == LoadingState::Stopped || m_loadingState == LoadingState::AllLoaded) {
        return;
    }
    // Relies on the enumerators being consecutive and in running order; a new step needs its place
    // in the enum and a case here. The state changes before the work starts, so even a completion
    // that arrives during the call finds its step current.
    m_loadingState = static_cast<LoadingState>(static_cast<int>(m_loadingState) + 1);
    switch (m_loadingState) {
    case LoadingState::GetClientConfig:
        ReportStep(ProgressBarLoadingState::GetClientConfig);
        WaitForProgressBar();
        break;
    case LoadingState::ConnectICloud:
        ReportStep(ProgressBarLoadingState::ConnectICloud);
        ConnectICloud();
        break;
    case LoadingState::LoginICloud:
        ReportStep(ProgressBarLoadingState::LoginICloud);
        VuzController::Instance()->Login();
        break;
    case LoadingState::LoginGameServer:
        ReportStep(ProgressBarLoadingState::LoginGameServer);
        // Success advances the flow and failure aborts it; the completion is bound to
        // LoginGameServer, the current state at this point.
        GameServerLogin::InitialLoginAsync(CompletionOf(m_loadingState),
            Guarded(this, [this](const ManagedError::ErrorData& error) { AbortLoginFlow(error); }));
        break;
    case LoadingState::StartAnalyticsSession:
        LogStep("StartAnalyticsSession");
        AnalyticsController::Instance()->StartNewSession(CompletionOf(m_loadingState));
        break;
    case LoadingState::InitializeZephrok:
        LogStep("Sync Controllers");
        SynchronizeControllers();
        break;
    // Reached with AllLoaded. The state stays there, so further completions have no effect while
    // the dialog is open.
    default:
        ReportStep(ProgressBarLoadingState::AllLoaded);
        TellOfSetAsideFiles(Guarded(this, [this] { Finish(); }));
    }
}

// Fetches nothing itself: this step only holds the flow back until the bar is visible. The scene
// has to contain a LoadingMenuRoot.
Task<> LoginController::WaitForProgressBar()
{
    const Task<> shown = GameObject::FindObjectOfType<LoadingMenuRoot>()->ProgressShowTask();
    co_await shown;
    // The steps go on once the frame that shows the bar has been drawn, outside the callbacks of whatever came
    // before, a closing popup or the scene's start.
    co_await EndOfFrame();
    // Called directly, not through CompletionOf; if the flow was stopped during the wait, the
    // check in AdvanceLoginFlow ends it.
    AdvanceLoginFlow();
}

// Neither branch advances the flow itself. Both lead to ConnectedToICloud, whose subscription from
// Start does so.
void LoginController::ConnectICloud()
{
    if (std::exchange(shared->forcefulReLogin, false)) {
        // The player state must be forgotten before the event is raised, since raising it moves
        // the flow on to the cloud login.
        const auto reconnected = [] {
            // Another device may have played meanwhile.
            NetworkProvider::ForgetPlayerState();
            ConnectedToICloud.Raise();
        };
        VuzController::Instance()->ReconnectNetwork(reconnected, false);
    } else {
        VuzController::Instance()->Connect(true);
    }
}

// Only Zephrok's initialization is given a completion, so the flow does not wait for a report from
// the features.
void LoginController::SynchronizeControllers()
{
    SynchronizeFeatures();
    ZephrokController::Instance()->Initialize(CompletionOf(LoadingState::InitializeZephrok));
}

void LoginController::SynchronizeFeatures()
{
    DailyChallengeLobbyMenuRoot::ResetValues();
    DailyChallengeController::Instance()->Synchronize();
    EventController::Instance()->Synchronize();
    QuestController::Instance()->Synchronize(Retries);
    FortuneWheelController::Instance()->Synchronize(nullptr, Retries);
    HolidayCalendarController::Instance()->Synchronize({}, Retries);
    VudiriRidozRewardsController::Instance()->Synchronize(nullptr, Retries);
    SpaceHogController::Instance()->Synchronize(nullptr, Retries);
    EpisodeMilestonesController::Instance()->Synchronize();
    LeaderboardsController::Instance()->Synchronize({}, Retries);
}

// Leaves the state at the failed step; the new attempt comes from loading the scene again, not
// from resuming here. LastError keeps the error until StartLoginFlow clears it.
void LoginController::AbortLoginFlow(const ManagedError::ErrorData& error)
{
    // Once another scene has loaded, a late error must not open a dialog there.
    if (m_loadingState == LoadingState::Stopped) {
        return;
    }
    Log::Warning("AbortLoginFlow : An error has occurred in LoginController flow. {}", error.ToString());
    NetworkProvider::ConnectionManager().LastError = error;
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "SETTINGS_LOGIN_ERROR_TITLE",
        .MessageLocalizationKey = "LOGIN_FAILED_MESSAGE",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .CloseCallback = [] { SceneChanger::LoadSceneByTag(SceneTag::Loading); },
        .Params = {{"ErrorCode", error.errorCode.value_or(ManagedError::CodeUnknown)}},
    });
}

// Completion is announced in whatever scene is current, but the choice of the next scene is made
// only while the loading scene is still open. A resumed episode goes before the new player check,
// and the main menu is what remains.
void LoginController::Finish()
{
    BundleManager::Instance()->SetLoadingComplete();
    GameEvents::LoadingFlow::LoadingFlowComplete.Raise();
    if (SceneChanger::GetCurrentSceneTag() != SceneTag::Loading) {
        return;
    }

    const Ref<SyncAfterConnectivity> resync = SyncAfterConnectivity::Instance();
    // The exchange runs first, so InSync is cleared even when there is no last episode to return
    // to.
    if (std::exchange(resync->InSync, false) && resync->LastEpisode) {
        // The login has rebuilt the episodes from the synchronised progress.
        const EpisodeItemDataPtr rebuilt = EpisodeController::Instance()->FindEpisode(resync->LastEpisode->EpisodeId);
        // If the rebuilt list lacks the episode, the remembered item is opened instead.
        BirdIslandController::Instance()->OpenBirdIslandMenu(rebuilt ? rebuilt : resync->LastEpisode);
    } else if (IsNewPlayer()) {
        Log::Info("Triggering FTUE flow ..");
        GotoFirstLevel();
        AnalyticsController::SetFreshFlowStarted();
    } else {
        Log::Info("Loading main menu scene ..");
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    }
}

// Runs `then` exactly once on either path: at once when there is no news, otherwise when the
// dialog closes.
void LoginController::TellOfSetAsideFiles(Callback<> then)
{
    const int setAside = CloudCache::SetAsideCount();
    // Remembers the new count while comparing it with the old. With 2 files and 0 told this is
    // true; at the next login, still with 2 files, it is false.
    const bool isNewlySetAside = setAside != std::exchange(shared->setAsideFilesTold, setAside);
    // The exchange is reached only if a folder was read-only, so the flag is not used up before
    // there is something to tell.
    const bool isReadOnly = CloudCache::WasAnyReadOnly() && !std::exchange(shared->toldOfReadOnlyFolder, true);
    if (!isNewlySetAside && !isReadOnly) {
        then();
        return;
    }
    // Offline the set-aside documents are missing until the store can be reached and merged with.
    const bool isRestored = !VuzController::Instance()->OfflineMode();
    const int unsentSetAside = CloudCache::UnsentSetAsideCount();
    const bool isPartlyLost = unsentSetAside != std::exchange(shared->unsentSetAsideFilesTold, unsentSetAside);
    // A newly found unsent file outweighs the online and offline texts, and the read-only notice
    // below outweighs all three.
    const char* message = isPartlyLost ? "SAVE_FILE_SET_ASIDE_LOST_MESSAGE"
        : isRestored                   ? "SAVE_FILE_SET_ASIDE_MESSAGE"
                                       : "SAVE_FILE_SET_ASIDE_OFFLINE_MESSAGE";
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = isReadOnly ? "PROGRESS_NOT_KEPT_TITLE" : "SAVE_FILE_SET_ASIDE_TITLE",
        .MessageLocalizationKey = isReadOnly ? "PROGRESS_NOT_KEPT_MESSAGE" : message,
        .LButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .CloseCallback = then,
    });
}

// Needs a selected profile, so it has to run after the cloud login. All four signs must agree: a
// sole profile with the menu unvisited, no score for level 1 and 0 stars is new, but a second
// listed profile is enough to make the answer false.
bool LoginController::IsNewPlayer()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    const int firstEpisode = GameController::Instance()->FirstEpisodeId();
    const bool hasScore = NetworkProvider::ConnectionMethods().GetLevelScore(firstEpisode, 1).has_value();
    Log::Info("Number of profiles: {}", cloud->ListedProfiles().size());
    Log::Info("Main menu visited: {}", cloud->SelectedProfile()->MainMenuVisited);
    Log::Info("Has level #1 score: {}", hasScore);
    // Stars on the profile tell of a player whose scores cannot be read now, such as offline after a damaged file.
    return cloud->ListedProfiles().size() == 1 && !cloud->SelectedProfile()->MainMenuVisited && !hasScore
        && cloud->SelectedProfile()->CurrentStars == 0;
}

void LoginController::GotoFirstLevel()
{
    // The flag and the game mode are set before the load, so that they already hold when the level
    // starts.
    SetNewPlayerLoginFlow(true);
    GameController::Instance()->SetGameMode(GameMode::BirdIsland);
    // If the level cannot be opened, the main menu keeps the player from being left in the loading
    // scene.
    if (!BirdIslandController::Instance()->LoadLevelDirect(GameController::Instance()->FirstEpisodeId(), 1, false)) {
        SceneChanger::LoadSceneByTag(SceneTag::MainMenu);
    }
}

} // namespace tarnwick
