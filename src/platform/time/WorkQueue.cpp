#include "platform/time/WorkQueue.h"

namespace tarnwick {

WorkQueue::WorkQueue(int threads)
    : m_mostThreads(std::max(threads, 1))
{
}

WorkQueue::~WorkQueue()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.clear();
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkQueue::Add(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (m_idle == 0 && std::ssize(m_threads) < m_mostThreads) {
        m_threads.emplace_back(&WorkQueue::Work, this);
    }
    m_wake.notify_one();
}

void WorkQueue::Work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_stopping) {
            return;
        }
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace tarnwick
