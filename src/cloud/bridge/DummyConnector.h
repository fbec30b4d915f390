#pragma once

#include "cloud/bridge/ICloudKitConnector.h"

#include <map>

namespace tarnwick {

/// Keeps every zone in memory, in one store that all its instances share, and answers inside each call.
/// It never fails and has no dates; a zone that was not created holds nothing and takes nothing.
class DummyConnector final : public ICloudKitConnector {
public:
    explicit DummyConnector(const std::vector<std::string>& achievementIds = {});

    using Zones = std::map<std::string, SavedGames>;

    /// Leaves the store with one zone, "public_zone", which holds these documents.
    static void ResetStore(const SavedGames& publicDocuments = {});
    /// Every zone of the store and what it holds, so that a game started afresh can be given them back.
    static Zones StoredZones();
    static void RestoreZones(Zones zones);

    bool IsServiceReachable() const override { return true; }
    std::optional<ZoneInfo> SelectedZone() const override { return m_selectedZone; }
    Task<> ZoneSelectionTask() const override { return m_zoneSelection.GetTask(); }
    void ToggleForceServiceNotReachable(bool) override {}
    void Update() override {}

    void Initialize(Callback<> success, CloudErrorCallback, bool, bool, VuzDatabaseType) override { success(); }
    void FetchUserId(Callback<const std::string&> success, CloudErrorCallback) override { success(""); }
    void AdoptUserId(const std::string&, Callback<const std::string&> success, CloudErrorCallback) override
    {
        success("");
    }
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
    void ResolveConflict(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error) override;

    void LoadAchievements(Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error) override;
    void ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback error) override;
    void AccessPointToggle(bool, int) override {}
    void ResetAchievements(Callback<> success, CloudErrorCallback error) override;
    void TriggerAccessPoint() override {}
    bool IsPresentingGameCenter() const override { return false; }
    bool IsPlayerUnderage() const override { return false; }
    Task<> ShutDownGracefully() override;

private:
    SavedGames* SelectedDocuments() const;

    std::optional<ZoneInfo> m_selectedZone;
    TaskCompletionSource<> m_zoneSelection;
    std::vector<AchievementInfo> m_achievements;
};

} // namespace tarnwick
