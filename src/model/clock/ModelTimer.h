#pragma once

#include "model/GameState.h"
#include "model/clock/Ticks.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarnwick {

/// Calls back once, at an exact time of the model's clock.
class ModelTimer {
public:
    ModelTimer(Ticks duration, bool ignorePause, std::function<void()> onFinish);

    Ticks TimeElapsed() const { return m_timeElapsed; }
    void SetTimeElapsed(Ticks elapsed) { m_timeElapsed = elapsed; }
    Ticks Duration() const { return m_duration; }
    bool IgnorePause() const { return m_ignorePause; }
    Ticks GetRemaining() const { return m_duration - m_timeElapsed; }
    bool HasFinished() const { return m_timeElapsed >= m_duration; }

    void UpdateTime(Ticks timeDiff);
    /// Runs the callback unless it has run already.
    void FinishTimer();

private:
    std::function<void()> m_onFinish;
    Ticks m_timeElapsed{};
    Ticks m_duration;
    bool m_ignorePause;
};

/// The running timers of a model, in the order in which they were started.
class ModelTimerHandler {
public:
    void AddTimer(std::shared_ptr<ModelTimer> timer);
    /// `Ticks::max()` when no timer counts in that state.
    Ticks GetTimeUntilNextTimer(GameState state) const;
    void AdvanceTimers(GameState state, Ticks timeDiff);
    /// Timers that are due together fire last started first.
    void FinishDueTimers(GameState state);
    void FinishTimer(std::shared_ptr<ModelTimer> timer);

private:
    std::vector<std::shared_ptr<ModelTimer>> m_timers;
};

} // namespace tarnwick
