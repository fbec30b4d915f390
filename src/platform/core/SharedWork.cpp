#include "platform/core/SharedWork.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace tarnwick {
namespace {

/// Shared with the helpers, which may outlast the call that made them; they touch `work` only for an item that they
/// took before the last was taken, and the call waits for that item.
struct Items {
    Items(std::size_t count, const std::function<void(std::size_t)>& work)
        : count(count)
        , work(work)
    {
    }

    /// Does items until none is left.
    void Work()
    {
        for (std::size_t item = next++; item < count; item = next++) {
            try {
                work(item);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) {
                    failure = std::current_exception();
                }
            }
            if (++done == count) {
                const std::lock_guard lock(mutex);
                allDone.notify_all();
            }
        }
    }

    const std::size_t count;
    const std::function<void(std::size_t)>& work;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    std::mutex mutex;
    std::condition_variable allDone;
    std::exception_ptr failure;
};

} // namespace

void ShareOut(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& work)
{
    if (count == 0) {
        return;
    }
    const auto items = std::make_shared<Items>(count, work);
    for (std::size_t helper = 0; helper < std::min(helpers, count - 1); ++helper) {
        std::thread([items] { items->Work(); }).detach();
    }
    items->Work();
    std::unique_lock lock(items->mutex);
    items->allDone.wait(lock, [&] { return items->done == count; });
    if (items->failure) {
        std::rethrow_exception(items->failure);
    }
}

std::size_t HelpersFor(std::size_t count, std::size_t itemsEach)
{
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    return std::min(cores, std::max<std::size_t>(count / std::max<std::size_t>(itemsEach, 1), 1)) - 1;
}

} // namespace tarnwick
