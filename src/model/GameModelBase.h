#pragma once

#include "model/GameEndReason.h"
#include "model/GameState.h"
#include "model/clock/ModelTimer.h"
#include "model/events/ModelEventDispatcher.h"
#include "platform/core/Object.h"

namespace tarnwick {

class InputEvent;
struct GameOptions;

/// The frame of a level model: its state, its clock with the fixed physics step, its timers and its output queue.
/// It advances only when it is handed time or input, so the same input at the same times plays the same level.
class GameModelBase : public Object {
public:
    using GameState = tarnwick::GameState;
    using GameEndReason = tarnwick::GameEndReason;

    /// Seconds.
    static constexpr float FixedPhysStep = 0.0167f;
    static constexpr Ticks FixedPhysTicks{167'000};

    virtual bool Initialize(std::shared_ptr<GameOptions> newOptions);
    virtual void StartGame();
    virtual void FinishGame(GameEndReason reason);
    virtual void SetGamePaused(bool paused);
    /// Takes the physics steps and fires the timers that fall into that time, each at its exact moment.
    virtual void UpdateTime(Ticks timeDiff);
    virtual void UseCheat(int type) = 0;
    /// Releases the level when the controller is done with it.
    virtual void Clear() = 0;

    /// Wraps every physics step with the rules that follow it, for a measurement; an empty one takes them plainly.
    using StepWrapper = std::function<void(const std::function<void()>& step)>;
    static void SetStepWrapper(StepWrapper wrapper);
    /// Whether a physics step, or the rules that follow it, is running now.
    static bool IsStepping();

    void QuitGame() { FinishGame(GameEndReason::PlayerQuit); }
    /// Brings the clock up to the event's time, then reacts. An event from the past is dropped.
    void HandleEvent(const InputEvent& event);

    /// Wrap `onFinish` in `Guarded` when what it uses may be destroyed first.
    std::shared_ptr<ModelTimer> StartTimer(std::int64_t durationMs, bool ignorePause, std::function<void()> onFinish);

    /// Queues an event for the view: `model.DispatchEvent(OutputClearTrails())`.
    template <std::derived_from<OutputEvent> EventType>
    void DispatchEvent(EventType event)
    {
        m_dispatcher.DispatchEvent(std::make_unique<EventType>(std::move(event)));
    }
    /// The events since the last query; valid until the next.
    const ModelEventDispatcher::Events& QueryEvents() { return m_dispatcher.QueryEvents(); }

    int CurrentScore() const { return m_currentScore; }
    /// Does nothing once the end of the level has been accepted.
    void SetScore(int score);
    /// Counts even after the end has been accepted.
    void AddBirdScore(int score) { m_currentScore += score; }

    GameState State() const { return m_state; }
    GameEndReason LastGameEndReason() const { return m_lastGameEndReason; }
    void SetLastGameEndReason(GameEndReason reason) { m_lastGameEndReason = reason; }
    /// Time spent running.
    Ticks GameTime() const { return m_gameTime; }
    /// Time covered by physics steps; less than a step behind `GameTime`.
    Ticks PhysicsTime() const { return m_physicsTime; }
    Ticks TotalModelTime() const { return m_gameTime + m_pausedTime; }
    const std::shared_ptr<GameOptions>& Options() const { return m_options; }

protected:
    virtual void React(const InputEvent& event) = 0;
    /// The level's rules, after every step of the physics.
    virtual void OnPhysicsStep(float step) = 0;
    virtual bool IsScoreFinal() const { return false; }

    void Invalidate() { m_state = GameState::Invalid; }

private:
    void TakePhysicsStep();

    int m_currentScore = 0;
    ModelEventDispatcher m_dispatcher;
    Ticks m_gameTime{};
    Ticks m_pausedTime{};
    Ticks m_physicsTime{};
    std::shared_ptr<GameOptions> m_options;
    GameState m_state = GameState::Uninitialized;
    GameEndReason m_lastGameEndReason = GameEndReason::OutOfVudid;
    ModelTimerHandler m_timerHandler;
};

} // namespace tarnwick
