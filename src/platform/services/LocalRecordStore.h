#pragma once

#include "platform/services/RecordStore.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace tarnwick {

/// A record store in one SQLite file, which several games may share. Its calls run in order on a thread of its own.
/// A damaged file is never replaced, since a new store would be a new user: every call fails instead.
class LocalRecordStore final : public RecordStore {
public:
    /// Which calls a fault strikes. `Data` is every call but the one for the user id.
    enum class Calls { Data, UserId, Zones, Loads, Writes };

    struct Fault {
        /// The error code to answer with; with none the call is never answered.
        std::optional<int> code;
        Calls calls = Calls::Data;
        /// How many of those calls still succeed first.
        int after = 0;
    };

    /// An empty path keeps the store in memory.
    explicit LocalRecordStore(std::filesystem::path file);
    /// Finishes the calls that were made.
    ~LocalRecordStore() override;

    /// In lockstep every call waits until the store's thread has answered it, so that answers arrive at fixed frames.
    void SetLockstep(bool lockstep) { m_lockstep = lockstep; }
    /// Makes calls fail from now on; no fault mends the store.
    void SetFault(std::optional<Fault> fault) { m_fault = fault; }
    void WaitUntilIdle();

    std::string Initialize(int databaseType) override;
    void SetOperationTimeout(double seconds) override;
    void FetchUserId(ServiceCompletion<std::string> done) override;
    void AdoptUserId(const std::string& userId, ServiceCompletion<std::string> done) override;
    void FetchAllZones(const std::string& context, ServiceCompletion<std::vector<Zone>> done) override;
    void SaveZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) override;
    void DeleteZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) override;
    void SelectZone(const std::string& context, const std::string& zoneName, ServiceCompletion<> done) override;
    void LoadRecords(const std::string& context, ServiceCompletion<std::vector<Record>> done) override;
    void SaveRecord(const std::string& context, const std::string& name, const std::string& content,
        std::optional<double> basedOn, ServiceCompletion<double> done) override;
    void SaveRecords(
        const std::string& context, const std::vector<Upload>& uploads, ServiceCompletion<double> done) override;
    void DeleteRecord(const std::string& context, const std::string& name, ServiceCompletion<> done) override;

private:
    class Tables;

    template <class Work, class... Results>
    void Call(Calls kind, ServiceCompletion<Results...> done, Work work);
    bool FaultStrikes(Calls kind);
    void Post(std::function<void()> job);
    void RunJobs();

    bool m_lockstep = false;
    std::optional<Fault> m_fault;
    int m_contextCount = 0;

    /// Touched by the store's thread only.
    std::unique_ptr<Tables> m_tables;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// The first job stays in the queue while it runs.
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace tarnwick
