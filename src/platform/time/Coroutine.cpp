/*
 * Runs coroutines and wakes them when what they wait for has come. `Begin` lists a coroutine and
 * runs it at once; a `Wait` parks it in one of three lists, and the frame loop wakes those due
 * through the matching `Scheduler` function. One that awaits another coroutine is resumed by a
 * continuation instead. A return, an error or a stop ends in `Finish`, which destroys the frame
 * and then runs the continuations. These can resume or stop further coroutines in the same call,
 * so the code here has to bear being entered again.
 */
#include "platform/time/Coroutine.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Task.h"
#include "platform/time/Time.h"

namespace tarnwick {
namespace {

// A parked coroutine, kept alive while it waits. `sinceFrame` is the frame in which it was parked.
struct Sleeper {
    std::shared_ptr<Coroutine> coroutine;
    Wait::Kind kind;
    int sinceFrame;
    double wakeTime;
    std::function<bool()> condition;

    bool IsDue() const;
};

struct Coroutines {
    /// Holds each coroutine from its beginning to its end.
    std::vector<std::shared_ptr<Coroutine>> begun;
    std::vector<Sleeper> afterFixedTick;
    std::vector<Sleeper> afterUpdate;
    std::vector<Sleeper> atEndOfFrame;
};

EngineLocal<Coroutines> coroutines;

bool Sleeper::IsDue() const
{
    // The lists for these two are woken at just the right moment, so whoever is in them is due.
    if (kind == Wait::Kind::FixedTick || kind == Wait::Kind::EndOfFrame) {
        return true;
    }
    // Not in the frame in which it was parked, so a loop around `Seconds(0)` still runs once a
    // frame at most.
    if (sinceFrame == Time::FrameCount()) {
        return false;
    }
    if (kind == Wait::Kind::Condition) {
        return condition();
    }
    return (kind == Wait::Kind::RealSeconds ? Clock::LevelRealSeconds() : Clock::LevelSeconds()) >= wakeTime;
}

/// False when the sleeper has to sleep on.
bool TryWake(const Sleeper& sleeper)
{
    Coroutine& coroutine = *sleeper.coroutine;
    try {
        // The condition of a finished or orphaned coroutine is not asked, since it may use what is
        // gone; `Resume` then does nothing or stops it.
        if (!coroutine.IsDone() && !coroutine.IsOrphaned() && !sleeper.IsDue()) {
            return false;
        }
    } catch (...) {
        Log::CurrentException("A routine's condition failed");
        coroutine.Stop();
    }
    coroutine.Resume();
    return true;
}

/// Those who fall asleep meanwhile are left for the next pass.
void WakeDue(std::vector<Sleeper>& sleepers)
{
    for (std::size_t index = 0, count = sleepers.size(); index < count; ++index) {
        // Moved out first, because a coroutine that parks again while it runs appends to this
        // vector and may reallocate it. The slot left behind has a null coroutine, by which the
        // woken ones are erased below.
        Sleeper sleeper = std::move(sleepers[index]);
        if (!TryWake(sleeper)) {
            sleepers[index] = std::move(sleeper);
        }
    }
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.coroutine == nullptr; });
}

} // namespace

Coroutine::~Coroutine()
{
    if (m_frame) {
        m_frame.destroy();
    }
    // An error that no awaiter took through `ThrowUnlessSucceeded` would otherwise vanish without
    // a trace.
    if (m_error && !m_errorSeen) {
        try {
            std::rethrow_exception(m_error);
        } catch (const TaskCancelled&) {
            // It waited for something whose owner is gone, which is no fault.
        } catch (...) {
            Log::CurrentException("A routine or task failed");
        }
    }
}

void Coroutine::Begin(std::optional<ObjectId> owner)
{
    m_owner = owner;
    m_begun = true;
    coroutines->begun.push_back(shared_from_this());
    Resume();
}

void Coroutine::BeginInside(Coroutine& parent)
{
    parent.m_child = shared_from_this();
    // A child begun by a parent that is already being stopped must not run; `Resume` then goes
    // straight to `Stop`.
    m_stopRequested = parent.m_stopRequested;
    Begin(parent.m_owner);
}

void Coroutine::Resume()
{
    if (m_status != Status::Pending || m_running) {
        return;
    }
    // What runs below can let go of the last other reference to this coroutine.
    const auto keepAlive = shared_from_this();
    if (!m_stopRequested && !IsOrphaned()) {
        m_child.reset();
        m_running = true;
        m_frame.resume();
        m_running = false;
    }
    if (m_frame.done()) {
        Finish(m_error ? Status::Failed : Status::Succeeded, m_error);
    } else if (m_stopRequested || IsOrphaned()) {
        // A stop asked for while the frame was running takes effect here, once it is suspended. A
        // frame that ran to its end first keeps its result.
        Stop();
    }
}

