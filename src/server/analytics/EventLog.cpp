/*
 * Events enter through Add as dumped JSON, wait in m_incoming, and are moved by Process into the
 * last of m_batches. Flush then either writes all batches to a gzip file, one event per line, or
 * posts them as one JSON object. A post that succeeds removes the batches it covered, and the file
 * with them. The mutex guards m_incoming alone, so the batches belong to a single thread.
 */
#include "server/analytics/EventLog.h"

#include "platform/Engine.h"
#include "platform/services/Network.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace tarnwick {
namespace {

Task<Network::HttpResponse> PostOnWorker(
    const std::string& url, const std::string& authorization, const std::string& body)
{
    // Capturing by value copies the strings behind the references, so the worker does not depend
    // on the caller's objects.
    return RunOnWorker([=] {
        return Network::Post(url, {"Content-Type: application/json", "Authorization: " + authorization}, body);
    });
}

} // namespace

EventLog::EventLog(std::filesystem::path file)
    : m_file(std::move(file))
{
    Load();
}

void EventLog::SetApplicationIds(std::string authId, std::string endPoint)
{
    m_authId = std::move(authId);
    m_endPoint = std::move(endPoint);
}

void EventLog::Add(const Json& event)
{
    const std::lock_guard lock(m_incomingMutex);
    m_incoming.push_back(event.Dump());
}

void EventLog::Process()
{
    const std::lock_guard lock(m_incomingMutex);
    std::ranges::move(std::exchange(m_incoming, {}), std::back_inserter(CurrentBatch()));
}

void EventLog::Flush(bool offlineMode)
{
    // The post under way will remove batches from the front by number. A new batch at the back
    // keeps the events taken up next out of that range.
    if (m_postInFlight) {
        m_batches.emplace_back();
    }
    Process();
    if (offlineMode) {
        Save();
    } else {
        PostEvents();
    }
}

Task<> EventLog::PostEvents(Callback<> onComplete)
{
    // Success removes every batch that is here now, so all of them are sent.
    const std::size_t count = m_batches.size();
    // Each event is JSON text already, so commas are enough to make the array. The doubled braces
    // are fmt's escape for single ones.
    const std::string payload = fmt::format(R"({{"events":[{}]}})", Strings::Join(AllEvents(), ","));
    Log::Info("EventLog: payload: {}", payload);

    m_postInFlight = true;
    const Task<Network::HttpResponse> post = PostOnWorker(m_endPoint, m_authId, payload);
    const Network::HttpResponse response = co_await post;
    m_postInFlight = false;

    Log::Info("EventLog: response {}: {}", response.status, response.text);
    if (response.Succeeded()) {
        ClearBatches(count);
    }
    onComplete();
}

void EventLog::Clear()
{
    Process();
    ClearBatches(m_batches.size());
}

void EventLog::ClearBatches(std::size_t count)
{
    Log::Info("EventLog: Clearing {} out of {} batches...", count, m_batches.size());
    // The list may have shrunk since `count` was taken: if Clear ran during a post of 2 batches,
    // none are left and none are erased.
    m_batches.erase(
        m_batches.begin(), m_batches.begin() + static_cast<std::ptrdiff_t>(std::min(count, m_batches.size())));
    std::error_code ignored;
    // With the error code, a file that cannot be removed raises no exception.
    std::filesystem::remove(m_file, ignored);
}

std::size_t EventLog::EventCount() const
{
    return AllEvents().size();
}

EventLog::Batch& EventLog::CurrentBatch()
{
    return m_batches.empty() ? m_batches.emplace_back() : m_batches.back();
}

EventLog::Batch EventLog::AllEvents() const
{
    Batch events;
    for (const Batch& batch : m_batches) {
        events.insert(events.end(), batch.begin(), batch.end());
    }
    return events;
}

void EventLog::Load()
{
    std::string text;
    try {
        if (std::filesystem::exists(m_file)) {
            Encoding::Gunzip(Files::Read(m_file), text);
        }
    } catch (const std::exception& exception) {
        // What was unpacked before the failure is cut after its last newline. Without a newline,
        // npos + 1 wraps to 0 and nothing is kept.
        Log::Warning("EventLog: Failed to load persisted events: {}", exception.what());
        // Only whole lines are events.
        text.erase(text.rfind('\n') + 1);
    }
    for (std::string& line : Strings::Split(text, '\n')) {
        if (!line.empty()) {
            CurrentBatch().push_back(std::move(line));
        }
    }
}

void EventLog::Save() const
{
    const Batch events = AllEvents();
    try {
        if (events.empty()) {
            std::filesystem::remove(m_file);
        } else {
            // The final newline marks the last event as whole, which Load relies on when it
            // salvages a damaged file.
            Files::Replace(m_file, Encoding::Gzip(Strings::Join(events, "\n") + '\n'));
        }
    } catch (const std::exception& exception) {
        Log::Warning("EventLog: Failed to persist events: {}", exception.what());
    }
}

} // namespace tarnwick
