#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

/// Work done off the main thread in the order it was asked for, by at most a fixed number of threads, which are
/// started as the work needs them and end with the queue. A process forked from one that has queues keeps their jobs
/// but none of their threads: there a job waits in its queue until it is withdrawn, and is done by its caller.
class WorkQueue {
public:
    explicit WorkQueue(int threads);
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;
    /// Drops the work that no thread has begun, and waits for the rest.
    ~WorkQueue();

    /// Names a job, so that it can be withdrawn while no thread has begun it.
    using Ticket = std::uint64_t;

    template <class Work>
    auto Push(Work work) -> std::future<decltype(work())>
    {
        Ticket ticket = 0;
        return Push(std::move(work), ticket);
    }

    template <class Work>
    auto Push(Work work, Ticket& ticket) -> std::future<decltype(work())>
    {
        auto job = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = job->get_future();
        ticket = Add([job] { (*job)(); });
        return result;
    }

    /// Takes out the job if no thread has begun it, so that the caller can do it at once, or drop it, which leaves
    /// its future broken. Returns nothing if the job has begun, or ended.
    std::function<void()> Withdraw(Ticket ticket);

private:
    class Forks;

    Ticket Add(std::function<void()> job);
    void Work();

    const int m_mostThreads;
    std::mutex m_mutex;
    /// Replaced in a forked process, where the threads that waited on it are gone.
    std::unique_ptr<std::condition_variable> m_wake = std::make_unique<std::condition_variable>();
    std::deque<std::pair<Ticket, std::function<void()>>> m_jobs;
    Ticket m_lastTicket = 0;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stopping = false;
    /// In a forked process: no thread takes the jobs.
    bool m_threadless = false;
};

} // namespace tarnwick
