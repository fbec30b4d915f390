#pragma once

#include "framework/runtime/TimeManager.h"

#include <optional>

namespace tarnwick {

class Animator;
class HostedRoutine;
class Popup;
struct SceneLoad;

/// A wait that `RoutineRunner` checks once a frame against the clock of the routine that awaits it.
class Yield {
public:
    /// Returns true when the wait is over.
    using Step = std::function<bool(const TimeManager::Clock&)>;

    /// Without a step the wait is over already.
    explicit Yield(Step step = {});

    bool IsFinished() const { return m_state->isFinished; }
    void Update(const TimeManager::Clock& clock) const;

    bool await_ready() const { return IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        Park(*waiter.promise().coroutine);
    }
    void await_resume() const {}

private:
    struct State {
        Step step;
        bool isFinished = false;
    };

    void Park(Coroutine& waiter) const;

    std::shared_ptr<State> m_state;
};

/// The waits of a routine that `RunRoutine` started. The engine's own waits work there too, but know no clock.
namespace Co {

Yield NextPass();
/// Seconds of the routine's clock.
Yield Wait(float delay);
Yield WaitRealtime(float delay);
Yield Wait(std::shared_ptr<HostedRoutine> routine);
Yield Wait(std::vector<std::shared_ptr<HostedRoutine>> routines);
Yield Wait(std::shared_ptr<SceneLoad> operation);
/// Calls `onTimeout` in every frame from the time-out on for as long as it waits.
Yield Wait(std::shared_ptr<SceneLoad> operation, float timeout, std::function<void()> onTimeout,
    bool waitForOperationEvenAfterTimeout);
/// Until it no longer plays.
Yield Wait(Ref<Animator> animator);
/// Until it is destroyed.
Yield Wait(Ref<Popup> popup);
/// The time-out is in real seconds.
Yield WaitUntil(std::function<bool()> condition, std::optional<float> timeout = {});
/// Goes on in the same frame when there is nothing to wait for.
Yield WaitOrContinue(std::optional<Yield> yield);

} // namespace Co

} // namespace tarnwick
