/*
 * Drives a level's clock: time handed in is cut into slices that end at physics steps and timer
 * deadlines, so the outcome does not depend on how callers divide it. Input takes the same path,
 * as an event first moves the clock to its own time and only then reaches the derived model's
 * React. Initialize has to come first, because time is ignored until then, and StartGame sets the
 * clock running. The step wrapper and the step depth belong to no single model.
 */
#include "model/GameModelBase.h"

#include "framework/helpers/Logs.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"

namespace tarnwick {

namespace {
EngineLocal<GameModelBase::StepWrapper> stepWrapper;
// A depth rather than a flag, so the end of a nested step does not hide the outer one that is
// still running.
EngineLocal<int> stepDepth;
} // namespace

bool GameModelBase::IsStepping()
{
    return *stepDepth > 0;
}

void GameModelBase::SetStepWrapper(StepWrapper wrapper)
{
    *stepWrapper = std::move(wrapper);
}

bool GameModelBase::Initialize(std::shared_ptr<GameOptions> newOptions)
{
    m_options = std::move(newOptions);
    m_dispatcher = {};
    m_timerHandler = {};
    m_gameTime = m_pausedTime = m_physicsTime = Ticks::zero();
    // Has no effect while IsScoreFinal holds, so a derived model that is reused must clear that
    // condition before it calls this.
    SetScore(m_options->PointsFromPreviousStage);
    m_state = GameState::Initialized;
    return true;
}

void GameModelBase::StartGame()
{
    m_state = GameState::Running;
}

void GameModelBase::FinishGame(GameEndReason reason)
{
    m_state = GameState::Finished;
    m_lastGameEndReason = reason;
    // A model can finish without a controller. The state and reason are set beforehand, so the
    // controller already finds them when it is called.
    if (GameController::Find()) {
        GameController::Instance()->OnLevelAttemptEnded();
    }
    Logs::Log(fmt::format("Game has finished with score: {}", m_currentScore), Logs::Channel::Model);
}

void GameModelBase::SetGamePaused(bool paused)
{
    Log::Info("current state: {} bool paused : {}", EnumName(m_state), paused ? "True" : "False");
    // Pausing works only from Running and unpausing only from Paused, so a finished level cannot
    // be revived by unpausing it.
    if (m_state != (paused ? GameState::Running : GameState::Paused)) {
        Logs::LogError(
            fmt::format("Trying to {} model in invalid state: {}", paused ? "pause" : "unpause", EnumName(m_state)),
            Logs::Channel::Model);
        return;
    }
    if (!paused) {
        Log::Info("GameModelBase : From Paused to Running");
    }
    m_state = paused ? GameState::Paused : GameState::Running;
}

// From a fresh start without timers, 40 ms become slices of 16.7, 16.7 and 6.6 ms: two steps are
// taken, and the next is due after another 10.1 ms.
void GameModelBase::UpdateTime(Ticks timeDiff)
{
    if (m_state == GameState::Uninitialized) {
        return;
    }
    if (m_state != GameState::Running && m_state != GameState::Paused) {
        Logs::LogWarning("Trying to update GameModel time but model is in invalid state. State: " + EnumName(m_state),
            Logs::Channel::Model);
        return;
    }
    while (timeDiff > Ticks::zero()) {
        // Read anew for each slice, since a step or timer may pause or finish the level. The time
        // left over then counts as paused time and brings no more steps.
        const GameState state = m_state;
        const bool running = state == GameState::Running;
        const Ticks untilStep = running ? m_physicsTime + FixedPhysTicks - m_gameTime : Ticks::max();
        const Ticks slice = std::min({timeDiff, untilStep, m_timerHandler.GetTimeUntilNextTimer(state)});
        (running ? m_gameTime : m_pausedTime) += slice;

        // Slices end at steps too, and a timer that a step starts counts from that step: so when it fires does not
        // depend on how the time was cut into frames.
        m_timerHandler.AdvanceTimers(state, slice);
        if (slice == untilStep) {
            TakePhysicsStep();
        }
        m_timerHandler.FinishDueTimers(state);
        timeDiff -= slice;
    }
}

void GameModelBase::TakePhysicsStep()
{
    const auto step = [this] {
        ++*stepDepth;
        // Lowers the depth on every way out, an exception included; otherwise IsStepping would
        // stay true.
        const auto leave = std::unique_ptr<int, void (*)(int*)>(&*stepDepth, [](int* depth) { --*depth; });
        Physics2D::Simulate(FixedPhysStep);
        // The rules see the physics time at which their step began.
        OnPhysicsStep(FixedPhysStep);
    };
    // A wrapper has to call the step exactly once, because the physics time moves on below whether
    // it did or not.
    if (*stepWrapper) {
        (*stepWrapper)(step);
    } else {
        step();
    }
    m_physicsTime += FixedPhysTicks;
}

void GameModelBase::HandleEvent(const InputEvent& event)
{
    // Event times include the time spent paused, so they are compared with the total and not with
    // the game time.
    const std::int64_t now = ToMilliseconds(TotalModelTime());
    if (event.GameTimeMs() < now) {
        Logs::LogWarning(
            fmt::format("Ignoring an event from the past! Model time ({}) has already moved past event time ({}).", now,
                event.GameTimeMs()),
            Logs::Channel::Model);
        return;
    }
    if (event.GameTimeMs() > now) {
        UpdateTime(std::chrono::milliseconds(event.GameTimeMs() - now));
    }
    // Checked only after the catch-up, which may itself have finished the level.
    if (m_state == GameState::Finished) {
        Logs::Log(fmt::format("Ignoring InputEvent[{}] since GameModel is in wrong state: {}", EnumName(event.Type()),
                      EnumName(m_state)),
            Logs::Channel::Model);
        return;
    }
    React(event);
}

std::shared_ptr<ModelTimer> GameModelBase::StartTimer(
    std::int64_t durationMs, bool ignorePause, std::function<void()> onFinish)
{
    // A negative duration counts as zero.
    const std::chrono::milliseconds duration(std::max<std::int64_t>(durationMs, 0));
    auto timer = std::make_shared<ModelTimer>(duration, ignorePause, std::move(onFinish));
    m_timerHandler.AddTimer(timer);
    return timer;
}

void GameModelBase::SetScore(int score)
{
    if (!IsScoreFinal()) {
        m_currentScore = score;
    }
}

} // namespace tarnwick
