/*
 * Tests what the framework's objects rely on while the game runs: how singletons are found,
 * replaced and destroyed, in which order updates are called, and how routines, delayed actions and
 * callback results end. Time passes only when a test calls for frames or seconds, so each check
 * sees the state at a known point. Several tests collect calls as letters in a string, which
 * checks order and count at once.
 */
#include "framework/runtime/AsyncUtils.h"
#include "framework/runtime/PolicySingletonBehaviour.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/runtime/RoutineWithData.h"
#include "framework/runtime/UpdateManager.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using RuntimeTest = EngineTest;
using namespace RoutineExtensions;

struct Placed final : Singleton<Placed> {};
struct Lazy final : SingletonBehaviour<Lazy> {};

struct Latest final : PolicySingletonBehaviour<Latest, SingletonPolicyDontDestroy> {};

// Runs whatever function a test puts into it. Set onUpdate before registering, since calling an
// empty std::function throws.
struct Ticker final : Behaviour {
    void OnUpdate() override { onUpdate(); }
    std::function<void()> onUpdate;
};

TEST_F(RuntimeTest, APlacedSingletonIsFoundAgainByItsName)
{
    const Log::Capture log;
    EXPECT_FALSE(Placed::Instance());
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "unnamed or non-existing Singleton"));

    // Once the first object is gone, Instance must give null and not the dead one, until another
    // object of that name exists.
    DestroyImmediate(Make<Placed>("Manager")->GetGameObject());
    EXPECT_FALSE(Placed::Instance());
    const Ref<Placed> second = Make<Placed>("Manager");
    EXPECT_EQ(Placed::Instance(), second);
}

TEST_F(RuntimeTest, ALazySingletonSurvivesScenesAndReturnsOnlyAfterARequestedDestruction)
{
    const Ref<Lazy> first = Lazy::Instance();
    Resources::Define("Scenes/Empty", "{}");
    SceneManager::LoadScene("Empty");
    Frames(2);
    ASSERT_TRUE(first);

    Lazy::DestroySingleton();
    // Asked for right after the destruction, before a frame has passed. It has to be a new object,
    // since it must still be alive after the frame while the first is gone.
    const Ref<Lazy> second = Lazy::Instance();
    Frames();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    // This destruction did not go through DestroySingleton, so the next request gives null and
    // creates nothing.
    DestroyImmediate(second->GetGameObject());
    EXPECT_FALSE(Lazy::Instance());
}

TEST_F(RuntimeTest, ASecondPolicySingletonIsReportedAndOutlastsTheFirst)
{
    const Log::Capture log;
    const Ref<Latest> first = Make<Latest>();
    const Ref<Latest> second = Make<Latest>("Twin");
    // Removing the first must not clear the instance, which belongs to the second.
    DestroyImmediate(first);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Singleton Twin spawned twice"));
    EXPECT_EQ(Latest::Instance(), second);
}

TEST_F(RuntimeTest, TheUpdatePassKeepsItsPlaceWhileTheListChanges)
{
    std::string calls;
    OrderedMap<char, Ref<Ticker>> tickers;
    for (const char name : std::string("abcde")) {
        tickers[name] = Make<Ticker>();
        tickers[name]->onUpdate = [&calls, name] { calls += name; };
    }
    for (const char name : std::string("abc")) {
        tickers[name]->RegisterUpdate();
    }
    // Changes the list from within the pass. In the first frame b still runs although it was
    // unregistered, and d, added at the end, runs too. e goes to the front and has to wait for the
    // second frame, which gives "ecd", and no call is repeated or skipped.
    tickers['a']->onUpdate = [&] {
        calls += 'a';
        tickers['a']->UnregisterUpdate();
        tickers['b']->UnregisterUpdate();
        tickers['d']->RegisterUpdate();
        tickers['e']->RegisterHighPriorityUpdate();
    };
    Frames(2);
    EXPECT_EQ(calls,
        "abcd"
        "ecd");
}

