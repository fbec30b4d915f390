#include "platform/core/SharedWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tarnwick {
namespace {

TEST(SharedWorkTest, DoesEveryItemOnce)
{
    const struct {
        std::size_t count, helpers;
    } cases[] = {{0, 3}, {1, 0}, {1, 8}, {5, 20}, {1000, 0}, {1000, 7}};
    for (const auto& [count, helpers] : cases) {
        const auto runs = std::make_unique<std::atomic<int>[]>(count + 1);
        ShareOut(count, helpers, [&](std::size_t item) { ++runs[item]; });
        for (std::size_t item = 0; item < count; ++item) {
            EXPECT_EQ(runs[item], 1) << "item " << item << " of " << count << " with " << helpers << " helpers";
        }
    }
}

// The items' state lives on the caller's stack, so nothing may still run, nor start, once the call is over.
TEST(SharedWorkTest, ThrowsTheFirstFailureOnceEveryItemBegunIsDone)
{
    for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> states(40); // 0 not begun, 1 running, 2 done
        EXPECT_THROW(ShareOut(states.size(), 7,
                         [&](std::size_t item) {
                             states[item] = 1;
                             std::this_thread::sleep_for(std::chrono::microseconds(item % 5 * 100));
                             if (item == 3) {
                                 states[item] = 2;
                                 throw std::runtime_error("item 3");
                             }
                             states[item] = 2;
                         }),
            std::runtime_error);
        for (std::size_t item = 0; item < states.size(); ++item) {
            EXPECT_EQ(states[item], 2) << "item " << item << " in round " << round;
        }
    }
}

// A helper that the system is slow to run leaves its share to the threads that are running.
TEST(SharedWorkTest, TheCallerDoesWhatNoHelperHasTaken)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> byCaller = 0;
    std::atomic<int> byHelpers = 0;
    // The first item a helper takes holds it until every other is done, so the rest fall to the caller.
    ShareOut(50, 1, [&](std::size_t) {
        if (std::this_thread::get_id() == caller) {
            ++byCaller;
            return;
        }
        ++byHelpers;
        while (byCaller + byHelpers < 50) {
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(byCaller + byHelpers, 50);
    EXPECT_LE(byHelpers, 1);
}

} // namespace
} // namespace tarnwick
