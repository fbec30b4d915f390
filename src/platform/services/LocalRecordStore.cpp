/*
 * Runs the record store's SQL on one worker thread, which takes jobs from a queue in the order of
 * posting. A public call copies its arguments into a job; the worker runs it against Tables, turns
 * exceptions into a status and invokes the completion on that same thread. The mutex guards the
 * queue and the stop flag, while Tables needs no lock because only jobs use it. Record calls work
 * on the zone that SelectZone last set for their context.
 */
#include "platform/services/LocalRecordStore.h"

#include "platform/core/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/time/DateTime.h"

#include <fmt/format.h>

#include <map>

namespace tarnwick {
namespace {

/// A change moves its zone's time by at least this many seconds, even when the clock stands still or went back.
constexpr double SmallestTimeStep = 0.001;

double UnixNow()
{
    // Converted before the division to keep the fraction: 1500 milliseconds give 1.5.
    return static_cast<double>(WallClock::UtcNow().ToUnixMilliseconds()) / 1000;
}

} // namespace

/// The SQL side of the store. Failures throw DatabaseError or a ServiceStatus.
class LocalRecordStore::Tables {
public:
    explicit Tables(std::filesystem::path file)
        : m_file(std::move(file))
    {
    }

    // The context has no zone until SelectZone sets one.
    void AddContext(const std::string& context, int databaseType) { m_contexts[context].database = databaseType; }
    void SetTimeout(double seconds) { m_timeoutSeconds = seconds; }

    // CreateTables sees to it that the account table has a row, so the first one can be taken.
    std::string UserId() { return std::get<std::string>(Open().Run("SELECT id FROM account").at(0)[0]); }

    std::string AdoptUserId(const std::string& userId)
    {
        // Once any zone exists the update matches no row, and the caller gets back the id that was
        // there before.
        Open().Run("UPDATE account SET id = ? WHERE NOT EXISTS (SELECT 1 FROM zones)", {userId});
        return UserId();
    }

    std::vector<Zone> Zones(const std::string& context)
    {
        std::vector<Zone> zones;
        // An unknown context makes at() throw, which Call reports as an InternalError.
        for (const Database::Row& row :
            Open().Run("SELECT name, time FROM zones WHERE db = ? ORDER BY name", {m_contexts.at(context).database})) {
            zones.push_back({std::get<std::string>(row[0]), std::get<double>(row[1])});
        }
        return zones;
    }

    void SaveZone(const std::string& context, const std::string& zone)
    {
        // A new zone starts at time 0. Saving one that exists changes neither its time nor its
        // records.
        Open().Run("INSERT OR IGNORE INTO zones VALUES (?, ?, 0)", {m_contexts.at(context).database, zone});
    }

    void DeleteZone(const std::string& context, const std::string& zone)
    {
        const int64_t database = m_contexts.at(context).database;
        // One transaction for both, so that no records are left without their zone. A context that
        // had selected the zone keeps its name and gets ZoneNotFound from later record calls.
        Open().Transact([&] {
            m_database->Run("DELETE FROM records WHERE db = ? AND zone = ?", {database, zone});
            m_database->Run("DELETE FROM zones WHERE db = ? AND name = ?", {database, zone});
        });
    }

    void SelectZone(const std::string& context, const std::string& zone)
    {
        // Throws for a missing zone before anything is assigned, so the earlier selection stays.
        ZoneTime({m_contexts.at(context).database, zone});
        m_contexts.at(context).zone = zone;
    }

    std::vector<Record> Records(const std::string& context)
    {
        const Place& place = m_contexts.at(context);
        // Tells a missing zone, which is an error, from an empty one, which gives an empty list.
        ZoneTime(place);
        std::vector<Record> records;
        for (const Database::Row& row :
            Open().Run("SELECT name, time, content FROM records WHERE db = ? AND zone = ? ORDER BY name",
                {place.database, place.zone})) {
            records.push_back({std::get<std::string>(row[0]), std::get<double>(row[1]), std::get<std::string>(row[2])});
        }
        return records;
    }

    double SaveRecords(const std::string& context, const std::vector<Upload>& uploads, double now)
    {
        const Place& place = m_contexts.at(context);
        double time = 0;
        Open().Transact([&] {
            // Every check comes before the first write, so one refused record keeps the whole
            // batch out.
            for (const Upload& upload : uploads) {
                if (upload.basedOn) {
                    RefuseIfNewerThan(place, upload.name, *upload.basedOn);
                }
            }
            time = MoveZoneTime(place, now);
            for (const Upload& upload : uploads) {
                // All records of the batch get the zone's new time. It is returned too, so the
                // caller can pass it as basedOn with its next save.
                m_database->Run("INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?, ?)",
                    {place.database, place.zone, upload.name, time, upload.content});
            }
        });
        return time;
    }

    void DeleteRecord(const std::string& context, const std::string& name, double now)
    {
        const Place& place = m_contexts.at(context);
        Open().Transact([&] {
            // The zone's time moves on a deletion as well, as the removed row can no longer show
            // that something changed.
            MoveZoneTime(place, now);
            m_database->Run(
                "DELETE FROM records WHERE db = ? AND zone = ? AND name = ?", {place.database, place.zone, name});
        });
    }

private:
    struct Place {
        int64_t database = 0;
        std::string zone;
    };

