#pragma once

#include "cloud/bridge/ICloudKitConnector.h"

#include <deque>

namespace tarnwick {

/// The connector that talks to the platform's record store and game service. One call runs at a time across all
/// of these connectors, in the order asked; its answer crosses from the service's thread in Update.
class CloudKitConnector : public ICloudKitConnector {
public:
    /// How long a started call may take, in seconds.
    static constexpr double WorkTimeout = 15;
    /// A call waits for its turn in up to WaitAttempts spells of WaitTimeout real seconds,
    /// and for no further spell once TotalTimeout seconds of game time have passed.
    static constexpr double WaitTimeout = 10;
    static constexpr int WaitAttempts = 5;
    static constexpr double TotalTimeout = WorkTimeout + 50;

    CloudKitConnector();
    ~CloudKitConnector() override;

    /// Whether any connector has a call that is waiting or running.
    static bool IsWorkPending();

    bool IsServiceReachable() const override { return m_isServiceReachable; }
    std::optional<ZoneInfo> SelectedZone() const override { return m_selectedZone; }
    Task<> ZoneSelectionTask() const override { return m_zoneSelection.GetTask(); }
    void ToggleForceServiceNotReachable(bool active) override;
    void Update() override;

    void Initialize(Callback<> success, CloudErrorCallback error, bool checkUserId, bool authenticateGameCenter,
        VuzDatabaseType databaseType) override;
    void FetchUserId(Callback<const std::string&> success, CloudErrorCallback error) override;
    void AdoptUserId(
        const std::string& userId, Callback<const std::string&> success, CloudErrorCallback error) override;
    void FetchAllZones(Callback<const std::vector<ZoneInfo>&> success, CloudErrorCallback error) override;
    void SaveZone(const std::string& zoneName, Callback<> success, CloudErrorCallback error) override;
    void DeleteZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error) override;
    void SelectZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error) override;
    void UnselectZone() override;
    void LoadGames(Callback<const SavedGames&> success, CloudErrorCallback error, bool getCloud = false) override;
    void SaveGame(const std::string& saveName, const std::string& content, Callback<double> success,
        CloudErrorCallback error, CloudErrorCallback pendingOpError = {}) override;
    void SaveGames(const SavedGames& games, Callback<double> success, CloudErrorCallback error,
        CloudErrorCallback pendingOpError = {}) override;
    void SaveGameBasedOn(const std::string& saveName, const std::string& content, double basedOn,
        Callback<double> success, CloudErrorCallback error) override;
    void SaveGamesBasedOn(const SavedGames& games, const std::vector<double>& basedOn, Callback<double> success,
        CloudErrorCallback error) override;
    void DeleteGame(const std::string& saveName, Callback<> success, CloudErrorCallback error) override;
    /// This connector has no conflicts: throws std::logic_error.
    void ResolveConflict(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error) override;

    void LoadAchievements(Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error) override;
    void ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback error) override;
    void AccessPointToggle(bool isActive, int position) override;
    void ResetAchievements(Callback<> success, CloudErrorCallback error) override;
    void TriggerAccessPoint() override;
    bool IsPresentingGameCenter() const override;
    bool IsPlayerUnderage() const override;
    Task<> ShutDownGracefully() override;

    /// Starts deleting every zone but the default one, and succeeds as soon as that has begun.
    void WipeCloud(Callback<> onSuccess, CloudErrorCallback onFail);

private:
    struct Call;

    /// The calls of all connectors; only the first can be running.
    static std::deque<std::shared_ptr<Call>>& Calls();
    static void StartFirstCall();

    template <class... Results, class Success, class Start>
    void Enqueue(Success success, CloudErrorCallback error, Start start);
    bool DeliverOneAnswer();
    bool HasTimedOut(Call& call) const;
    void SetReachable(bool reachable);

    std::string m_contextId;
    std::optional<ZoneInfo> m_selectedZone;
    TaskCompletionSource<> m_zoneSelection;
    bool m_isServiceReachable;
    bool m_forceNotReachable = false;
    double m_runningTime = 0;
};

/// A connector without a cache, for which losing the service is an error: it throws ServerNotReachableException.
class NoCacheCloudKitConnector final : public CloudKitConnector {
public:
    NoCacheCloudKitConnector();

    void CheckConnectivity() const;
};

} // namespace tarnwick
