#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/time/Task.h"
#include "server/ManagedError.h"

namespace tarnwick {

/// The scale of the loading screen's bar.
enum class ProgressBarLoadingState {
    Undefined = -1,
    GetClientConfig,
    ConnectICloud,
    ConnectICloudGameCenter,
    ConnectICloudPublicZone,
    ConnectICloudPublicDatabase,
    CheckGameVersion,
    LoginICloud,
    LoginICloudGetProfiles,
    LoginICloudUpdateProfile,
    LoginICloudSelectPlayer,
    LoginGameServer,
    AllLoaded,
};

/// Brings the game up in the loading scene, each step started by the end of the one before, and then opens the main
/// menu or, for a new player, the first level.
class LoginController final : public Component {
public:
    using ProgressBarLoadingState = tarnwick::ProgressBarLoadingState;

    enum class LoadingState {
        Stopped = -2,
        Undefined,
        GetClientConfig,
        ConnectICloud,
        LoginICloud,
        LoginGameServer,
        StartAnalyticsSession,
        InitializeZephrok,
        AllLoaded,
    };

    // The cloud side raises these when it has done its step.
    static inline Event<> ConnectedToICloud;
    static inline Event<> PlayerSelected;

    /// Whether this run sent a new player straight into the first level, who has not seen the main menu since.
    static bool NewPlayerLoginFlow();
    static void SetNewPlayerLoginFlow(bool value);
    /// Makes the next login replace its connection to the cloud, and so synchronise.
    static void ForceReLogin();
    static void LogStep(std::string_view name);
    /// Has every timed feature read its log and state from the server, as each login does before the eagle.
    static void SynchronizeFeatures();

    LoadingState State() const { return m_loadingState; }
    void StartLoginFlow();
    void AdvanceLoginFlow();
    /// Tells the player, and starts over when the dialog closes.
    void AbortLoginFlow(const ManagedError::ErrorData& error);
    void StopLoadingFlow() { m_loadingState = LoadingState::Stopped; }

private:
    void Start() override;
    /// Advances the flow, unless it has left that step or this scene is gone.
    Callback<> CompletionOf(LoadingState step);

    Task<> WaitForProgressBar();
    void ConnectICloud();
    void SynchronizeControllers();
    void Finish();
    /// Tells the player once of the damaged save files that were set aside, or that progress will not be kept in a
    /// data folder that cannot be written, and then runs `then`.
    void TellOfSetAsideFiles(Callback<> then);
    static bool IsNewPlayer();
    static void GotoFirstLevel();

    LoadingState m_loadingState = LoadingState::Undefined;
};

} // namespace tarnwick
