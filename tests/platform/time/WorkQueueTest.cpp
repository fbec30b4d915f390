#include "platform/time/WorkQueue.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tarnwick {
namespace {

TEST(WorkQueueTest, DoesAllItsWorkWithNoMoreThreadsThanItMayUse)
{
    std::atomic<int> busy = 0;
    std::atomic<int> mostBusy = 0;
    std::vector<std::future<int>> results;
    {
        WorkQueue queue(2);
        for (int i = 0; i < 12; ++i) {
            results.push_back(queue.Push([&, i] {
                const int now = ++busy;
                mostBusy = std::max(mostBusy.load(), now);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --busy;
                return i * i;
            }));
        }
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(results[i].get(), i * i);
        }
    }
    EXPECT_GE(mostBusy, 1);
    EXPECT_LE(mostBusy, 2);
}

TEST(WorkQueueTest, PassesOnWhatTheWorkThrows)
{
    WorkQueue queue(1);
    std::future<int> result = queue.Push([]() -> int { throw std::runtime_error("no pixels"); });
    EXPECT_THROW(result.get(), std::runtime_error);
}

} // namespace
} // namespace tarnwick
