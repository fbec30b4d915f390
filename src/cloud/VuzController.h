#pragma once

#include "cloud/bridge/ICloudKitConnector.h"
#include "cloud/profiles/PlayerProfile.h"
#include "framework/runtime/Singleton.h"
#include "server/ManagedError.h"

namespace tarnwick {

enum class ProgressBarLoadingState;

/// The game's side of the cloud store: it connects, chooses and keeps the player's profile, settles conflicts, and
/// lets the game go on offline when the store fails. Its three source files follow the three groups below.
class VuzController final : public Singleton<VuzController> {
public:
    using PlayerProfile = tarnwick::PlayerProfile;
    using ErrorData = ManagedError::ErrorData;

    /// Raised with false when a step stops at a dialog, so that whoever shows a spinner can hide it.
    Event<bool> OnLoadingState;
    /// The player chose to go on without a connection.
    Event<> ConnectivityOfflineOkayCallback;

    static bool IsInitialized() { return static_cast<bool>(Find()); }

    // Connecting and logging in

    /// Completes when the shared zones have been selected for the first time.
    Task<> InitializationTask() const { return m_initialization.GetTask(); }
    /// Ends by raising `LoginController::ConnectedToICloud`.
    void Connect(bool checkUserId);
    /// Selects or creates a profile, and ends by raising `LoginController::PlayerSelected`.
    Task<> Login();
    void SelectZones();
    /// Creates the zone first when it does not exist.
    static void SelectZone(
        CloudConnectorPtr connector, const std::string& zoneName, Callback<> success, CloudErrorCallback fail);
    static void SendLoadingProgressEvent(ProgressBarLoadingState state);
    /// Replaces the connectors and selects the profile again; `onSuccess` runs after that.
    Task<> ReconnectNetwork(Callback<> onSuccess, bool offlineMode);

    // Errors and offline mode

    /// The game plays from its cache. Only a reconnection ends that.
    bool OfflineMode() const { return m_offlineMode; }
    /// False once the player went on after a failure of storage or sign-in, which a returning network does not mend.
    bool DriveAccessible() const { return m_driveAccessible; }
    void SetGameInOfflineMode();
    void SetGameInStorageFullMode();

    /// Whether trying again, once there is a connection, may help.
    static bool IsCloudError(const ErrorData& error);
    static bool IsUnrecoverableError(const ErrorData& error);
    void ProcessLoginError(const ErrorData& error, const std::string& messageKey);
    /// Runs `success` now or, without a connection, once the player has chosen how to go on.
    void CheckConnectivity(Callback<> success, bool networkJustFailed);
    void CheckConnectivityWithoutDialog(Callback<> success);
    /// Hears of a save that reached the cache and later failed to reach the cloud.
    static void PendingSaveOperationErrorHandler(int code, const std::string& description);
    /// Has the connectors look for what other devices saved to the player's zones since, and merge it in play.
    void LookForOtherDevicesSaves();

    // Profiles

    /// Null until the login has selected one.
    const PlayerProfilePtr& SelectedProfile() const { return m_selectedProfile; }
    const PlayerProfiles& ListedProfiles() const { return m_listedProfiles; }
    /// Makes the next listing answer from memory, so that it holds a profile that was just created.
    void BypassProfileLoads() { m_bypassProfileLoads = true; }

    Task<> GetProfiles(Callback<const PlayerProfiles&> success, FailCallback fail);
    /// `uiLocker` runs when the selection really begins.
    void SelectPlayer(const std::string& originalName, Callback<> success, FailCallback fail, Callback<> uiLocker = {});
    void SelectPlayerAfterReconnect(const std::string& originalName, Callback<> onSuccess);
    void CreateProfile(const std::string& originalName, const std::string& playerName, const std::string& avatar,
        Callback<> success, FailCallback fail);
    void CreateOrUpdateProfile(PlayerProfilePtr profile, Callback<> success, FailCallback fail);
    void DeleteProfile(const std::string& originalName, Callback<> success, FailCallback fail);
    void RemoveProfileLocally(const std::string& originalName);
    void ShowProfileSelectionPopup(bool closable);

    static std::string SerializeProfile(PlayerProfile& profile);
    static PlayerProfilePtr DeserializeProfile(std::string_view text);
    /// Replaces an avatar that the game does not know.
    static void FixPlayerProfile(PlayerProfile& profile);

    /// With `force` saves the selected profile now; without, asks `SyncCurrentPlayerProfile` to.
    void ForceSyncCurrentPlayer(bool force);
    /// Makes the save that was asked for, unless a score is still being submitted.
    void SyncCurrentPlayerProfile();