    /// Tries again at every call, so that the store is back as soon as its file is.
    Database& Open()
    {
        if (!m_database) {
            // The store's own file may be a link, which two data folders share; its journal and log are the file's.
            for (const std::filesystem::path& aside : Database::SetAsideLinkedSideFiles(m_file)) {
                Log::Warning("A link in the place of the record store's journal has been moved to {}", aside.string());
            }
            auto database = std::make_unique<Database>(m_file);
            if (!Files::MustSync(m_file)) {
                // A store in a folder that is thrown away at exit need not outlast a power cut.
                database->Run("PRAGMA synchronous = OFF");
            }
            // The timeout is read only here, so SetTimeout must run before the job that opens the
            // file. It is set ahead of the table creation, which may already have to wait for
            // another program's lock; 5 seconds become 5000.
            database->Run(fmt::format("PRAGMA busy_timeout = {:.0f}", m_timeoutSeconds * 1000).c_str());
            database->Transact([&] { CreateTables(*database); });
            // Kept only when the whole setup has succeeded; after a throw the member is still null
            // and the next call starts over.
            m_database = std::move(database);
        }
        return *m_database;
    }

    static void CreateTables(Database& database)
    {
        database.Run("CREATE TABLE IF NOT EXISTS account (id TEXT NOT NULL)");
        database.Run("CREATE TABLE IF NOT EXISTS zones (db INTEGER, name TEXT, time REAL, PRIMARY KEY (db, name))");
        database.Run("CREATE TABLE IF NOT EXISTS records"
                     " (db INTEGER, zone TEXT, name TEXT, time REAL, content TEXT, PRIMARY KEY (db, zone, name))");
        // Makes the user id, 32 hex digits from 16 random bytes, only while the table is empty, so
        // later openings keep it.
        database.Run("INSERT INTO account SELECT lower(hex(randomblob(16))) WHERE NOT EXISTS (SELECT 1 FROM account)");
    }

    /// Throws when the zone does not exist.
    double ZoneTime(const Place& place)
    {
        const auto rows = Open().Run("SELECT time FROM zones WHERE db = ? AND name = ?", {place.database, place.zone});
        if (rows.empty()) {
            throw ServiceStatus{ZoneNotFound, fmt::format("there is no zone '{}'", place.zone)};
        }
        return std::get<double>(rows[0][0]);
    }

    /// Another game's save of the record since `basedOn` must not be lost: the saver has to merge it first.
    void RefuseIfNewerThan(const Place& place, const std::string& name, double basedOn)
    {
        const auto rows = m_database->Run(
            "SELECT time FROM records WHERE db = ? AND zone = ? AND name = ?", {place.database, place.zone, name});
        // Equal times pass, since that is the copy the saver knows: with basedOn 10.0 a stored
        // 10.0 is accepted and 10.001 refused. A record that is not there is never refused.
        if (!rows.empty() && std::get<double>(rows[0][0]) > basedOn) {
            throw ServiceStatus{RecordChanged, fmt::format("the store's copy of '{}' is newer", name)};
        }
    }

    double MoveZoneTime(const Place& place, double now)
    {
        // With the zone at 100.0, a clock at 99.5 gives 100.001 and a clock at 105.0 gives 105.0,
        // so a zone's time rises with every change.
        const double time = std::max(now, ZoneTime(place) + SmallestTimeStep);
        m_database->Run("UPDATE zones SET time = ? WHERE db = ? AND name = ?", {time, place.database, place.zone});
        return time;
    }

    std::filesystem::path m_file;
    double m_timeoutSeconds = 5;
    // Null until Open has succeeded. Code inside a transaction uses it directly, because Open ran
    // just before.
    std::unique_ptr<Database> m_database;
    std::map<std::string, Place> m_contexts;
};

// The thread starts during construction, so the members that RunJobs uses have to be declared
// before it.
LocalRecordStore::LocalRecordStore(std::filesystem::path file)
    : m_tables(std::make_unique<Tables>(std::move(file)))
    , m_thread(&LocalRecordStore::RunJobs, this)
{
}

LocalRecordStore::~LocalRecordStore()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, or the worker could miss it between testing its condition and going
        // to sleep. Jobs still queued are run before the thread ends.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void LocalRecordStore::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    // A job leaves the queue only after it has run, so an empty queue also means that none is
    // running. For the same reason a job must not wait here: it would wait for itself.
    m_changed.wait(lock, [this] { return m_jobs.empty(); });
}

void LocalRecordStore::Post(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
    if (m_lockstep) {
        // In lockstep the job, completion included, is done before the public call returns.
        WaitUntilIdle();
    }
}

