#pragma once

#include "cloud/bridge/ICloudKitConnector.h"

#include <deque>
#include <map>
#include <set>

namespace tarnwick {

class CloudCache;

/// Sends a cache's saves and deletes to the cloud in the background: one at a time, in order, each to the zone in
/// which it was made. The documents of one save go together, in one step of the cloud. A zone counts as unsent until
/// every one of its operations has been confirmed.
///
/// A save replaces only the cloud's copy that the cached document was made from. When another device has saved over
/// that copy meanwhile, the cloud refuses, and the zone has to be merged before it is sent again.
class UploadQueue {
public:
    enum class CloudOperation { Save, Delete };

    struct PendingOperation {
        CloudOperation OperationType;
        std::string Zone;
        /// The documents of a save, saved together; the one document of a delete.
        SavedGames Games;
        CloudErrorCallback ErrorCallback;
    };

    /// Hears of a save that the cloud refused, because another device had saved the document since.
    using RefusalHandler = std::function<void(const PendingOperation&)>;

    UploadQueue(ICloudKitConnector& cloud, CloudCache& cache, RefusalHandler onRefused);

    /// Call it before the change is written to the cache, and Add afterwards.
    void ExpectChange(const std::string& zone);
    void Add(PendingOperation operation);
    /// Starts the next operation if the cloud can be reached.
    void Pump();

    /// Runs `action` once nothing more can be sent.
    void WhenSettled(Callback<> action);
    /// Holds the queue while somebody else needs the cloud connector's zone selection.
    void SetPaused(bool paused);
    /// The whole zone has been pushed, which makes up for operations that failed or were lost.
    void ZonePushed(const std::string& zone);
    void DropOperationsOf(const std::string& zone);

    /// The cloud's copies that the zone's cached documents were made from, or are the same as.
    void NoteCloudCopies(const std::string& zone, const SavedGames& cloudGames);
    void NoteCloudCopy(const std::string& zone, const std::string& name, double date);
    /// The date of the cloud's copy that the cached document was made from; 0 when there was none.
    double CloudCopyDate(const std::string& zone, const std::string& name) const;

private:
    void Send(const PendingOperation& operation);
    void Confirm(const PendingOperation& operation);
    void Fail(const PendingOperation& operation, int code, const std::string& description);
    bool HasOperationsOf(const std::string& zone) const;

    ICloudKitConnector& m_cloud;
    CloudCache& m_cache;
    RefusalHandler m_onRefused;
    /// By zone and document name. Learnt anew at every selection online, so it lives in memory only.
    std::map<std::string, std::map<std::string, double>> m_cloudCopies;
    std::deque<PendingOperation> m_waiting;
    std::optional<std::string> m_zoneBeingSent;
    /// Zones with a change that no operation of this queue will deliver.
    std::set<std::string> m_zonesToPush;
    std::vector<Callback<>> m_whenSettled;
    bool m_isPaused = false;
};

} // namespace tarnwick
