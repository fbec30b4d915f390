#pragma once

#include "platform/time/Coroutine.h"

namespace tarnwick {

/// A started routine. It can be stopped, asked and awaited; dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Coroutine> coroutine)
        : m_coroutine(std::move(coroutine))
    {
    }

    bool IsRunning() const { return m_coroutine && !m_coroutine->IsDone(); }
    /// Harmless when it has ended or was never started.
    void Stop();
    CoroutineAwaiter operator co_await() const { return {m_coroutine}; }

private:
    std::shared_ptr<Coroutine> m_coroutine;
};

/// A function that spans frames. It does nothing until `Component::StartRoutine` starts it or another routine or a
/// task awaits it; then it runs at once to its first wait. Take arguments by value, and never make a lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type : CoroutinePromise {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = default;

    /// Starts the routine for an owner that is no component; it ends with that owner.
    RoutineHandle Start(Owner owner) &&;
    /// The handle that starting it will give.
    RoutineHandle Handle() const;

    /// Awaiting a routine runs it as a part of the awaiting one: stopped with it, and throwing into it.
    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent)
    {
        return RunInside(*parent.promise().coroutine);
    }
    void await_resume() const { m_coroutine->ThrowUnlessSucceeded(); }

private:
    explicit Routine(std::shared_ptr<Coroutine> coroutine);
    bool RunInside(Coroutine& parent);

    std::shared_ptr<Coroutine> m_coroutine;
};

} // namespace tarnwick