TEST_F(RuntimeTest, RoutinesFollowTheirClockAndEndWithTheirHost)
{
    const Ref<GameObject> host = GameObject::Create("Host");
    const auto parent = TimeManager::Instance()->NewClock("Parent");
    const auto slow = TimeManager::Instance()->NewClock("Slow", parent);
    slow->SetTimeScale(0.5f);
    int calls = 0;
    int finished = 0;
    RoutineRunner::Instance()->RoutineFinished.Add(parent, [&] { ++finished; });
    InvokeRepeating(
        host, [&] { ++calls; }, 1.0f, 1.0f, slow);
    // An inactive host does not stop its routine; the calls counted below happen while it is
    // inactive.
    host->SetActive(false);

    RunFor(1.9);
    EXPECT_EQ(calls, 0);
    parent->SetPaused(true);
    RunFor(5.0);
    EXPECT_EQ(calls, 0);
    parent->SetPaused(false);
    // The clock runs at half speed, and the pause adds nothing. 1.9 s + 2.3 s = 4.2 s make 2.1 s
    // on the slow clock, enough for the calls at 1 and 2.
    RunFor(2.3);
    EXPECT_EQ(calls, 2);

    Destroy(host);
    RunFor(3.0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(finished, 1);
}

// Waits for one pass before it throws, so a test can still stop it after starting it.
Routine FailSoon()
{
    co_await Co::NextPass();
    throw std::runtime_error("snapped");
}

TEST_F(RuntimeTest, RoutinesStopByIdAndAFailureIsLoggedWithItsTrace)
{
    const Ref<GameObject> host = GameObject::Create("Host");
    const Log::Capture log;
    const Handle stopped = RunRoutine(host, FailSoon(), "stopped");
    const Handle failing = RunRoutine(host, FailSoon(), "failing");
    EXPECT_TRUE(StopRoutine(host, "stopped"));
    // The name above and this handle belong to the same routine, which has already been stopped,
    // so there is nothing left to stop.
    EXPECT_FALSE(StopRoutine(host, stopped));
    Frames(2);
    EXPECT_TRUE(failing->IsFinished());
    // The failure ends its routine without escaping from Frames. The stopped routine never reaches
    // its throw, which leaves one error.
    EXPECT_EQ(log.Messages(Log::Level::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Host: failing"));
}

TEST_F(RuntimeTest, DeferredActionsCountFramesAndEndWithTheirOwner)
{
    std::string calls;
    const Ref<GameObject> doomed = GameObject::Create("Doomed");
    RoutineRunner::DoAfterFrames([&] { calls += '0'; }, 0);
    RoutineRunner::DoAfterFrames([&] { calls += '2'; }, 2);
    RoutineRunner::DoAfterFrames(
        doomed, [&] { calls += 'x'; }, 2);
    // The condition holds once '2' has been added to '0', so the '!' comes last. It is added once,
    // although the condition stays true.
    RoutineRunner::DoWhenConditionApplies([&] { return calls.size() > 1; }, [&] { calls += '!'; });
    // Takes the pending 'x' with it, as that action is tied to this object.
    Destroy(doomed);
    Frames();
    EXPECT_EQ(calls, "0");
    Frames(3);
    EXPECT_EQ(calls, "02!");
}

// Writes through the reference across a wait, so the result must outlive the routine.
Routine CountToTwo(int& result)
{
    result = 1;
    co_await NextFrame();
    result = 2;
}

TEST_F(RuntimeTest, ResultsComeBackFromRoutinesAndCallbacks)
{
    const Routines::RoutineWithData<int> counter(Make<Ticker>(), CountToTwo);
    Frames(2);
    EXPECT_EQ(counter.Result(), 2);

    const Task<int> failed = AsyncUtils::WrapInCloudTaskAsync<int>([](auto succeed, auto fail) {
        // The first answer settles the task, and the success that follows is ignored.
        fail(5, "offline");
        succeed(1);
    });
    try {
        failed.Result();
        // Reached only if Result does not throw; without it such a run would pass.
        ADD_FAILURE() << "The later success counted";
    } catch (const ManagedException& error) {
        EXPECT_EQ(error.ErrorData().errorCode, 5);
        EXPECT_EQ(error.ErrorData().errorMessage, "offline");
    }
}

} // namespace
} // namespace tarnwick
