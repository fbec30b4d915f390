#pragma once

#include "platform/core/Json.h"

#include <functional>

namespace tarnwick {

/// Runs `task(0)` to `task(count - 1)`, each in a copy of this process as it is now, `jobs` at a time. A copy starts
/// from the running game at no cost and leaves no trace in it. The result of a task that throws, crashes or takes
/// longer than `timeoutSeconds` (0 for no limit) is null.
std::vector<Json> RunInForks(
    std::size_t count, int jobs, unsigned timeoutSeconds, const std::function<Json(std::size_t)>& task);

/// One such task, without a time limit.
Json RunInFork(const std::function<Json()>& task);

} // namespace tarnwick
