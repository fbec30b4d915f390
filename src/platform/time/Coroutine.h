#pragma once

#include "platform/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tarnwick {

/// What routines and tasks share: a suspended function, its owner, its outcome and whoever waits for it.
/// Game code uses `Routine` and `Task` and has no need of this.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    enum class Status { Pending, Succeeded, Failed, Stopped };

    Coroutine() = default;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    void Attach(std::coroutine_handle<> frame) { m_frame = frame; }
    /// Runs to the first wait. Without an owner the coroutine ends with the engine.
    void Begin(std::optional<ObjectId> owner);
    void BeginInside(Coroutine& parent);
    /// Runs to the next wait, unless the owner is gone.
    void Resume();
    /// From inside the coroutine, takes effect at its next wait.
    void Stop();
    /// Settles the outcome, once, and wakes those who wait.
    bool Finish(Status status, std::exception_ptr error = {});
    void SetError(std::exception_ptr error) { m_error = std::move(error); }
    void WhenDone(std::function<void()> continuation);
    /// Throws what the coroutine threw, or `TaskCancelled` when it was stopped.
    void ThrowUnlessSucceeded();

    Status GetStatus() const { return m_status; }
    bool IsDone() const { return m_status != Status::Pending || m_stopRequested; }
    bool HasBegun() const { return m_begun; }
    bool IsOrphaned() const { return m_owner && !m_owner->IsAlive(); }

private:
    std::coroutine_handle<> m_frame;
    std::optional<ObjectId> m_owner;
    std::shared_ptr<Coroutine> m_child;
    std::vector<std::function<void()>> m_continuations;
    std::exception_ptr m_error;
    Status m_status = Status::Pending;
    bool m_begun = false;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_errorSeen = false;
};

/// The base of the promise types of `Routine` and `Task`.
struct CoroutinePromise {
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { coroutine->SetError(std::current_exception()); }

    /// Kept alive by the scheduler, or by the `Routine` that has not begun.
    Coroutine* coroutine = nullptr;
};

/// Something that a routine or a task can `co_await`. Every wait lasts at least until its next check.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedTick, Seconds, RealSeconds, Condition };

    Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    explicit Wait(Kind waitKind, double waitSeconds = 0.0, std::function<bool()> waitCondition = {});

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        Park(*waiter.promise().coroutine);
    }
    void await_resume() const {}

private:
    void Park(Coroutine& waiter);
};

/// Resumes after the next frame's `Update`s.
Wait NextFrame();
/// Resumes when this frame has been drawn.
Wait EndOfFrame();
Wait FixedTick();
/// Scaled time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Goes on at once when the condition holds already; else it is tested every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Waits until another coroutine is done.
struct CoroutineAwaiter {
    bool await_ready() const { return !awaited || awaited->GetStatus() != Coroutine::Status::Pending; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        WakeWhenDone(*waiter.promise().coroutine);
    }
    void await_resume() const {}
    void WakeWhenDone(Coroutine& waiter) const;

    std::shared_ptr<Coroutine> awaited;
};

} // namespace tarnwick
