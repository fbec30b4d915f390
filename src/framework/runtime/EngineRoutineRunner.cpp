/*
 * Runs engine routines for callers that are not components, including a delayed call that waits in
 * real seconds before its action.
 */
#include "framework/runtime/EngineRoutineRunner.h"

namespace tarnwick {

REGISTER_COMPONENT(EngineRoutineRunner);

namespace {

Routine CallAfterRealSeconds(double seconds, std::function<void()> action)
{
    co_await RealSeconds(seconds);
    action();
}

} // namespace

void EngineRoutineRunner::DoAfterRealtimeDelay(TimeSpan delay, std::function<void()> action)
{
    Run(CallAfterRealSeconds(delay.TotalSeconds(), std::move(action)));
}

} // namespace tarnwick
