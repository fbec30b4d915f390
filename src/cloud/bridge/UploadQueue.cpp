#include "cloud/bridge/UploadQueue.h"

#include "cloud/bridge/CloudCache.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

UploadQueue::UploadQueue(ICloudKitConnector& cloud, CloudCache& cache)
    : m_cloud(cloud)
    , m_cache(cache)
{
}

void UploadQueue::ExpectChange(const std::string& zone)
{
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
        for (const Callback<>& action : std::exchange(m_whenSettled, {})) {
            action();
        }
        return;
    }

    const PendingOperation operation = std::move(m_waiting.front());
    m_waiting.pop_front();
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
    const auto confirm = [this, operation] { Confirm(operation); };
    const auto saved = [this, operation](double cloudTime) {
        m_cache.NoteCloudTime(operation.Zone, cloudTime);
        Confirm(operation);
    };
    const auto fail = [this, operation](int code, const std::string& text) { Fail(operation, code, text); };
    if (operation.OperationType == CloudOperation::Save) {
        m_cloud.SaveGame(operation.Game.name, operation.Game.content, saved, fail);
    } else {
        m_cloud.DeleteGame(operation.Game.name, confirm, fail);
    }
}

void UploadQueue::Confirm(const PendingOperation& operation)
{
    m_zoneBeingSent.reset();
    try {
        m_cache.SetLastSync(operation.Zone, operation.Game.modificationDate);
        if (!HasOperationsOf(operation.Zone) && !m_zonesToPush.contains(operation.Zone)) {
            m_cache.SetUnsentChanges(operation.Zone, false);
        }
    } catch (const std::exception& error) {
        // Harmless: the zone still counts as changed and is pushed once more.
        Log::Warning("Could not note the upload of {}: {}", operation.Game.name, error.what());
    }
    Pump();
}

void UploadQueue::Fail(const PendingOperation& operation, int code, const std::string& description)
{
    m_zoneBeingSent.reset();
    m_zonesToPush.insert(operation.Zone);
    Log::Warning("Game {} synchronization failed! {}: {}",
        operation.OperationType == CloudOperation::Save ? "save" : "delete", code, description);
    operation.ErrorCallback(code, description);
    Pump();
}

void UploadQueue::WhenSettled(Callback<> action)
{
    m_whenSettled.push_back(std::move(action));
    Pump();
}

void UploadQueue::SetPaused(bool paused)
{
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
    if (std::erase_if(m_waiting, [&](const PendingOperation& operation) { return operation.Zone == zone; }) > 0) {
        m_zonesToPush.insert(zone);
    }
}

bool UploadQueue::HasOperationsOf(const std::string& zone) const
{
    return m_zoneBeingSent == zone || std::ranges::count(m_waiting, zone, &PendingOperation::Zone) > 0;
}

} // namespace tarnwick
