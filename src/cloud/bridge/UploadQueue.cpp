/*
 * Delivers cached changes to the cloud, one operation in flight at a time. Add queues an
 * operation, Pump takes the front one and selects its zone if need be, and Send issues it; the
 * connector's answer ends in Confirm or Fail, which free the queue and pump again. m_zoneBeingSent
 * is what keeps a second operation from starting. A zone in m_zonesToPush keeps its unsent mark in
 * the cache until ZonePushed. The callbacks hold this, so the queue must outlive its requests.
 */
#include "cloud/bridge/UploadQueue.h"

#include "cloud/bridge/CloudCache.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

std::string Names(const UploadQueue::PendingOperation& operation)
{
    std::string names;
    for (const SavedGame& game : operation.Games) {
        names += (names.empty() ? "" : ", ") + game.name;
    }
    return names;
}

} // namespace

UploadQueue::UploadQueue(ICloudKitConnector& cloud, CloudCache& cache, RefusalHandler onRefused)
    : m_cloud(cloud)
    , m_cache(cache)
    , m_onRefused(std::move(onRefused))
{
}

void UploadQueue::ExpectChange(const std::string& zone)
{
    // Unsent changes without an operation here will not be delivered by this queue, so the zone
    // needs a whole push.
    if (!HasOperationsOf(zone) && m_cache.HasUnsentChanges(zone)) {
        m_zonesToPush.insert(zone);
    }
}

void UploadQueue::Add(PendingOperation operation)
{
    m_waiting.push_back(std::move(operation));
    Pump();
}

void UploadQueue::Pump()
{
    if (m_zoneBeingSent) {
        return;
    }
    if (m_waiting.empty() || m_isPaused || !m_cloud.IsServiceReachable()) {
        // The list is emptied before the actions run, so an action that calls WhenSettled or Pump
        // does not run the same ones again.
        for (const Callback<>& action : std::exchange(m_whenSettled, {})) {
            action();
        }
        return;
    }

    const PendingOperation operation = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Set before the connector is called, so that a Pump from within a callback starts nothing
    // else.
    m_zoneBeingSent = operation.Zone;
    const std::optional<ZoneInfo> selected = m_cloud.SelectedZone();
    if (selected && selected->name == operation.Zone) {
        Send(operation);
        return;
    }
    m_cloud.SelectZone(
        {operation.Zone}, [this, operation] { Send(operation); },
        [this, operation](int code, const std::string& description) { Fail(operation, code, description); });
}

void UploadQueue::Send(const PendingOperation& operation)
{
    // The callbacks copy the operation, because Pump's local one may be gone when the answer
    // comes.
    const auto fail = [this, operation](int code, const std::string& text) { Fail(operation, code, text); };
    if (operation.OperationType == CloudOperation::Delete) {
        const auto deleted = [this, operation] {
            // A later save under this name is then based on 0, which stands for no copy in the
            // cloud.
            m_cloudCopies[operation.Zone].erase(operation.Games.at(0).name);
            Confirm(operation);
        };
        m_cloud.DeleteGame(operation.Games.at(0).name, deleted, fail);
        return;
    }
    const auto saved = [this, operation](double cloudTime) {
        // One cloud time covers the whole save. It becomes the date that the next save of these
        // documents is based on.
        m_cache.NoteCloudTime(operation.Zone, cloudTime);
        for (const SavedGame& game : operation.Games) {
            NoteCloudCopy(operation.Zone, game.name, cloudTime);
        }
        Confirm(operation);
    };
    // Runs parallel to operation.Games: the date at an index belongs to the document at that
    // index.
    std::vector<double> basedOn;
    for (const SavedGame& game : operation.Games) {
        basedOn.push_back(CloudCopyDate(operation.Zone, game.name));
    }
    m_cloud.SaveGamesBasedOn(operation.Games, basedOn, saved, fail);
}

void UploadQueue::Confirm(const PendingOperation& operation)
{
    m_zoneBeingSent.reset();
    try {
        m_cache.SetLastSync(operation.Zone, operation.Games.at(0).modificationDate);
        // The zone being sent was reset above, so this looks at waiting operations alone;
        // otherwise the finished one would keep the zone unsent.
        if (!HasOperationsOf(operation.Zone) && !m_zonesToPush.contains(operation.Zone)) {
            m_cache.SetUnsentChanges(operation.Zone, false);
        }
    } catch (const std::exception& error) {
        // Harmless: the zone still counts as changed and is pushed once more.
        Log::Warning("Could not note the upload of {}: {}", Names(operation), error.what());
    }
    Pump();
}

void UploadQueue::Fail(const PendingOperation& operation, int code, const std::string& description)
{
    m_zoneBeingSent.reset();
    // The failed operation is not queued again; a push of the whole zone has to make up for it.
    m_zonesToPush.insert(operation.Zone);
    if (code == RecordStore::RecordChanged) {
        // Not a failure: the merge that follows sends this document too.
        Log::Info("Another device saved {} meanwhile, so the zone {} is merged", Names(operation), operation.Zone);
        // Runs before the next operation starts, so the handler can still drop the zone's waiting
        // ones. The operation's own ErrorCallback is not called for a refusal.
        m_onRefused(operation);
        Pump();
        return;
    }
    Log::Warning("Game {} synchronization failed! {}: {}",
        operation.OperationType == CloudOperation::Save ? "save" : "delete", code, description);
    operation.ErrorCallback(code, description);
    Pump();
}

void UploadQueue::WhenSettled(Callback<> action)
{
    m_whenSettled.push_back(std::move(action));
    // With nothing in flight and nothing to send, the action runs within this call.
    Pump();
}

void UploadQueue::SetPaused(bool paused)
{
    // An operation in flight is not interrupted. A paused queue counts as settled, so waiting
    // actions run.
    m_isPaused = paused;
    Pump();
}

void UploadQueue::ZonePushed(const std::string& zone)
{
    m_zonesToPush.erase(zone);
    if (!HasOperationsOf(zone)) {
        m_cache.SetUnsentChanges(zone, false);
    }
}

void UploadQueue::DropOperationsOf(const std::string& zone)
{
    // The operation in flight has left m_waiting already and is not dropped.
    if (std::erase_if(m_waiting, [&](const PendingOperation& operation) { return operation.Zone == zone; }) > 0) {
        m_zonesToPush.insert(zone);
    }
}

void UploadQueue::NoteCloudCopies(const std::string& zone, const SavedGames& cloudGames)
{
    std::map<std::string, double>& copies = m_cloudCopies[zone];
    // Names missing from the new list fall back to 0 in CloudCopyDate.
    copies.clear();
    for (const SavedGame& game : cloudGames) {
        copies[game.name] = game.modificationDate;
    }
}

void UploadQueue::NoteCloudCopy(const std::string& zone, const std::string& name, double date)
{
    m_cloudCopies[zone][name] = date;
}

double UploadQueue::CloudCopyDate(const std::string& zone, const std::string& name) const
{
    const auto copies = m_cloudCopies.find(zone);
    if (copies == m_cloudCopies.end()) {
        return 0;
    }
    const auto copy = copies->second.find(name);
    return copy != copies->second.end() ? copy->second : 0;
}

bool UploadQueue::HasOperationsOf(const std::string& zone) const
{
    return m_zoneBeingSent == zone || std::ranges::count(m_waiting, zone, &PendingOperation::Zone) > 0;
}

} // namespace tarnwick
