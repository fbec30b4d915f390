#include "platform/storage/KeyValueStore.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <pthread.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace tarnwick {
namespace {

constexpr const char* FileName = "settings.sqlite";

class Store;

/// The stores whose log is still being begun on a thread of its own. A process that forks meanwhile would give its
/// child a store waiting for a thread that the child does not have, so a fork first waits for them all.
struct BeginningLogs {
    std::mutex lock;
    std::vector<Store*> stores;
};

BeginningLogs& TheBeginningLogs()
{
    static BeginningLogs logs;
    return logs;
}

class Store {
public:
    Store()
    {
        if (!DataFolder::IsSet()) {
            return;
        }
        const std::filesystem::path file = DataFolder::Path() / FileName;
        try {
            OpenOrReplace(file);
        } catch (const std::exception& error) {
            AwaitLog();
            m_database.reset();
            Log::Warning("Settings cannot be stored and will last for this run only: {}", error.what());
            ReadWhatIsStored(file);
        }
    }

    ~Store() { AwaitLog(); }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool Has(const std::string& key) const { return m_values.contains(key); }

    /// Before a fork: waits for every store's log to begin, and holds the list until the fork is made, so that no
    /// other thread begins one in between.
    static void AwaitEveryLog()
    {
        BeginningLogs& logs = TheBeginningLogs();
        logs.lock.lock();
        for (Store* store : logs.stores) {
            store->m_logStarted.get();
        }
        logs.stores.clear();
    }

    /// After a fork, in the parent and in the child alike.
    static void ReleaseTheLogs() { TheBeginningLogs().lock.unlock(); }

    template <class T>
    T Get(const std::string& key, const T& fallback)
    {
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            return fallback;
        }
        const T* value = std::get_if<T>(&found->second);
        if (value == nullptr && m_reportedKeys.insert(key).second) {
            Log::Warning("The stored setting \"{}\" is of the wrong type, so its default is used", key);
        }
        return value ? *value : fallback;
    }

