#pragma once

#include "cloud/bridge/CloudCache.h"
#include "cloud/bridge/UploadQueue.h"

namespace tarnwick {

/// Answers every document operation from the disk cache at once and uploads changes in the background.
/// Selecting a zone synchronises it: whichever side changed is copied to the other, and when both did, OnConflict
/// asks for a merge. While the cloud cannot be reached the cache alone serves.
///
/// Another device may save to the selected zone while it is played. An upload then finds the cloud's copy newer than
/// the one that it was made from, and is refused; so does a look for changes (LoadGames with `getCloud`). Either way
/// OnConflict asks for a merge in play, whose result is written to both sides and announced by OnMergedInPlay.
class CachingCloudKitConnector final : public ICloudKitConnector {
public:
    /// Two times that differ by at most this many seconds count as equal.
    static constexpr double ModificationTolerance = 10;

    /// Tells whether a text can be the content of the document of that name.
    using ContentCheck = std::function<bool(const std::string& name, const std::string& content)>;
    /// Tells whether a zone's cached documents hold something worth keeping that the cloud's lack.
    using LossCheck = std::function<bool(const SavedGames& cached, const SavedGames& cloud)>;

    /// What an offline selection puts in the place of the documents that it set aside, which the cloud cannot give
    /// back until the next selection online; `cloudHoldsAll` when the zone held no unsent change.
    using LossMarking = std::function<SavedGames(const ConflictInfo& cached, bool cloudHoldsAll)>;

    /// A cached document that fails `isWellFormed`, and differs from the cloud's, is damaged: it is set aside, and the
    /// zone is merged with the cloud's.
    /// A zone for which `isCloudBehind` holds is not refilled from the cloud: it counts as a conflict.
    explicit CachingCloudKitConnector(CloudConnectorPtr cloud, ContentCheck isWellFormed = {},
        LossCheck isCloudBehind = {}, LossMarking markLost = {});

    bool IsServiceReachable() const override { return true; }
    std::optional<ZoneInfo> SelectedZone() const override;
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
    void ResolveConflict(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error) override;

    void LoadAchievements(Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error) override;
    void ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback error) override;
    void AccessPointToggle(bool isActive, int position) override;
    void ResetAchievements(Callback<> success, CloudErrorCallback error) override;
    void TriggerAccessPoint() override;
    bool IsPresentingGameCenter() const override;
    bool IsPlayerUnderage() const override;
    Task<> ShutDownGracefully() override;

    void WipeCloud(Callback<> onSuccess, CloudErrorCallback onFail);

private:
    using ZonesCallback = Callback<const std::vector<ZoneInfo>&>;

    /// A zone on its way to being selected. The zone selected before stays usable until it arrives.
    struct Selection {
        ZoneInfo cloudZone;
        std::optional<CachedZoneInfo> cachedZone;
        Callback<> success;
        CloudErrorCallback error;
        /// The cloud's documents that a waiting merge was given.
        SavedGames cloudGames = {};
        /// The merge was asked for in play: the zone's documents stay in use, and a merge that fails is reported to
        /// `error` as an upload that failed.
        bool inPlay = false;
        /// How many local changes the connector had made when the merge was asked for.
        int localChanges = 0;

        const std::string& Name() const { return cloudZone.name; }
    };

    void CheckUserId(Callback<> success, CloudErrorCallback error);
    void BindCache(const std::string& userId, Callback<> success, CloudErrorCallback error);
    bool CanUseDocuments(const CloudErrorCallback& error) const;
    bool CanUseZoneName(const std::string& name, const CloudErrorCallback& error) const;
    bool ReadCache(const std::function<void()>& read, const CloudErrorCallback& error);
    bool HasLocalChanges(const CachedZoneInfo& zone) const;
    bool HasCloudChanged(const CachedZoneInfo& cached, const ZoneInfo& cloud) const;
    const CachedZoneInfo* FindCachedZone(const std::string& name) const;

    // Listing zones
    void ListZones(ZonesCallback success, CloudErrorCallback error);
    void SendZoneDeletions(Callback<> success, CloudErrorCallback error);
    void SettleZonesGoneFromCloud(Callback<> success, CloudErrorCallback error);
    std::vector<ZoneInfo> NewestZoneInfos() const;

    // Selecting and synchronising a zone
    void SelectOnline(const ZoneInfo& cloudZone, Callback<> success, CloudErrorCallback error);
    void VerifyCachedDocuments(const Selection& selection);
    void SetAsideIllFormed(const std::string& zone, const SavedGames& cloudGames);
    void SetAsideIllFormedCloudCopies(const std::string& zone, const SavedGames& cloudGames);
    void MarkLostWhileOffline(const std::string& zone, bool cloudHoldsAll);
    void SynchronizeZone(const Selection& selection);
    void RefillFromCloud(const Selection& selection);
    /// `basis` are the cloud's copies that the cached documents were made from; without it, those found now that are
    /// no newer than `listedAt`. A save over a newer copy is refused, and then `refused` runs instead of either.
    void PushToCloud(const std::string& zone, const std::optional<SavedGames>& basis, double listedAt,
        Callback<> success, CloudErrorCallback error, Callback<> refused);
    /// `sendsMerge`: the cached documents are a merge that was given `basis`, and may leave some of its documents out.
    void UploadDifferences(const std::string& zone, const SavedGames& cached, const SavedGames& cloud,
        const SavedGames& basis, bool sendsMerge, Callback<> success, CloudErrorCallback error);
    /// What the cache set aside as damaged and holds no copy of now.
    std::vector<std::string> SetAsideAndMissing(const std::string& zone, const SavedGames& cached) const;
    void RaiseConflict(const Selection& selection);
    /// Runs `then` unless the cloud holds a document that the cache lost; then the two are merged.
    void UnlessDocumentsAreGone(const Selection& selection, Callback<> then);
    bool WouldRefillLoseProgress(const Selection& selection, const SavedGames& cloudGames);
    /// Plays `games` when given, else the cached documents.
    void FinishSelection(const Selection& selection, const SavedGames* games = nullptr);
    /// Forgets a merge that waits, and lets the uploads go on if it was one in play.
    void DropConflict();

    // Merging in play with what another device saved
    void MergeInPlay(const std::string& zone, CloudErrorCallback report);
    void LookForChangesInCloud();
    void RaiseConflictInPlay(const std::string& zone, const SavedGames& cloudGames, CloudErrorCallback report);
    void ResolveInPlay(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error);
    void EndMergeInPlay();
    /// Runs `then` once the wrapped connector has the zone selected.
    void InCloudZone(const std::string& zone, Callback<> then, CloudErrorCallback error);

    CloudConnectorPtr m_cloud;
    ContentCheck m_isWellFormed;
    LossCheck m_isCloudBehind;
    LossMarking m_markLost;
    /// Both exist from the first Initialize on.
    std::optional<CloudCache> m_cache;
    std::optional<UploadQueue> m_uploads;

    std::vector<CachedZoneInfo> m_cachedZones;
    std::vector<ZoneInfo> m_cloudZones;

    std::optional<ZoneInfo> m_selectedZone;
    SavedGames m_cachedGames;
    /// The selection, or the merge in play, that waits for ResolveConflict.
    std::optional<Selection> m_conflict;
    /// From its start to the end of its push; the uploads wait meanwhile.
    bool m_isMergingInPlay = false;
    /// Saves and deletes made through this connector.
    int m_localChanges = 0;
    /// Moves on whenever a waiting merge is dropped, so that the answers that it waited for are ignored.
    int m_mergeRound = 0;
    TaskCompletionSource<> m_zoneSelection;
};

} // namespace tarnwick
