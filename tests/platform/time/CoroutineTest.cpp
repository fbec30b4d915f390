/*
 * Runs routines and tasks on a component whose `count` records how far they got, then compares it
 * after a known number of frames or seconds. The tests cover waits on scaled and real time,
 * nesting, stopping, failure, and tasks that complete, time out or lose their owner.
 */
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

class Actor final : public Component {
public:
    Routine Count(int times)
    {
        for (int step = 0; step < times; ++step) {
            ++count;
            co_await NextFrame();
        }
    }
    // Each stage leaves its own mark: 1 after the scaled second, 2 after the real one, and -1 once
    // the condition, which the test itself fulfils, has let it through.
    Routine Sleep()
    {
        co_await Seconds(1.0);
        ++count;
        co_await RealSeconds(1.0);
        co_await Count(1);
        co_await Until([this] { return count > 5; });
        count = -1;
    }
    Routine Nest(Routine inner)
    {
        co_await inner;
        count = 100;
    }
    Routine HideSelf(int afterFrames)
    {
        co_await Count(afterFrames);
        // Deactivating does not cut the routine short here; it runs on to its next wait, so the
        // first increment below counts and the second must not.
        GetGameObject()->SetActive(false);
        ++count;
        co_await NextFrame();
        ++count;
    }
    Routine Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
    Task<int> Double(Task<int> source)
    {
        const int value = co_await source;
        count = value * 2;
        co_return count;
    }

    int count = 0;
};

using CoroutineTest = EngineTest;

TEST_F(CoroutineTest, WaitsFollowTheirClocks)
{
    const Ref<Actor> actor = Make<Actor>();
    // At half speed a scaled second lasts two real ones: nothing at 1.9, done at 2.1.
    Time::SetTimeScale(0.5f);
    const RoutineHandle routine = actor->StartRoutine(actor->Sleep());
    RunFor(1.9);
    EXPECT_EQ(actor->count, 0);
    RunFor(0.2);
    EXPECT_EQ(actor->count, 1);
    Time::SetTimeScale(0.0f);
    RunFor(1.1);
    EXPECT_EQ(actor->count, 2);
    actor->count = 6;
    Frames();
    EXPECT_EQ(actor->count, -1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(CoroutineTest, ARoutineThatDeactivatesItsObjectEndsAtItsNextWaitWithItsCallers)
{
    for (const int afterFrames : {0, 2}) {
        const Ref<Actor> actor = Make<Actor>();
        actor->StartRoutine(actor->Nest(actor->HideSelf(afterFrames)));
        Frames(5);
        // For 2 frames, `Count` adds 2 and the step after hiding adds 1, giving 3; a caller that
        // resumed would have set 100.
        EXPECT_EQ(actor->count, afterFrames + 1);
    }
}

TEST_F(CoroutineTest, StoppingEndsNestedRoutinesAndFailuresAreLogged)
{
    const Ref<Actor> actor = Make<Actor>();
    // The 1 expected below comes from here: the routine runs up to its first wait before it can be
    // stopped.
    actor->StartRoutine(actor->Nest(actor->Count(10))).Stop();
    const Log::Capture log;
    actor->StartRoutine(actor->Nest(actor->Fail()));
    Frames(20);
    EXPECT_EQ(actor->count, 1);
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{"A routine failed: tripped"});
}

TEST_F(CoroutineTest, TasksTakeTheFirstOutcomeAndEndWithTheirOwner)
{
    const Ref<Actor> actor = Make<Actor>();
    const Ref<Actor> doomed = Make<Actor>();
    const TaskCompletionSource<int> source;
    const Task<int> task = actor->Double(source.GetTask());
    const Task<int> orphan = doomed->Double(source.GetTask());
    Destroy(doomed);
    Frames();

    EXPECT_TRUE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_EQ(task.Result(), 8);
    EXPECT_THROW(orphan.Result(), TaskCancelled);
    EXPECT_EQ(actor->Double(task).Result(), 16);
}

TEST_F(CoroutineTest, WorkersResumeOnTheMainThreadAndTimeOutsThrow)
{
    const Ref<Actor> actor = Make<Actor>();
    const Task<int> worked = actor->Double(RunOnWorker([] { return 21; }));
    // Nobody holds this source to complete it, so only the timeout can end the task.
    const Task<int> late = WithTimeout(TaskCompletionSource<int>().GetTask(), 0.5);
    RunFor(0.6);
    EXPECT_EQ(worked.Result(), 42);
    EXPECT_THROW(late.Result(), TaskTimedOut);
}

} // namespace
} // namespace tarnwick