    void Set(const std::string& key, const Database::Value& value)
    {
        const auto [entry, added] = m_values.try_emplace(key, value);
        if (!added && entry->second == value) {
            return;
        }
        entry->second = value;
        Write("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
    }

    void Delete(const std::string& key)
    {
        if (m_values.erase(key) > 0) {
            Write("DELETE FROM settings WHERE key = ?", {key});
        }
    }

    void Clear()
    {
        m_values.clear();
        Write("DELETE FROM settings", {});
    }

private:
    void OpenOrReplace(const std::filesystem::path& file)
    {
        try {
            // The settings are the data folder's own: a link would have them written wherever it leads.
            if (std::filesystem::is_symlink(file)) {
                throw DatabaseError(DatabaseError::Cause::Damaged, "the file is a link");
            }
            if (IsEmpty(file)) {
                throw DatabaseError(DatabaseError::Cause::Damaged, "the file is empty");
            }
            // Nor may its journal or log lead elsewhere; without what a linked log held, the file reads as it was.
            for (const std::filesystem::path& aside : Database::SetAsideLinkedSideFiles(file)) {
                Log::Warning("A link in the place of the settings' log has been moved to {}", aside.string());
            }
            Open(file);
        } catch (const DatabaseError& error) {
            if (error.GetCause() != DatabaseError::Cause::Damaged) {
                throw;
            }
            AwaitLog();
            m_database.reset();
            Log::Warning("The settings were damaged and have been moved to {}", Files::SetAside(file).string());
            Open(file);
        }
    }

    void Open(const std::filesystem::path& file)
    {
        m_database.emplace(file);
        const bool mustSync = Files::MustSync(file);
        if (!mustSync) {
            // Nothing here need outlast the process, so not even making the file and its log waits for the disk.
            m_database->Run("PRAGMA synchronous = OFF");
        }
        // With a write-ahead log a change costs no disk sync, so a dragged volume slider does not stall the frame.
        m_database->Run("PRAGMA journal_mode = WAL");
        m_database->Run(mustSync ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = OFF");
        m_database->Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
        for (Database::Row& row : m_database->Run("SELECT CAST(key AS TEXT), value FROM settings")) {
            m_values[std::get<std::string>(row[0])] = std::move(row[1]);
        }
        if (mustSync) {
            static std::once_flag watchingForks;
            std::call_once(watchingForks,
                [] { pthread_atfork(&Store::AwaitEveryLog, &Store::ReleaseTheLogs, &Store::ReleaseTheLogs); });
            BeginningLogs& logs = TheBeginningLogs();
            const std::lock_guard guard(logs.lock);
            m_logStarted = std::async(std::launch::async, [this] { StartLog(); });
            logs.stores.push_back(this);
        }
    }

    /// The first change after the log begins afresh writes the log's header and waits for the disk to take it, and
    /// for the new file's folder, which would hold up a frame (for a third of a second once, on a busy disk). Done
    /// here, beside the first frames, by writing the store's version as it is: nothing stored changes. Each change
    /// waits for it, so the changes still reach the file in their order and are made when they say so. Should it
    /// fail, the first change meets the same fault and reports it.
    void StartLog()
    {
        try {
            const std::vector<Database::Row> version = m_database->Run("PRAGMA user_version");
            const int64_t* number
                = version.empty() || version.front().empty() ? nullptr : std::get_if<int64_t>(&version.front().front());
            m_database->Run(fmt::format("PRAGMA user_version = {}", number ? *number : 0).c_str());
        } catch (const DatabaseError&) {
        }
    }

    void AwaitLog()
    {
        BeginningLogs& logs = TheBeginningLogs();
        const std::lock_guard guard(logs.lock);
        if (m_logStarted.valid()) {
            m_logStarted.get();
            std::erase(logs.stores, this);
        }
    }

    /// SQLite takes an empty file for an empty database, but it never leaves settings that were stored as one.
    static bool IsEmpty(const std::filesystem::path& file)
    {
        std::error_code missing;
        if (std::filesystem::file_size(file, missing) != 0 || missing) {
            return false;
        }
        const std::uintmax_t logSize = std::filesystem::file_size(file.string() + "-wal", missing);
        return missing || logSize == 0;
    }

    /// Settings that cannot be written are still read, so that the player's choices hold for this run.
    void ReadWhatIsStored(const std::filesystem::path& file)
    {
        if (!std::filesystem::exists(file)) {
            return;
        }
        // Without a folder to write to, the log of a database cannot be opened, and only the file itself is read.
        for (const Database::Access access : {Database::Access::ReadOnly, Database::Access::Immutable}) {
            try {
                Database database(file, access);
                for (Database::Row& row : database.Run("SELECT CAST(key AS TEXT), value FROM settings")) {
                    m_values[std::get<std::string>(row[0])] = std::move(row[1]);
                }
                return;
            } catch (const DatabaseError& error) {
                Log::Warning("The stored settings cannot be read either: {}", error.what());
            }
        }
    }

    void Write(const char* sql, std::initializer_list<Database::Value> parameters)
    {
        AwaitLog();
        try {
            if (m_database) {
                m_database->Run(sql, parameters);
            }
        } catch (const DatabaseError& error) {
            Log::Warning("A setting could not be stored: {}", error.what());
        }
    }

    std::map<std::string, Database::Value> m_values;
    std::set<std::string> m_reportedKeys;
    std::optional<Database> m_database;
    /// Declared after the database, so that it is waited for before the database is closed.
    std::future<void> m_logStarted;
};

EngineLocal<std::optional<Store>> openStore;

Store& TheStore()
{
    if (!*openStore) {
        openStore->emplace();
    }
    return **openStore;
}

} // namespace

bool KeyValueStore::HasKey(const std::string& key)
{
    return TheStore().Has(key);
}

int KeyValueStore::GetInt(const std::string& key, int fallback)
{
    return static_cast<int>(TheStore().Get<int64_t>(key, fallback));
}

float KeyValueStore::GetFloat(const std::string& key, float fallback)
{
    return static_cast<float>(TheStore().Get<double>(key, fallback));
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback)
{
    return TheStore().Get(key, fallback);
}

void KeyValueStore::SetInt(const std::string& key, int value)
{
    TheStore().Set(key, int64_t{value});
}

void KeyValueStore::SetFloat(const std::string& key, float value)
{
    TheStore().Set(key, double{value});
}

void KeyValueStore::SetString(const std::string& key, const std::string& value)
{
    TheStore().Set(key, value);
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    TheStore().Delete(key);
}

void KeyValueStore::DeleteAll()
{
    TheStore().Clear();
}

void KeyValueStore::Close()
{
    openStore->reset();
}

} // namespace tarnwick
