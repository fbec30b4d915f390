/*
 * Starts, drives and stops routines that belong to a scene object. RunRoutine wraps a body in a
 * HostedRoutine and hands it to RoutineRunner, while Drive awaits the body and marks the end. The
 * Invoke family builds on this with one small coroutine that waits and calls back. Stopping by
 * handle or id goes through the runner, which must still exist.
 */
#include "framework/runtime/HostedRoutine.h"

#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"

namespace tarnwick {

HostedRoutine::HostedRoutine(
    Ref<GameObject> host, std::string id, Ref<TimeManager::Clock> clock, std::shared_ptr<HostedRoutine> parent)
    : m_host(host)
    , m_id(std::move(id))
    , m_clock(clock)
    , m_parent(std::move(parent))
{
}

void HostedRoutine::Stop()
{
    m_isFinished = true;
    m_body.Stop();
}

std::string HostedRoutine::GetRoutineTrace() const
{
    std::string trace;
    // Lists this routine first and then its starters, outermost last. A host may be gone while its
    // routine is still held as a parent, hence the check before its path is read.
    for (const HostedRoutine* routine = this; routine != nullptr; routine = routine->m_parent.get()) {
        trace += fmt::format("  {}: {}\n", routine->m_host ? routine->m_host->Path() : "(destroyed)", routine->m_id);
    }
    return trace;
}

Routine HostedRoutine::Drive(Routine body)
{
    // On a paused clock the body does not take its first step inside the starting call.
    if (ClockInUse().IsPaused()) {
        co_await Co::NextPass();
    }
    try {
        co_await body;
    } catch (const TaskCancelled&) {
        // What it waited for is gone, which ends it like a stop.
    } catch (const std::exception& error) {
        Fail(error);
    }
    m_isFinished = true;
}

const TimeManager::Clock& HostedRoutine::ClockInUse() const
{
    return m_clock ? *m_clock : *TimeManager::Instance()->DefaultClock();
}

void HostedRoutine::Fail(const std::exception& error)
{
    // The trace is logged here because the exception ends at this routine and does not reach the
    // one that started it.
    Log::Error("Routine exception: {}\n\n{}\n\nRoutine trace:\n{}", error.what(), m_id, GetRoutineTrace());
    Stop();
}

namespace RoutineExtensions {

namespace {

using Delay = Yield (*)(float);

// Waits for `delay`, calls back, then goes on with `repeatDelay` if there is one. A delay of 2 and
// a repeat of 5 call back after about 2, 7 and 12 seconds. The loop tests whether the optional
// holds a value, so a repeat of 0 still repeats, once per wait.
Routine CoInvoke(Delay wait, std::function<void()> callback, float delay, std::optional<float> repeatDelay)
{
    for (std::optional<float> next = delay; next; next = repeatDelay) {
        const Yield pause = wait(*next);
        co_await pause;
        callback();
    }
}

} // namespace

Handle RunRoutine(Ref<SceneObject> host, Routine body, Ref<TimeManager::Clock> clock, std::string id)
{
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    // Both singletons are needed, since a routine without its own clock falls back on
    // TimeManager's default one.
    if (!runner || !TimeManager::Instance()) {
        return nullptr;
    }
    const auto routine
        = std::make_shared<HostedRoutine>(host->GetGameObject(), std::move(id), clock, runner->Current());
    runner->Run(routine, std::move(body));
    return routine;
}

Handle RunRoutine(Ref<SceneObject> host, Routine body, std::string id)
{
    // The typed empty clock selects the other overload and means the default clock.
    return RunRoutine(host, std::move(body), Ref<TimeManager::Clock>(), std::move(id));
}

// The handle alone identifies the routine, so the host is not looked at.
bool StopRoutine(Ref<SceneObject>, const Handle& routine)
{
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    return runner && runner->Stop(routine);
}

bool StopRoutine(Ref<SceneObject> host, std::string_view id)
{
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    return runner && runner->Stop(host->GetGameObject(), id);
}

void StopAllRoutines(Ref<SceneObject> host, std::string_view id)
{
    if (const Ref<RoutineRunner> runner = RoutineRunner::Instance()) {
        runner->StopAll(host->GetGameObject(), id);
    }
}

Handle Invoke(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds, Ref<TimeManager::Clock> clock)
{
    // The empty repeat delay makes this a single call.
    return RunRoutine(host, CoInvoke(Co::Wait, std::move(callback), delaySeconds, {}), clock);
}

Handle InvokeRepeating(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
    float repeatDelaySeconds, Ref<TimeManager::Clock> clock)
{
    return RunRoutine(host, CoInvoke(Co::Wait, std::move(callback), delaySeconds, repeatDelaySeconds), clock);
}

Handle InvokeRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds)
{
    // The routine is on the default clock, but its delay is measured in unscaled time.
    return RunRoutine(host, CoInvoke(Co::WaitRealtime, std::move(callback), delaySeconds, {}));
}

Handle InvokeRepeatingRealtime(
    Ref<SceneObject> host, std::function<void()> callback, float delaySeconds, float repeatDelaySeconds)
{
    return RunRoutine(host, CoInvoke(Co::WaitRealtime, std::move(callback), delaySeconds, repeatDelaySeconds));
}

} // namespace RoutineExtensions

} // namespace tarnwick
