/*
 * Runs four tasks through RunInForks, of which two return, one blocks and one throws, and checks
 * that results stand at their task's index with null for the two that gave none.
 */
#include "solve/Forks.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tarnwick {
namespace {

TEST(ForksTest, EveryTaskGivesItsResultAndOneThatDoesNotEndIsEndedAtItsLimit)
{
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Json> results = RunInForks(4, 2, 1, [](std::size_t index) {
        if (index == 2) {
            // As a copy that deadlocks would, or one that ignores an alarm.
            std::signal(SIGALRM, SIG_IGN);
            // pause returns after a handled signal, so the loop keeps the task blocked.
            for (;;) {
                pause();
            }
        }
        if (index == 3) {
            throw std::runtime_error("a step that fails");
        }
        return Json(static_cast<int>(index) * 10);
    });
    // Stops here on a wrong size, before the indexing below.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].AsInt(), 0);
    EXPECT_EQ(results[1].AsInt(), 10);
    EXPECT_TRUE(results[2].IsNull());
    EXPECT_TRUE(results[3].IsNull());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

} // namespace
} // namespace tarnwick
