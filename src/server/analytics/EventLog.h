#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/time/Task.h"

#include <filesystem>
#include <mutex>

namespace tarnwick {

/// Gathers analytics events in batches, and keeps them in a compressed file or posts them to the service.
class EventLog final : public Object {
public:
    static constexpr const char* LogFile = "analytics.bin";

    /// Takes up the events that an earlier run left in the file.
    explicit EventLog(std::filesystem::path file = LogFile);

    void SetApplicationIds(std::string authId, std::string endPoint);
    /// The one operation that any thread may call.
    void Add(const Json& event);
    /// Moves the added events into the current batch.
    void Process();
    /// Saves to the file in offline mode, and posts otherwise.
    void Flush(bool offlineMode);
    /// A failed post keeps its events for a later flush.
    Task<> PostEvents(Callback<> onComplete = {});
    void Clear();
    void ClearBatches(std::size_t count);
    std::size_t EventCount() const;

private:
    using Batch = std::vector<std::string>;

    Batch& CurrentBatch();
    Batch AllEvents() const;
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    std::mutex m_incomingMutex;
    Batch m_incoming;
    std::vector<Batch> m_batches;
    std::string m_endPoint;
    std::string m_authId;
    bool m_postInFlight = false;
};

} // namespace tarnwick
