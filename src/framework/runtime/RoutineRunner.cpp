/*
 * Advances hosted routines and starts the coroutines behind deferred actions. Run lists a routine
 * and drives its body; each update then checks the parked waiters, and Advance resumes those whose
 * step is finished. A routine leaves m_routines through Stop or RemoveIfFinished, and whichever
 * erases it raises its own event, so an ending is reported once. Deferred actions do not pass
 * through Run and are not in that list.
 */
#include "framework/runtime/RoutineRunner.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(RoutineRunner);

namespace {

constexpr std::size_t InitialRoutineCapacity = 100;

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references could dangle.
Routine CallAfter(Wait wait, int count, std::function<void()> action)
{
    for (int done = 0; done < count; ++done) {
        // Each round awaits its own copy, so a count of 3 waits three times from the same initial
        // state.
        Wait next = wait;
        co_await next;
    }
    action();
}

void Defer(Owner owner, Wait wait, int count, std::function<void()> action)
{
    if (owner.IsAlive()) {
        CallAfter(std::move(wait), count, std::move(action)).Start(owner);
    }
}

} // namespace

void RoutineRunner::DoNextFrame(Owner owner, Action action)
{
    DoAfterFrames(owner, std::move(action), 1);
}

void RoutineRunner::DoAfterFrames(Owner owner, Action action, int frameCount)
{
    Defer(owner, NextFrame(), frameCount, std::move(action));
}

void RoutineRunner::DoAfterFixedFrames(Owner owner, Action action, int frameCount)
{
    Defer(owner, FixedTick(), frameCount, std::move(action));
}

void RoutineRunner::DoWhenConditionApplies(Owner owner, std::function<bool()> condition, Action action)
{
    Defer(owner, Until(std::move(condition)), 1, std::move(action));
}

void RoutineRunner::DoAfterRealtimeDelay(Owner owner, float delay, Action action)
{
    Defer(owner, RealSeconds(delay), 1, std::move(action));
}

void BehaviourExtensions::DoWhen(
    Ref<Component> component, std::function<bool()> condition, std::function<void()> action)
{
    // Started on the component itself instead of through Defer, which ties the wait to the
    // component's object.
    component->StartRoutine(CallAfter(Until(std::move(condition)), 1, std::move(action)));
}

void RoutineRunner::Run(Handle routine, Routine body)
{
    // Listed before the body starts, so that a Stop called from within the body finds it.
    m_routines.push_back(routine);
    RoutineStarted.Raise(routine);
    // A routine's body may run another one, so the outer routine is put back afterwards: when A
    // runs B, m_current goes from A to B and back to A.
    const Handle outer = std::exchange(m_current, routine);
    ++routine->m_yieldCount;
    routine->m_body = routine->Drive(std::move(body)).Start(routine->Host());
    m_current = outer;
    // A body that ended without waiting leaves the list here, not at the next update.
    RemoveIfFinished(routine);
}

bool RoutineRunner::Stop(Handle routine)
{
    // The erase decides: a routine that is no longer listed gives false and raises no second
    // event.
    if (std::erase(m_routines, routine) == 0) {
        return false;
    }
    routine->Stop();
    RoutineStopped.Raise(routine);
    return true;
}

bool RoutineRunner::Stop(Ref<GameObject> host, std::string_view id)
{
    const auto found = std::ranges::find_if(
        m_routines, [&](const Handle& routine) { return routine->Host() == host && routine->Id() == id; });
    // Stop takes its handle by value, so erasing the entry that found points at leaves the
    // argument intact.
    return found != m_routines.end() && Stop(*found);
}

void RoutineRunner::StopAll(Ref<GameObject> host, std::string_view id)
{
    // Walks a reversed copy, since Stop erases from m_routines: A, B, C are stopped as C, B, A. An
    // empty id matches each routine of the host.
    for (const Handle& routine : std::vector(m_routines.rbegin(), m_routines.rend())) {
        if (routine->Host() == host && (id.empty() || routine->Id() == id)) {
            Stop(routine);
        }
    }
}

void RoutineRunner::PrintState() const
{
    std::string state = "Routine runner state:\n";
    for (int index = 0; const Handle& routine : m_routines) {
        state += fmt::format("INDEX: {}\n{}\nSTACK\n{}", index++, routine->Id(), GetStack(*routine));
        if (routine->Clock()) {
            state += fmt::format("CLOCK {}\n", routine->Clock()->Description());
        }
    }
    Log::Info(state);
}

std::string RoutineRunner::GetStack(const HostedRoutine& routine)
{
    std::string stack = fmt::format("Yield #{}\n", routine.YieldCount());
    for (const HostedRoutine* link = &routine; link != nullptr; link = link->Parent().get()) {
        stack += link->Id() + "\n";
    }
    return stack;
}

void RoutineRunner::PrintStack() const
{
    Log::Info(m_current ? GetStack(*m_current) : "No routine is being advanced");
}

void RoutineRunner::OnAwake()
{
    m_routines.reserve(InitialRoutineCapacity);
    RegisterUpdate();
}

void RoutineRunner::OnUpdate()
{
    // What is parked during the pass lands behind those that wait on, and is first checked in the next pass.
    std::vector<Waiter> waiting;
    // The member is emptied first, so that parking during the pass cannot disturb this loop. If B
    // of A, B, C is resumed and parks D, the list ends as A, C, D.
    for (Waiter& waiter : std::exchange(m_waiters, {})) {
        if (!Advance(waiter)) {
            waiting.push_back(std::move(waiter));
        }
    }
    m_waiters.insert(m_waiters.begin(), waiting.begin(), waiting.end());
    // Also catches routines that ended without being resumed above; the copy is needed because
    // RemoveIfFinished erases.
    for (const Handle& routine : std::vector(m_routines)) {
        RemoveIfFinished(routine);
    }
}

bool RoutineRunner::Advance(const Waiter& waiter)
{
    if (waiter.coroutine->IsDone() || waiter.coroutine->IsOrphaned()) {
        return true;
    }
    const auto& clock = waiter.routine ? waiter.routine->ClockInUse() : *TimeManager::Instance()->DefaultClock();
    // A paused clock leaves the step without an update, whatever it waits for.
    if (clock.IsPaused()) {
        return false;
    }
    try {
        // A step that throws a standard exception ends its own coroutine only; the other waiters
        // still get their turn.
        waiter.step.Update(clock);
    } catch (const std::exception& error) {
        if (waiter.routine) {
            waiter.routine->Fail(error);
        } else {
            Log::CurrentException("Routine exception");
        }
        waiter.coroutine->Stop();
        return true;
    }
    if (!waiter.step.IsFinished()) {
        return false;
    }
    // Set only around the resume, so Current names the routine whose code is running; it is null
    // for a waiter without one.
    m_current = waiter.routine;
    if (m_current) {
        ++m_current->m_yieldCount;
    }
    waiter.coroutine->Resume();
    m_current = nullptr;
    return true;
}

void RoutineRunner::RemoveIfFinished(Handle routine)
{
    if (!routine->IsFinished()) {
        return;
    }
    routine->Stop();
    // Only a call that really removes the routine raises the event, so one that Stop has erased is
    // not reported as finished too.
    if (std::erase(m_routines, routine) > 0) {
        RoutineFinished.Raise(routine);
    }
}

} // namespace tarnwick
