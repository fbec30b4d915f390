/*
 * Runs work on other threads and hands its outcome back through CollectWorkers, which calls each
 * finished worker's callback on the calling thread. It also holds the waits for a deadline and for
 * several tasks.
 */
#include "platform/time/Task.h"

#include "platform/core/EngineLocal.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

#include <future>

namespace tarnwick {
namespace {

struct Worker {
    std::function<void(std::exception_ptr)> done;
    /// Declared last, so that the thread has ended before what it writes to is freed.
    std::future<void> work;
};

EngineLocal<std::vector<Worker>> workers;

std::exception_ptr Outcome(std::future<void>& work)
{
    try {
        work.get();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

void detail::StartWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done)
{
    // The async policy forces a real thread; deferred work would never report ready to
    // CollectWorkers.
    workers->push_back({std::move(done), std::async(std::launch::async, std::move(work))});
}

Wait detail::UntilOrTimeout(std::function<bool()> isDone, double seconds)
{
    const double deadline = Time::RealtimeSinceStartup() + seconds;
    return Until(
        [isDone = std::move(isDone), deadline] { return isDone() || Time::RealtimeSinceStartup() >= deadline; });
}

void Scheduler::CollectWorkers(bool wait)
{
    // The list is emptied first, since a callback may start new workers while this loop runs.
    for (Worker& worker : std::exchange(*workers, {})) {
        if (wait || worker.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            worker.done(Outcome(worker.work));
        } else {
            workers->push_back(std::move(worker));
        }
    }
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // An error does not end the loop. The first in list order is kept, not the earliest in
            // time.
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace tarnwick
