#include "platform/time/WorkQueue.h"

#include <algorithm>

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

WorkQueue::Ticket WorkQueue::Add(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    const Ticket ticket = ++m_lastTicket;
    m_jobs.emplace_back(ticket, std::move(job));
    if (m_idle == 0 && std::ssize(m_threads) < m_mostThreads) {
        m_threads.emplace_back(&WorkQueue::Work, this);
    }
    m_wake.notify_one();
    return ticket;
}

std::function<void()> WorkQueue::Withdraw(Ticket ticket)
{
    const std::scoped_lock lock(m_mutex);
    const auto waiting = std::ranges::find(m_jobs, ticket, &std::pair<Ticket, std::function<void()>>::first);
    if (waiting == m_jobs.end()) {
        return {};
    }
    std::function<void()> job = std::move(waiting->second);
    m_jobs.erase(waiting);
    return job;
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
        const std::function<void()> job = std::move(m_jobs.front().second);
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace tarnwick
