/*
 * Tests a queue that runs pushed jobs on a limited number of threads and hands back their results,
 * or their exceptions, through futures. The last test forks to check that a child, which inherits
 * the queue's memory but not its threads, can take its own jobs back and run them.
 */
#include "platform/time/WorkQueue.h"

#include <gtest/gtest.h>

#include <atomic>

#include <sys/wait.h>
#include <unistd.h>

namespace tarnwick {
namespace {

TEST(WorkQueueTest, DoesAllItsWorkWithNoMoreThreadsThanItMayUse)
{
    // Declared outside the queue's scope because the jobs refer to them: the queue is gone before
    // they are.
    std::atomic<int> busy = 0;
    std::atomic<int> mostBusy = 0;
    std::vector<std::future<int>> results;
    {
        WorkQueue queue(2);
        for (int i = 0; i < 12; ++i) {
            results.push_back(queue.Push([&, i] {
                const int now = ++busy;
                mostBusy = std::max(mostBusy.load(), now);
                // Holds each job long enough for others to overlap with it.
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

// A process forked from one whose queue has threads waiting for work has none of them: a job pushed there neither
// waits on them nor starts a thread, and its caller withdraws it and does it.
TEST(WorkQueueTest, AForkedProcessKeepsItsJobsForItsCallerToDo)
{
    WorkQueue queue(2);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::future<int>> before;
        // Between one and four jobs for two threads, so the rounds fork after different amounts of
        // work.
        for (int i = 0; i <= round % 4; ++i) {
            before.push_back(queue.Push([i] { return i; }));
        }
        for (std::future<int>& done : before) {
            done.get();
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A child that hangs is ended by the alarm's signal, which the parent sees as not
            // having exited.
            alarm(10);
            for (int i = 0; i < 3; ++i) {
                WorkQueue::Ticket ticket = 0;
                std::future<int> result = queue.Push([i] { return i; }, ticket);
                std::function<void()> job = queue.Withdraw(ticket);
                if (!job) {
                    // Leaves without running destructors, as the copied queue has no threads to
                    // join here. Status 2 means that no job could be withdrawn, 3 that its result
                    // was wrong.
                    _exit(2);
                }
                job();
                if (result.get() != i) {
                    _exit(3);
                }
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child hung or crashed in round " << round;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "round " << round;
    }
}

} // namespace
} // namespace tarnwick