void Coroutine::Stop()
{
    if (m_status != Status::Pending) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // Set before the child is stopped: the child's end can resume this coroutine through its
    // continuation, and the frame must not run on then. That may already finish this coroutine, in
    // which case the `Finish` below returns false.
    m_stopRequested = true;
    if (const auto child = m_child) {
        child->Stop();
        if (child->m_status == Status::Pending) {
            // The child is running and may still use this frame; its end wakes this coroutine, which then stops.
            return;
        }
    }
    // A running frame can't be destroyed; `Resume` finishes the stop when it is suspended.
    if (!m_running) {
        Finish(Status::Stopped);
    }
}

bool Coroutine::Finish(Status status, std::exception_ptr error)
{
    if (m_status != Status::Pending) {
        return false;
    }
    const auto keepAlive = shared_from_this();
    // Changed before the frame is destroyed and the continuations run, so that a `Stop` or
    // `Resume` coming from them returns at once.
    m_status = status;
    m_error = std::move(error);
    m_child.reset();
    if (m_frame) {
        std::exchange(m_frame, nullptr).destroy();
    }
    for (const auto& continuation : std::exchange(m_continuations, {})) {
        continuation();
    }
    return true;
}

void Coroutine::WhenDone(std::function<void()> continuation)
{
    // Has to come before the end: `Finish` runs the list once, and what is added later is not
    // called.
    m_continuations.push_back(std::move(continuation));
}

void Coroutine::ThrowUnlessSucceeded()
{
    m_errorSeen = true;
    if (m_error) {
        std::rethrow_exception(m_error);
    }
    // Without an error, a coroutine that was stopped reaches its awaiter as a cancellation.
    if (m_status != Status::Succeeded) {
        throw TaskCancelled();
    }
}

void CoroutineAwaiter::WakeWhenDone(Coroutine& waiter) const
{
    // Held weakly, so that the awaited coroutine does not keep its waiter alive; a waiter that is
    // gone is passed over.
    awaited->WhenDone([sleeper = waiter.weak_from_this()] {
        if (const auto coroutine = sleeper.lock()) {
            coroutine->Resume();
        }
    });
}

Wait::Wait(Kind waitKind, double waitSeconds, std::function<bool()> waitCondition)
    : kind(waitKind)
    , seconds(waitSeconds)
    , condition(std::move(waitCondition))
{
}

void Wait::Park(Coroutine& waiter)
{
    // At 10.0 on the scaled clock, `Seconds(0.5)` wakes in the first update pass that finds it at
    // 10.5 or later.
    const double now = kind == Kind::RealSeconds ? Clock::LevelRealSeconds() : Clock::LevelSeconds();
    Sleeper sleeper{waiter.shared_from_this(), kind, Time::FrameCount(), now + seconds, condition};
    if (kind == Kind::FixedTick) {
        coroutines->afterFixedTick.push_back(std::move(sleeper));
    } else if (kind == Kind::EndOfFrame) {
        coroutines->atEndOfFrame.push_back(std::move(sleeper));
    } else {
        coroutines->afterUpdate.push_back(std::move(sleeper));
    }
}

Wait NextFrame()
{
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}

Wait FixedTick()
{
    return Wait(Wait::Kind::FixedTick);
}

Wait Seconds(double seconds)
{
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(double seconds)
{
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait Until(std::function<bool()> condition)
{
    return Wait(Wait::Kind::Condition, 0.0, std::move(condition));
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

namespace Scheduler {

void ResumeAfterFixedTick()
{
    WakeDue(coroutines->afterFixedTick);
}

void ResumeAfterUpdate()
{
    WakeDue(coroutines->afterUpdate);
}

void ResumeAtEndOfFrame()
{
    WakeDue(coroutines->atEndOfFrame);
}

void ShiftWaits(double scaledSeconds, double realSeconds)
{
    // The other two lists hold no waits for a time. When the clock goes from 12 back to 0, a shift
    // of -12 turns a waking time of 12.5 into 0.5, so half a second is still left.
    for (Sleeper& sleeper : coroutines->afterUpdate) {
        if (sleeper.kind == Wait::Kind::Seconds) {
            sleeper.wakeTime += scaledSeconds;
        } else if (sleeper.kind == Wait::Kind::RealSeconds) {
            sleeper.wakeTime += realSeconds;
        }
    }
}

void StopOrphans()
{
    auto& begun = coroutines->begun;
    // By index and with the size read anew, because stopping runs continuations, and those may
    // begin coroutines that append to this list.
    for (std::size_t index = 0; index < begun.size(); ++index) {
        if (begun[index]->IsOrphaned()) {
            begun[index]->Stop();
        }
    }
    std::erase_if(begun, [](const auto& coroutine) { return coroutine->GetStatus() != Coroutine::Status::Pending; });
}

void StopAll()
{
    // Coroutines begun while others stop land in the emptied list and are stopped in the next
    // round.
    while (!coroutines->begun.empty()) {
        // Callers began before what they await, so they stop before a cancellation can reach them.
        for (const auto& coroutine : std::exchange(coroutines->begun, {})) {
            coroutine->Stop();
        }
    }
    *coroutines = {};
}

} // namespace Scheduler
} // namespace tarnwick
