/*
 * Builds the waits that routines await. Each is a step function in a state shared by all copies of
 * the Yield. Awaiting an unfinished one parks the coroutine with RoutineRunner, and Update runs
 * the step until it returns true.
 */
#include "framework/runtime/Co.h"

#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"

namespace tarnwick {

using Clock = TimeManager::Clock;

Yield::Yield(Step step)
    : m_state(std::make_shared<State>(State{step, !step}))
{
}

void Yield::Update(const Clock& clock) const
{
    // Once finished, the step is not called again, so steps may have side effects or count down.
    m_state->isFinished = m_state->isFinished || m_state->step(clock);
}

void Yield::Park(Coroutine& waiter) const
{
    if (const Ref<RoutineRunner> runner = RoutineRunner::Instance()) {
        runner->m_waiters.push_back({*this, waiter.shared_from_this(), runner->Current()});
    }
}

namespace Co {

// The condition holds at once, but a Yield with a step starts unfinished, so the waiter still
// parks until the first check.
Yield NextPass()
{
    return WaitUntil([] { return true; });
}

Yield Wait(float delay)
{
    return Yield([delay](const Clock& clock) mutable {
        // A delay of 0.05 with frames of 0.02 ends at the third check, when -0.01 is left.
        delay -= clock.Dt();
        return delay <= 0.0f;
    });
}

Yield WaitRealtime(float delay)
{
    // The end is fixed when the wait is made, not when it is awaited.
    return WaitUntil([endTime = Time::UnscaledTime() + delay] { return endTime <= Time::UnscaledTime(); });
}

Yield Wait(std::shared_ptr<HostedRoutine> routine)
{
    return Wait(std::vector{std::move(routine)});
}

Yield Wait(std::vector<std::shared_ptr<HostedRoutine>> routines)
{
    // RunRoutine returns null after shutdown, and such handles count as finished.
    std::erase(routines, nullptr);
    return WaitUntil(
        [routines = std::move(routines)] { return std::ranges::all_of(routines, &HostedRoutine::IsFinished); });
}

Yield Wait(std::shared_ptr<SceneLoad> operation)
{
    return Wait(std::move(operation), Infinity, {}, false);
}

Yield Wait(std::shared_ptr<SceneLoad> operation, float timeout, std::function<void()> onTimeout,
    bool waitForOperationEvenAfterTimeout)
{
    return WaitUntil([=, endTime = Time::RealtimeSinceStartup() + timeout] {
        if (operation->isDone || Time::RealtimeSinceStartup() < endTime) {
            return operation->isDone;
        }
        if (onTimeout) {
            onTimeout();
        }
        // Returning true gives up on the load. Otherwise the wait goes on, and the callback runs
        // again at the next check.
        return !waitForOperationEvenAfterTimeout;
    });
}

Yield Wait(Ref<Animator> animator)
{
    return WaitUntil([animator] { return !animator || !animator->IsPlaying(); });
}

Yield Wait(Ref<Popup> popup)
{
    return WaitUntil([popup] { return !popup; });
}

Yield WaitUntil(std::function<bool()> condition, std::optional<float> timeout)
{
    const double endTime = Time::RealtimeSinceStartup() + timeout.value_or(Infinity);
    return Yield([condition = std::move(condition), endTime](
                     const Clock&) { return condition() || Time::RealtimeSinceStartup() >= endTime; });
}

Yield WaitOrContinue(std::optional<Yield> yield)
{
    // A Yield without a step is finished from the start, so awaiting it does not suspend.
    return yield.value_or(Yield());
}

} // namespace Co

} // namespace tarnwick