void LocalRecordStore::RunJobs()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Tested instead of the stop flag, so that the queue is drained first.
        if (m_jobs.empty()) {
            return;
        }
        // Leaves an empty function at the front as a mark that work is under way; it is popped
        // once the job is done.
        const std::function<void()> job = std::move(m_jobs.front());
        // Released while the job runs, so that other threads can go on posting.
        lock.unlock();
        job();
        lock.lock();
        m_jobs.pop_front();
        m_changed.notify_all();
    }
}

bool LocalRecordStore::FaultStrikes(Calls kind)
{
    // A fault set for Data strikes every kind except UserId; other faults strike only their own
    // kind.
    if (!m_fault || (m_fault->calls != kind && (m_fault->calls != Calls::Data || kind == Calls::UserId))) {
        return false;
    }
    if (m_fault->after == 0) {
        return true;
    }
    // Counts matching calls that may still pass: with 2, two succeed and the third and all later
    // ones fail, as the count then stays at 0.
    --m_fault->after;
    return false;
}

template <class Work, class... Results>
void LocalRecordStore::Call(Calls kind, ServiceCompletion<Results...> done, Work work)
{
    // Decided on the calling thread, so faults count calls in the order they are made. Without a
    // code the completion is never called, as if the store did not answer.
    if (FaultStrikes(kind)) {
        if (const std::optional<int> code = m_fault->code) {
            Post([done, code] { done({*code, "the store was told to fail"}, Results{}...); });
        }
        return;
    }
    Post([this, done, work] {
        ServiceStatus status;
        std::tuple<Results...> results;
        try {
            // Work without results returns nothing that could be assigned to the tuple.
            if constexpr (sizeof...(Results) == 0) {
                work(*m_tables);
            } else {
                results = work(*m_tables);
            }
        } catch (const ServiceStatus& refusal) {
            status = refusal;
        } catch (const DatabaseError& error) {
            status = {error.GetCause() == DatabaseError::Cause::Full ? QuotaExceeded : InternalError, error.what()};
        } catch (const std::exception& error) {
            status = {InternalError, error.what()};
        }
        // Outside the try block, so an exception from the completion is not taken for a failure of
        // the store and the completion is not called twice. After a failure the values are default
        // ones.
        std::apply([&](Results&... values) { done(status, std::move(values)...); }, results);
    });
}

std::string LocalRecordStore::Initialize(int databaseType)
{
    const std::string context = std::to_string(++m_contextCount);
    // The name is returned before the worker knows it. That works because later calls queue behind
    // this job.
    Post([this, context, databaseType] { m_tables->AddContext(context, databaseType); });
    return context;
}

void LocalRecordStore::SetOperationTimeout(double seconds)
{
    Post([this, seconds] { m_tables->SetTimeout(seconds); });
}

void LocalRecordStore::FetchUserId(ServiceCompletion<std::string> done)
{
    Call(Calls::UserId, done, [](Tables& tables) { return tables.UserId(); });
}

void LocalRecordStore::AdoptUserId(const std::string& userId, ServiceCompletion<std::string> done)
{
    // Captured by value, since the caller's strings may be gone when the job runs.
    Call(Calls::UserId, done, [=](Tables& tables) { return tables.AdoptUserId(userId); });
}

void LocalRecordStore::FetchAllZones(const std::string& context, ServiceCompletion<std::vector<Zone>> done)
{
    Call(Calls::Zones, done, [=](Tables& tables) { return tables.Zones(context); });
}

void LocalRecordStore::SaveZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done)
{
    Call(Calls::Zones, done, [=](Tables& tables) { tables.SaveZone(context, zoneName); });
}

void LocalRecordStore::DeleteZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done)
{
    Call(Calls::Zones, done, [=](Tables& tables) { tables.DeleteZone(context, zoneName); });
}

void LocalRecordStore::SelectZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done)
{
    Call(Calls::Zones, done, [=](Tables& tables) { tables.SelectZone(context, zoneName); });
}

void LocalRecordStore::LoadRecords(const std::string& context, ServiceCompletion<std::vector<Record>> done)
{
    Call(Calls::Loads, done, [=](Tables& tables) { return tables.Records(context); });
}

void LocalRecordStore::SaveRecord(const std::string& context, const std::string& name, const std::string& content,
    std::optional<double> basedOn, ServiceCompletion<double> done)
{
    // Taken at the call rather than in the job, so that waiting in the queue does not make the
    // save look later than it was.
    const double now = UnixNow();
    const std::vector<Upload> uploads{{name, content, basedOn}};
    Call(Calls::Writes, done, [=](Tables& tables) { return tables.SaveRecords(context, uploads, now); });
}

void LocalRecordStore::SaveRecords(
    const std::string& context, const std::vector<Upload>& uploads, ServiceCompletion<double> done)
{
    const double now = UnixNow();
    Call(Calls::Writes, done, [=](Tables& tables) { return tables.SaveRecords(context, uploads, now); });
}

void LocalRecordStore::DeleteRecord(const std::string& context, const std::string& name, ServiceCompletion<> done)
{
    // The time goes to the zone alone, as the deletion leaves no row to carry it.
    const double now = UnixNow();
    Call(Calls::Writes, done, [=](Tables& tables) { tables.DeleteRecord(context, name, now); });
}

} // namespace tarnwick
