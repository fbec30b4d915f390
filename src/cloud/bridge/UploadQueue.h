#pragma once

#include "cloud/bridge/ICloudKitConnector.h"

#include <deque>
#include <set>

namespace tarnwick {

class CloudCache;

/// Sends a cache's saves and deletes to the cloud in the background: one at a time, in order, each to the zone in
/// which it was made. A zone counts as unsent until every one of its operations has been confirmed.
class UploadQueue {
public:
    enum class CloudOperation { Save, Delete };

    struct PendingOperation {
        CloudOperation OperationType;
        std::string Zone;
        SavedGame Game;
        CloudErrorCallback ErrorCallback;
    };

    UploadQueue(ICloudKitConnector& cloud, CloudCache& cache);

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

private:
    void Send(const PendingOperation& operation);
    void Confirm(const PendingOperation& operation);
    void Fail(const PendingOperation& operation, int code, const std::string& description);
    bool HasOperationsOf(const std::string& zone) const;

    ICloudKitConnector& m_cloud;
    CloudCache& m_cache;
    std::deque<PendingOperation> m_waiting;
    std::optional<std::string> m_zoneBeingSent;
    /// Zones with a change that no operation of this queue will deliver.
    std::set<std::string> m_zonesToPush;
    std::vector<Callback<>> m_whenSettled;
    bool m_isPaused = false;
};

} // namespace tarnwick
