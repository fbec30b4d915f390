#pragma once

#include <cstddef>
#include <functional>

namespace tarnwick {

/// Runs `work(0)` to `work(count - 1)`, each once, on this thread and on up to `helpers` others, each taking the next
/// item that no thread has begun. It returns once every item is done, and waits only for the items that another
/// thread is working on: a helper that the system has not yet run finds nothing left, and is not waited for. The
/// first exception that an item throws is thrown here, once the items begun are done.
void ShareOut(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& work);

/// One for each core besides this thread's, but none where there are fewer than `itemsEach` items for each thread.
std::size_t HelpersFor(std::size_t count, std::size_t itemsEach = 1);

} // namespace tarnwick
