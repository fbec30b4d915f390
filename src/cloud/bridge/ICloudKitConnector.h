#pragma once

#include "cloud/bridge/SavedGame.h"
#include "cloud/bridge/VuzError.h"
#include "platform/core/Event.h"
#include "platform/time/Task.h"

#include <memory>
#include <optional>

namespace tarnwick {

/// Stores named text documents in the zones of one cloud database. Main thread only.
///
/// A callback comes either inside the call or inside a later Update, and may drop the connector; that is why
/// connectors are always held by shared pointer.
class ICloudKitConnector : public Object, public std::enable_shared_from_this<ICloudKitConnector> {
public:
    /// Raised during SelectZone when both sides changed, with the cached and the cloud side.
    /// The selection waits for ResolveConflict. Raised in play too, when another device changed the selected zone; its
    /// documents can be used all the while.
    Event<std::shared_ptr<ICloudKitConnector>, ConflictInfo, ConflictInfo> OnConflict;
    /// Raised when the selected zone took in, in play, what another device had saved.
    Event<> OnMergedInPlay;
    Event<bool> OnServiceReachabilityChange;

    virtual bool IsServiceReachable() const = 0;
    virtual std::optional<ZoneInfo> SelectedZone() const = 0;
    /// Completes once a zone has been selected, its conflict resolved; pending again after UnselectZone.
    virtual Task<> ZoneSelectionTask() const = 0;
    virtual void ToggleForceServiceNotReachable(bool active) = 0;
    /// Delivers the answers that have arrived. Call it every frame.
    virtual void Update() = 0;

    virtual void Initialize(Callback<> success, CloudErrorCallback error, bool checkUserId, bool authenticateGameCenter,
        VuzDatabaseType databaseType)
        = 0;
    virtual void FetchUserId(Callback<const std::string&> success, CloudErrorCallback error) = 0;
    /// Gives a store without any zone that account id; answers the id that the store holds then.
    virtual void AdoptUserId(const std::string& userId, Callback<const std::string&> success, CloudErrorCallback error)
        = 0;

    /// Must precede SelectZone, which only knows the zones of the last listing.
    virtual void FetchAllZones(Callback<const std::vector<ZoneInfo>&> success, CloudErrorCallback error) = 0;
    virtual void SaveZone(const std::string& zoneName, Callback<> success, CloudErrorCallback error) = 0;
    virtual void DeleteZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error) = 0;
    virtual void SelectZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback error) = 0;
    virtual void UnselectZone() = 0;

    /// Answers copies of the selected zone's documents; with `getCloud` the caching connector also looks for what other
    /// devices saved since, and merges it in play.
    virtual void LoadGames(Callback<const SavedGames&> success, CloudErrorCallback error, bool getCloud = false) = 0;
    /// Answers the document's new date. A failure of a later upload goes to `pendingOpError`.
    virtual void SaveGame(const std::string& saveName, const std::string& content, Callback<double> success,
        CloudErrorCallback error, CloudErrorCallback pendingOpError = {})
        = 0;
    /// Saves every document of `games` in one step: whatever fails or ends the process, either all of them are saved or
    /// none is. Answers their new date. A failure of a later upload goes to `pendingOpError`.
    virtual void SaveGames(const SavedGames& games, Callback<double> success, CloudErrorCallback error,
        CloudErrorCallback pendingOpError = {})
        = 0;
    /// Saves only over the cloud's copy of date `basedOn` (0: none), the one that the content was made from; when the
    /// cloud's copy is newer it stays, and the error is RecordStore::RecordChanged.
    virtual void SaveGameBasedOn(const std::string& saveName, const std::string& content, double basedOn,
        Callback<double> success, CloudErrorCallback error)
        = 0;
    /// Saves every document of `games` in one step, each only over the cloud's copy of its date in `basedOn` (same
    /// order); when any of those is newer, none is saved, and the error is RecordStore::RecordChanged.
    virtual void SaveGamesBasedOn(
        const SavedGames& games, const std::vector<double>& basedOn, Callback<double> success, CloudErrorCallback error)
        = 0;
    virtual void DeleteGame(const std::string& saveName, Callback<> success, CloudErrorCallback error) = 0;
    /// Makes both sides hold `resolvedGames`, then lets the waiting selection finish. A document that another device
    /// saved after the conflict was raised stays in the cloud, to be merged later. When another device saved over one
    /// of the merged documents meanwhile, OnConflict asks anew, and this call succeeds once a later resolution has let
    /// the selection finish.
    virtual void ResolveConflict(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback error) = 0;

    virtual void LoadAchievements(Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback error) = 0;
    virtual void ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback error) = 0;
    virtual void AccessPointToggle(bool isActive, int position) = 0;
    virtual void ResetAchievements(Callback<> success, CloudErrorCallback error) = 0;
    virtual void TriggerAccessPoint() = 0;
    virtual bool IsPresentingGameCenter() const = 0;
    virtual bool IsPlayerUnderage() const = 0;

    /// Completes when no call of any connector is pending any more.
    virtual Task<> ShutDownGracefully() = 0;
};

using CloudConnectorPtr = std::shared_ptr<ICloudKitConnector>;

} // namespace tarnwick
