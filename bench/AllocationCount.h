#pragma once

#include <cstdint>

namespace tarnwick {

/// How often this thread has called `operator new`.
std::int64_t AllocationCount();

} // namespace tarnwick
