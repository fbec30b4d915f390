#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick {

/// Work done off the main thread in the order it was asked for, by at most a fixed number of threads, which are
/// started as the work needs them and end with the queue.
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
    Ticket Add(std::function<void()> job);
    void Work();

    const int m_mostThreads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<Ticket, std::function<void()>>> m_jobs;
    Ticket m_lastTicket = 0;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stopping = false;
};

} // namespace tarnwick
