/*
 * Counts model time for callbacks that fire once. A caller asks the handler how long it is until
 * the nearest timer, advances the timers by no more than that, and then finishes those that are
 * due. The state passed to the three calls decides which timers take part, so one step should use
 * the same state throughout.
 */
#include "model/clock/ModelTimer.h"

#include "framework/helpers/Logs.h"
#include "platform/Engine.h"

namespace tarnwick {
namespace {

bool CountsIn(const ModelTimer& timer, GameState state)
{
    return state == GameState::Running || timer.IgnorePause();
}

} // namespace

ModelTimer::ModelTimer(Ticks duration, bool ignorePause, std::function<void()> onFinish)
    : m_onFinish(std::move(onFinish))
    , m_duration(duration)
    , m_ignorePause(ignorePause)
{
}

void ModelTimer::UpdateTime(Ticks timeDiff)
{
    // An empty callback is the mark of a spent timer, so its time stays as it was.
    if (!m_onFinish) {
        Logs::LogError(
            "Trying to update a timer that was finished! Did you forget to remove it?", Logs::Channel::Model);
        return;
    }
    // Overshoot is reported, not clamped: 12 ticks elapsed of 10 leave -2 remaining, and
    // GetRemaining stays negative.
    m_timeElapsed += timeDiff;
    if (m_timeElapsed > m_duration) {
        Logs::LogWarning(
            "Timer updated too far! We went past the duration by " + FormatTicks(GetRemaining()), Logs::Channel::Model);
    }
}

void ModelTimer::FinishTimer()
{
    // The member is emptied before the call, so a callback that finishes its own timer again does
    // not run twice.
    if (const auto onFinish = std::exchange(m_onFinish, nullptr)) {
        onFinish();
    }
}

void ModelTimerHandler::AddTimer(std::shared_ptr<ModelTimer> timer)
{
    m_timers.push_back(std::move(timer));
}

Ticks ModelTimerHandler::GetTimeUntilNextTimer(GameState state) const
{
    Ticks shortest = Ticks::max();
    for (const auto& timer : m_timers) {
        if (CountsIn(*timer, state)) {
            shortest = std::min(shortest, timer->GetRemaining());
        }
    }
    return shortest;
}

void ModelTimerHandler::AdvanceTimers(GameState state, Ticks timeDiff)
{
    // The error does not stop the step; the timers below still advance by the full amount.
    if (const Ticks next = GetTimeUntilNextTimer(state); next < timeDiff) {
        Logs::LogError(fmt::format("Trying to update timers by {} but shortest timer expires in {}",
                           FormatTicks(timeDiff), FormatTicks(next)),
            Logs::Channel::Model);
    }
    for (const auto& timer : m_timers) {
        if (CountsIn(*timer, state)) {
            timer->UpdateTime(timeDiff);
        }
    }
}

void ModelTimerHandler::FinishDueTimers(GameState state)
{
    // A callback may remove other timers, hence the size check at each index. If the last of four
    // removes two more, one is left and indices 2 and 1 are skipped.
    for (std::size_t i = m_timers.size(); i-- > 0;) {
        if (i < m_timers.size() && CountsIn(*m_timers[i], state) && m_timers[i]->HasFinished()) {
            FinishTimer(m_timers[i]);
        }
    }
}

// Taken by value: the copy keeps the timer alive once the list has dropped it.
void ModelTimerHandler::FinishTimer(std::shared_ptr<ModelTimer> timer)
{
    // Removed first, so that a callback that throws does not leave a spent timer to stop the clock.
    std::erase(m_timers, timer);
    timer->FinishTimer();
}

} // namespace tarnwick
