/*
 * Replaces the program's global `operator new` and `operator delete` with malloc and free,
 * counting calls per thread.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t tarnwick::AllocationCount()
{
    return allocations;
}

void* operator new(std::size_t size)
{
    ++allocations;
    // malloc(0) may give null, which would read as failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
