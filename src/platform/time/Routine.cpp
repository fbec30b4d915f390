/*
 * Connects routines to the Coroutine that carries their state. A routine begins either through
 * Start, with an owner and a log for its failure, or through RunInside, as part of the coroutine
 * that awaits it.
 */
#include "platform/time/Routine.h"

#include "platform/core/Log.h"
#include "platform/time/Task.h"

namespace tarnwick {
namespace {

void LogFailure(Coroutine& coroutine)
{
    try {
        coroutine.ThrowUnlessSucceeded();
    } catch (const TaskCancelled&) {
        // It waited for something whose owner is gone, which is no fault.
    } catch (...) {
        Log::CurrentException("A routine failed");
    }
}

} // namespace

void RoutineHandle::Stop()
{
    // The handle is emptied first, so a second call does nothing.
    if (const auto coroutine = std::exchange(m_coroutine, nullptr)) {
        coroutine->Stop();
    }
}

Routine Routine::promise_type::get_return_object()
{
    auto state = std::make_shared<Coroutine>();
    state->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
    // A plain pointer, because the Routine owns the state.
    coroutine = state.get();
    return Routine(std::move(state));
}

Routine::Routine(std::shared_ptr<Coroutine> coroutine)
    : m_coroutine(std::move(coroutine))
{
}

RoutineHandle Routine::Handle() const
{
    return RoutineHandle(m_coroutine);
}

RoutineHandle Routine::Start(Owner owner) &&
{
    const std::shared_ptr<Coroutine> coroutine = std::move(m_coroutine);
    // Registered before Begin, which may already run the routine to its end.
    coroutine->WhenDone([&ended = *coroutine] {
        if (ended.GetStatus() == Coroutine::Status::Failed) {
            LogFailure(ended);
        }
    });
    coroutine->Begin(owner.id);
    return RoutineHandle(coroutine);
}

bool Routine::RunInside(Coroutine& parent)
{
    m_coroutine->BeginInside(parent);
    // True keeps the parent suspended. The child's first stretch may have stopped the parent or
    // ended its owner, so it must not go on.
    if (parent.IsDone() || parent.IsOrphaned()) {
        return true;
    }
    const CoroutineAwaiter awaiter{m_coroutine};
    if (awaiter.await_ready()) {
        return false;
    }
    awaiter.WakeWhenDone(parent);
    return true;
}

} // namespace tarnwick
