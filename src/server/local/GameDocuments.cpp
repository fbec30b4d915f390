#include "server/local/GameDocuments.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "framework/runtime/AsyncUtils.h"
#include "platform/Engine.h"

namespace tarnwick {
namespace {

/// An empty text sends the reader to the store; "{}" stands for a log that was never written.
std::map<std::string, std::string> DefaultCacheState()
{
    using namespace DocumentNames;
    std::map<std::string, std::string> state{{EpisodesState, ""}, {Inventory, ""}, {Scores, ""}, {Zephrok, ""}};
    for (const char* log : {VudiriRidozLog, HolidayCalendarLog, QuestProgress, FortuneLog, SpaceHogLog,
             LeaderboardsRewardLog, EventRewardLog, MilestonesRewardLog}) {
        state[log] = "{}";
    }
    return state;
}

CloudConnectorPtr ConnectorOf(CloudZone zone)
{
    return zone == CloudZone::Public ? CloudKitConnectorProvider::PublicZoneInstance()
                                     : CloudKitConnectorProvider::PlayerZoneInstance();
}

Task<SavedGames> LoadAsync(CloudZone zone)
{
    return AsyncUtils::WrapInCloudTaskAsync<SavedGames>(
        [zone](auto success, auto error) { ConnectorOf(zone)->LoadGames(success, error); });
}

const std::string* ContentOf(const SavedGames& documents, const std::string& name)
{
    const SavedGame* document = FindGame(documents, name);
    return document != nullptr ? &document->content : nullptr;
}

void Report(const std::exception& exception, const std::string& label, const FailCallback& fail)
{
    const ManagedError::ErrorData error = ErrorDataOf(exception, label);
    Log::Warning("{}: {}", label, error.ToString());
    fail(error);
}

} // namespace

void GameDocuments::WarnOfUnreadable(const std::string& name, const std::exception& exception)
{
    Log::Warning("{} does not read as it should, and is started anew: {}", name, exception.what());
}

std::optional<Json> GatedStep::Document(std::string_view name) const
{
    if (m_loadError) {
        std::rethrow_exception(m_loadError);
    }
    const SavedGame* document = FindGame(m_documents, name);
    return document != nullptr ? std::optional(Json::Parse(document->content)) : std::nullopt;
}

Json GatedStep::Overlaid(std::string_view name, const Json& members) const
{
    Json document = Document(name).value_or(Json::Object());
    Overwrite(document, members);
    return document;
}

void GatedStep::Save(std::string name, const Json& document, Callback<> onSaved)
{
    m_writes.push_back({std::move(name), document.Dump(), std::move(onSaved)});
}

void GatedStep::SaveIfChanged(std::string name, const Json& document, Callback<> onSaved)
{
    const std::optional<Json> stored = Document(name);
    if (!stored || stored->Dump() != document.Dump()) {
        Save(std::move(name), document, std::move(onSaved));
    }
}

void GatedStep::SaveFirstAndUndoOnFailure(std::string name, const Json& document)
{
    m_writes.insert(m_writes.begin(), {std::move(name), document.Dump(), {}, true});
}

void GameDocuments::CacheGameState(const SavedGames& documents)
{
    m_cacheRefreshTime = WallClock::UtcNow();
    m_cachedGameState = DefaultCacheState();
    for (auto& [name, text] : *m_cachedGameState) {
        if (const std::string* content = ContentOf(documents, name)) {
            text = *content;
        }
    }
}

std::string GameDocuments::GetCachedValue(const std::string& name)
{
    if ((WallClock::UtcNow() - m_cacheRefreshTime).TotalSeconds() > CacheValidityTime) {
        InvalidateGameStateCache();
    }
    if (!m_cachedGameState) {
        return "";
    }
    if (!m_cachedGameState->contains(name)) {
        Log::Warning("Warning: Unknown key: {}", name);
        return "";
    }
    return m_cachedGameState->at(name);
}

Task<> GameDocuments::ReadPlayerDocument(std::string name, std::string label, Reader reader, FailCallback fail)
{
    // The slot is asked anew every frame, because a reconnection replaces the connector.
    co_await Until([] { return ConnectorOf(CloudZone::Player)->ZoneSelectionTask().IsDone(); });
    try {
        const std::string cached = GetCachedValue(name);
        if (!cached.empty()) {
            reader(&cached);
            co_return;
        }
        const Task<SavedGames> load = LoadAsync(CloudZone::Player);
        const SavedGames documents = co_await load;
        CacheGameState(documents);
        reader(ContentOf(documents, name));
    } catch (const std::exception& exception) {
        Report(exception, label, fail);
    }
}

Task<> GameDocuments::ReadPublicDocument(std::string name, std::string label, Reader reader, FailCallback fail)
{
    try {
        const Task<SavedGames> load = LoadAsync(CloudZone::Public);
        const SavedGames documents = co_await load;
        reader(ContentOf(documents, name));
    } catch (const std::exception& exception) {
        Report(exception, label, fail);
    }
}

Task<> GameDocuments::RunGated(
    CloudZone zone, std::string label, FailCallback onFail, std::function<void(GatedStep&)> body)
{
    const TaskCompletionSource<> gate;
    const Task<> previous = std::exchange(m_writeGates[zone == CloudZone::Public ? 1 : 0], gate.GetTask());
    CoroutineAwaiter turn = previous.Completion();
    co_await turn;

    GatedStep step;
    try {
        const Task<> work = Perform(zone, body, &step);
        co_await work;
        gate.TrySetResult();
        for (const Callback<>& continuation : step.m_continuations) {
            continuation();
        }
    } catch (const std::exception& exception) {
        gate.TrySetResult();
        Report(exception, label, onFail);
    }
}

Task<> GameDocuments::Perform(CloudZone zone, std::function<void(GatedStep&)> body, GatedStep* step)
{
    // The body runs even when the load fails, so that what it notes in memory before its first read is kept.
    try {
        const Task<SavedGames> load = LoadAsync(zone);
        step->m_documents = co_await load;
    } catch (const ManagedException&) {
        step->m_loadError = std::current_exception();
    }
    body(*step);

    std::vector<std::string> toUndo;
    try {
        for (const GatedStep::Write& write : step->m_writes) {
            const Task<> save = SaveAsync(zone, write.name, write.text);
            co_await save;
            if (write.undoOnFailure) {
                toUndo.push_back(write.name);
            }
            write.onSaved();
        }
    } catch (const ManagedException&) {
        for (const std::string& name : toUndo) {
            Undo(zone, *step, name);
        }
        throw;
    }
}

Task<> GameDocuments::SaveAsync(CloudZone zone, std::string name, std::string text)
{
    CloudErrorCallback uploadFailed;
    if (zone != CloudZone::Public) {
        InvalidateGameStateCache();
        uploadFailed = VuzController::PendingSaveOperationErrorHandler;
    }
    const Task<double> save = AsyncUtils::WrapInCloudTaskAsync<double>(
        [&](auto success, auto error) { ConnectorOf(zone)->SaveGame(name, text, success, error, uploadFailed); });
    co_await save;
}

void GameDocuments::Undo(CloudZone zone, const GatedStep& step, const std::string& name)
{
    const auto failed = [name](int code, const std::string& description) {
        Log::Warning("Could not restore {} ({}): {}", name, code, description);
    };
    InvalidateGameStateCache();
    if (const std::string* content = ContentOf(step.m_documents, name)) {
        ConnectorOf(zone)->SaveGame(name, *content, {}, failed);
    } else {
        ConnectorOf(zone)->DeleteGame(name, {}, failed);
    }
}

} // namespace tarnwick
