#include "platform/time/WorkQueue.h"

#include <algorithm>

#include <pthread.h>

namespace tarnwick {

/// Every queue of the process. A fork copies a queue's lock as it stands and its threads not at all, so the lock is
/// held across the fork, and in the child the queue forgets its threads and the waits that they were in.
class WorkQueue::Forks {
public:
    static void Add(WorkQueue* queue)
    {
        static std::once_flag handlers;
        std::call_once(handlers, [] { pthread_atfork(&Forks::Before, &Forks::InParent, &Forks::InChild); });
        const std::scoped_lock lock(Lock());
        Queues().push_back(queue);
    }

    static void Remove(WorkQueue* queue)
    {
        const std::scoped_lock lock(Lock());
        std::erase(Queues(), queue);
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }

    static std::vector<WorkQueue*>& Queues()
    {
        static std::vector<WorkQueue*> queues;
        return queues;
    }

    static void Before()
    {
        Lock().lock();
        for (WorkQueue* queue : Queues()) {
            queue->m_mutex.lock();
        }
    }

    static void InParent()
    {
        for (WorkQueue* queue : Queues()) {
            queue->m_mutex.unlock();
        }
        Lock().unlock();
    }

    static void InChild()
    {
        for (WorkQueue* queue : Queues()) {
            // The threads and their waits stay behind in the parent: neither is ever destroyed here, nor joined.
            static_cast<void>(queue->m_wake.release());
            queue->m_wake = std::make_unique<std::condition_variable>();
            static_cast<void>(new std::vector<std::thread>(std::move(queue->m_threads)));
            queue->m_threads.clear();
            queue->m_idle = 0;
            queue->m_threadless = true;
            queue->m_mutex.unlock();
        }
        Lock().unlock();
    }
};

WorkQueue::WorkQueue(int threads)
    : m_mostThreads(std::max(threads, 1))
{
    Forks::Add(this);
}

WorkQueue::~WorkQueue()
{
    Forks::Remove(this);
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.clear();
        m_stopping = true;
    }
    m_wake->notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

WorkQueue::Ticket WorkQueue::Add(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    const Ticket ticket = ++m_lastTicket;
    m_jobs.emplace_back(ticket, std::move(job));
    if (m_threadless) {
        return ticket;
    }
    if (m_idle == 0 && std::ssize(m_threads) < m_mostThreads) {
        m_threads.emplace_back(&WorkQueue::Work, this);
    }
    m_wake->notify_one();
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
        m_wake->wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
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
