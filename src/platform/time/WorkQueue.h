#pragma once

#include <condition_variable>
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

    template <class Work>
    auto Push(Work work) -> std::future<decltype(work())>
    {
        auto job = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = job->get_future();
        Add([job] { (*job)(); });
        return result;
    }

private:
    void Add(std::function<void()> job);
    void Work();

    const int m_mostThreads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stopping = false;
};

} // namespace tarnwick
