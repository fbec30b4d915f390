/*
 * Reads cloud documents for the local server and queues the writes to them. Player reads wait for
 * a selected zone and try the cache before the store, while public reads go straight to the store.
 * A write enters through RunGated, waits in RunStep for the zone's previous step, and is carried
 * out by Perform: load, body, one save, then the onSaved callbacks. InOneStep gathers several
 * player steps into one, and their bodies share a single GatedStep. Exceptions on these paths end
 * in Report, which logs them and calls the fail callback.
 */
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

// The pointer leads into `documents` and holds only while that list lives unchanged.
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
    // A failed load surfaces at the first read and not earlier, so a body that reads nothing can
    // still save.
    if (m_loadError) {
        std::rethrow_exception(m_loadError);
    }
    // Searched from the back, so the latest of several writes to a name counts. Bodies joined by
    // InOneStep build on each other's changes this way.
    const auto listed = std::ranges::find(m_writes.rbegin(), m_writes.rend(), name, &Write::name);
    if (listed != m_writes.rend()) {
        return Json::Parse(listed->text);
    }
    const SavedGame* document = FindGame(m_documents, name);
    return document != nullptr ? std::optional(Json::Parse(document->content)) : std::nullopt;
}

SavedGames GatedStep::Documents() const
{
    SavedGames documents;
    for (const Write& write : m_writes) {
        PutGame(documents, {write.name, 0, write.text});
    }
    return documents;
}

Json GatedStep::Overlaid(std::string_view name, const Json& members) const
{
    Json document = Document(name).value_or(Json::Object());
    Overwrite(document, members);
    return document;
}

void GatedStep::Save(std::string name, const Json& document, Callback<> onSaved)
{
    // The text is made now; what the caller does to the tree afterwards is not saved.
    m_writes.push_back({std::move(name), document.Dump(), std::move(onSaved)});
}

void GatedStep::SaveIfChanged(std::string name, const Json& document, Callback<> onSaved)
{
    const std::optional<Json> stored = Document(name);
    // When the text is the same, nothing is listed and onSaved does not run either. Work that must
    // follow in both cases belongs in Then.
    if (!stored || stored->Dump() != document.Dump()) {
        Save(std::move(name), document, std::move(onSaved));
    }
}

void GameDocuments::CacheGameState(const SavedGames& documents)
{
    m_cacheRefreshTime = WallClock::UtcNow();
    m_cachedGameState = DefaultCacheState();
    // Only the names of the default state are kept, so a document of any other name is loaded from
    // the store at each read.
    for (auto& [name, text] : *m_cachedGameState) {
        if (const std::string* content = ContentOf(documents, name)) {
            text = *content;
        }
    }
}

std::string GameDocuments::GetCachedValue(const std::string& name)
{
    // At exactly 300 seconds the cache still counts; past that it is dropped as a whole, and the
    // empty answer sends the reader to the store.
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
    // The reader runs inside the try, so a document that cannot be parsed is reported through
    // `fail` like a failed load.
    try {
        const std::string cached = GetCachedValue(name);
        if (!cached.empty()) {
            reader(&cached);
            co_return;
        }
        const Task<SavedGames> load = LoadAsync(CloudZone::Player);
        const SavedGames documents = co_await load;
        CacheGameState(documents);
        // Read from the loaded list and not from the cache, so a missing document arrives as null
        // and the reader can answer with its default.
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

void GameDocuments::RunGated(
    CloudZone zone, std::string label, FailCallback onFail, std::function<void(GatedStep&)> body)
{
    // Only player steps are gathered; a public step asked for within InOneStep runs on its own and
    // is not tied to the group's success.
    if (zone == CloudZone::Player && m_group) {
        m_group->push_back({std::move(label), std::move(onFail), std::move(body)});
        return;
    }
    RunStep(zone, std::move(label), std::move(onFail), std::move(body));
}

void GameDocuments::InOneStep(const std::function<void()>& calls)
{
    // A nested call joins the outer group, which is run when the outermost call ends.
    if (m_group) {
        calls();
        return;
    }
    m_group.emplace();
    try {
        calls();
    } catch (...) {
        // The gathered steps are dropped unrun, and their fail callbacks are not called; the
        // exception goes to the caller instead.
        m_group.reset();
        throw;
    }
    const std::vector<GroupedStep> group = std::move(*m_group);
    // The group is closed before the step starts, so that writes asked for by its callbacks are
    // queued normally and not gathered.
    m_group.reset();
    if (group.empty()) {
        return;
    }
    std::string label = group.front().label;
    for (size_t index = 1; index < group.size(); ++index) {
        // Two steps labelled "A" and "B" are reported as "A+B".
        label += "+" + group[index].label;
    }
    const auto failAll = [group](const ManagedError::ErrorData& error) {
        for (const GroupedStep& step : group) {
            if (step.onFail) {
                step.onFail(error);
            }
        }
    };
    RunStep(CloudZone::Player, label, failAll, [group](GatedStep& step) {
        for (const GroupedStep& grouped : group) {
            // The bodies run in the order of asking; one that throws keeps all the others'
            // documents from being saved.
            grouped.body(step);
        }
    });
}

Task<> GameDocuments::RunStep(
    CloudZone zone, std::string label, FailCallback onFail, std::function<void(GatedStep&)> body)
{
    const TaskCompletionSource<> gate;
    // The step puts its own gate in the zone's slot and takes the one before it in a single move,
    // ahead of its first wait. That makes the slots a queue in the order of asking.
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
        // The gate opens after a failure too, or every later step of the zone would wait forever.
        // It may be open already when a continuation threw, hence the Try form.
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

    const SavedGames documents = step->Documents();
    // A body that listed nothing causes no upload, yet its continuations still run.
    if (!documents.empty()) {
        const Task<> save = SaveAsync(zone, documents);
        co_await save;
    }
    // Goes through the writes and not the merged documents, so the callback of a write that a
    // later one replaced runs as well.
    for (const GatedStep::Write& write : step->m_writes) {
        write.onSaved();
    }
}

Task<> GameDocuments::SaveAsync(CloudZone zone, SavedGames documents)
{
    CloudErrorCallback uploadFailed;
    if (zone != CloudZone::Public) {
        // Dropped before the save begins, so the cached texts from before the write are gone
        // whether or not it succeeds.
        InvalidateGameStateCache();
        uploadFailed = VuzController::PendingSaveOperationErrorHandler;
    }
    const Task<double> save = AsyncUtils::WrapInCloudTaskAsync<double>(
        [&](auto success, auto error) { ConnectorOf(zone)->SaveGames(documents, success, error, uploadFailed); });
    co_await save;
}

} // namespace tarnwick