    // These come with a level's result, and are saved after it.
    void UpdateCurrentPlayerTotals(int totalStars, int totalFeathers);
    void UpdateCurrentPlayerLevel(int level);
    void AddCurrentPlayerExperience(int xp);
    /// Notes the running level as started (`quit`) or as finished.
    void UpdateLastPlayedLevelState(bool quit);
    void SaveLastPlayedToCloud(int episodeId, int levelNumber, int quitStatus);

    // These are saved at once.
    void UpdateCurrentPlayerVersion();
    void UpdateTutorialShownState() { ForceSyncCurrentPlayer(true); }
    bool CheckProfileFlag(std::string_view key) const;
    void UpdateProfileFlags(const std::string& key, bool value);
    /// True the first time that a new player, who began in the first level, reaches the main menu.
    bool UpdateMainMenuVisitedState(bool sync);
    void UpdateCurrentPlayerDiscordState() { MarkShown(&PlayerProfile::DiscordInvitationShown); }
    void UpdateWinterEventPopupShownState() { MarkShown(&PlayerProfile::WinterEventEndPopupShown); }
    void UpdateWinterEventIntroductionShownState() { MarkShown(&PlayerProfile::WinterEventIntroductionShown); }
    void UpdateLeaderboardTutorialShownState() { MarkShown(&PlayerProfile::LeaderboardTutorialShown); }
    void UpdateMirrorWorldsUnlockedPopupShownState() { MarkShown(&PlayerProfile::MirrorWorldsUnlockPopupShown); }
    void UpdateMirrorWorldsTutorialShownState() { MarkShown(&PlayerProfile::MirrorWorldsTutorialShown); }
    void UpdateHowToPlayTutorialShownState() { MarkShown(&PlayerProfile::HowToPlayTutorialShown); }
    void UpdateSpecialAbilitiesTutorialShownState() { MarkShown(&PlayerProfile::SpecialAbilitiesTutorialShown); }
    void UpdateDangerZoneBossTutorialShownState() { MarkShown(&PlayerProfile::DangerZoneBossTutorialShown); }
    void UpdateBeakImpact2PopupShownState() { MarkShown(&PlayerProfile::BeakImpact2UnlockPopupShown); }
    void UpdateEggHuntHowToPlayTutorialShownState() { MarkShown(&PlayerProfile::EggHuntHowToPlayTutorialShown); }
    void SetBeakImpact2PageVisited();

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override { m_hasFocus = focused; }
    void OnApplicationQuit() override;

    void InitializeConnectors(bool checkUserId);
    void OnPublicDatabaseLoaded(const SavedGames& records);
    void ChooseProfile(const PlayerProfiles& profiles);
    void LogInAs(const std::string& originalName, bool isNewProfile);
    void RefreshProfileWhenDue();

    void ListenToConnectors();
    void OnPublicZoneReachabilityChange() { CheckConnectivity({}, false); }
    void ConnectErrorHandler(int code);
    void SelectZoneErrorHandler(int code, const std::string& messageKey);
    void PublicZoneConflictHandler(CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud);
    void PlayerZoneConflictHandler(CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud);
    /// The public database holds nothing of the player's, so its conflict is resolved at once, with the cloud's copy.
    void PublicDatabaseConflictHandler(
        CloudConnectorPtr connector, const ConflictInfo& cached, const ConflictInfo& cloud);
    void OnPlayerZoneMergedInPlay();
    void OnPublicZoneMergedInPlay();
    CloudErrorCallback ConflictErrorHandler(const char* messageKey, Callback<> retry);

    static PlayerProfilePtr ReadProfileDocument(const SavedGame& document);
    /// Adds a profile for each player zone that no listed profile names.
    void ListProfilesOfZones(const std::vector<ZoneInfo>& zones);
    void SelectListedPlayer(const std::string& originalName, Callback<> success, FailCallback fail);
    void MarkShown(bool PlayerProfile::*flag);

    PlayerProfilePtr m_selectedProfile;
    PlayerProfiles m_listedProfiles;
    TaskCompletionSource<> m_initialization;
    TimeSpan m_timeSinceLastProfileUpdate;
    /// False during a reconnection, whose caller hears of its end only once the profile is selected again.
    bool m_announceConnection = true;
    bool m_offlineMode = false;
    bool m_driveAccessible = true;
    bool m_hasFocus = true;
    bool m_profileSyncRequested = false;
    bool m_bypassProfileLoads = false;
    bool m_isReportingUploadFailure = false;
};

} // namespace tarnwick
