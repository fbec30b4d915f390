#pragma once

#include "platform/time/Coroutine.h"

#include <stdexcept>
#include <variant>

namespace tarnwick {

/// Thrown to whoever awaits a task that was stopped or whose owner is gone. It is never logged.
struct TaskCancelled : std::runtime_error {
    TaskCancelled()
        : runtime_error("The task was cancelled")
    {
    }
};

struct TaskTimedOut : std::runtime_error {
    TaskTimedOut()
        : runtime_error("The task timed out")
    {
    }
};

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskState : Coroutine {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct TaskResultPromise : CoroutinePromise {
    void return_value(T value) { static_cast<TaskState<T>*>(coroutine)->result.emplace(std::move(value)); }
};

template <>
struct TaskResultPromise<void> : CoroutinePromise {
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskResultPromise<T> {
    TaskPromise() = default;
    template <class Self, class... Arguments>
    requires std::is_base_of_v<Object, std::remove_cvref_t<Self>> TaskPromise(Self& self, Arguments&&...)
        : owner(static_cast<const Object&>(self).Id())
    {
    }

    Task<T> get_return_object()
    {
        auto state = std::make_shared<TaskState<T>>();
        state->Attach(std::coroutine_handle<TaskPromise>::from_promise(*this));
        this->coroutine = state.get();
        return Task<T>(std::move(state));
    }

    struct Starter : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame)
        {
            frame.promise().coroutine->Begin(frame.promise().owner);
        }
    };
    Starter initial_suspend() { return {}; }

    std::optional<ObjectId> owner;
};

/// Runs `work` on another thread and then `done` on the main thread.
void StartWorker(std::function<void()> work, std::function<void(std::exception_ptr)> done);

} // namespace detail

/// A main-thread function that spans frames and has a result. Calling it runs it at once to its first wait.
/// A member function of an `Object` ends with that object, active or not. A task may be dropped and runs on;
/// an exception that nobody awaits is logged. Take arguments by value.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state)
        : m_state(std::move(state))
    {
    }

    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const { return !m_state || m_state->IsDone(); }
    bool Succeeded() const { return m_state && m_state->GetStatus() == Coroutine::Status::Succeeded; }
    void Cancel() const
    {
        if (m_state) {
            m_state->Stop();
        }
    }
    /// The result of a task that is done; throws what it threw.
    T Result() const
    {
        m_state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *m_state->result;
        }
    }
    /// Awaits the task's end without taking its result or its exception.
    CoroutineAwaiter Completion() const { return {m_state}; }

    bool await_ready() const { return Completion().await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        Completion().WakeWhenDone(*waiter.promise().coroutine);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> m_state;
};

/// A task that a callback completes. Copies share the task; only the first outcome counts.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(m_state); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const
    {
        if (m_state->IsDone()) {
            return false;
        }
        m_state->result.emplace(std::forward<Value>(value)...);
        return m_state->Finish(Coroutine::Status::Succeeded);
    }
    bool TrySetException(std::exception_ptr error) const { return m_state->Finish(Coroutine::Status::Failed, error); }
    bool TrySetCanceled() const { return m_state->Finish(Coroutine::Status::Stopped); }

private:
    std::shared_ptr<detail::TaskState<T>> m_state = std::make_shared<detail::TaskState<T>>();
};

/// Waits for every task, then throws the first one's exception, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// The task's result, or `TaskTimedOut` after that much real time. The task itself runs on.
template <class T>
Task<T> WithTimeout(Task<T> task, double seconds);

/// Runs `work` on another thread and resumes on the main thread. `work` must not touch the scene.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunOnWorker(Work work)
{
    const auto state = std::make_shared<detail::TaskState<T>>();
    detail::StartWorker(
        [work = std::move(work), &result = state->result]() mutable {
            if constexpr (std::is_void_v<T>) {
                work();
                result.emplace();
            } else {
                result.emplace(work());
            }
        },
        [state](std::exception_ptr error) {
            state->Finish(error ? Coroutine::Status::Failed : Coroutine::Status::Succeeded, error);
        });
    return Task<T>(state);
}

namespace detail {
/// Holds once `isDone` does or that much real time has passed.
Wait UntilOrTimeout(std::function<bool()> isDone, double seconds);
} // namespace detail

template <class T>
Task<T> WithTimeout(Task<T> task, double seconds)
{
    Wait wait = detail::UntilOrTimeout([task] { return task.IsDone(); }, seconds);
    co_await wait;
    if (!task.IsDone()) {
        throw TaskTimedOut();
    }
    co_return task.Result();
}

} // namespace tarnwick
