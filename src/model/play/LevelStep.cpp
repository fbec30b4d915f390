// GameModelTarnwick: what follows every physics step, the reactions to input, pausing and the speed of time.

#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "model/events/OutputEvents.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "view/GameView.h"
#include "view/input/BirdInputManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

/// Runs the whole game faster for a while, and leaves the time scale alone if somebody else has changed it since.
class Speedup {
public:
    bool IsActive() const { return m_scale.has_value(); }

    void Activate(int scale, std::string_view purpose)
    {
        // A second call while active changes nothing, so the first scale stays and one Deactivate
        // is enough.
        if (IsActive()) {
            return;
        }
        if (Time::TimeScale() != 1.0f) {
            Log::Warning("Activating {} with a non-default time scale of {}!", purpose, Time::TimeScale());
        }
        m_scale = static_cast<float>(scale);
        Time::SetTimeScale(*m_scale);
    }

    // An empty optional never equals a float, so without an Activate the time scale is untouched.
    // Sped up to 4 and since set to 0 by other code, it stays 0; still at 4, it returns to 1.
    void Deactivate()
    {
        if (std::exchange(m_scale, std::nullopt) == Time::TimeScale()) {
            Time::SetTimeScale(1.0f);
        }
    }

private:
    std::optional<float> m_scale;
};

EngineLocal<Speedup> quickSettling;
// Separate from quickSettling, though both set the one time scale. If both are active, the later
// one's scale holds, and ending the earlier leaves it alone as long as the scales differ.
EngineLocal<Speedup> levelEndFlow;
EngineLocal<std::function<void()>> onPowerActivated;

} // namespace

void GameModelTarnwick::UpdateTime(Ticks timeDiff)
{
    GameModelBase::UpdateTime(timeDiff);
    // Held back while physics is stepping, so the effects come up after the steps.
    if (const Ref<EffectFactory> effects = EffectFactory::Find(); effects && !IsStepping()) {
        effects->ShowPendingScoreEffects();
    }
    // The timer counts in milliseconds; CanGamePause waits until it is at zero or below.
    if (m_pauseButtonTimer > 0.0f) {
        m_pauseButtonTimer -= std::chrono::duration<float, std::milli>(timeDiff).count();
    }
}

// Settling is determined first, since birds and blocks both take it. Birds are stepped before the
// blocks are examined, velocities are stored after both, and the end of the level is judged last,
// on this step's block status.
void GameModelTarnwick::OnPhysicsStep(float step)
{
    const bool settling = StepSettling();
    StepPowerupsAndEagles(step);
    const int birdPoints = StepBirds(settling, step);
    const LevelManager::BlockStatus blocks = m_levelManager->UpdateBlockStatus(settling, step, *this);

    // Runs after StepBirds, so clones added during the step get their velocity stored too.
    for (const Ref<Bird>& bird : m_vudid) {
        if (bird) {
            bird->SetCachedVelocity();
        }
    }
    m_levelManager->CacheBlockVelocities();

    // One event covers the step's points from birds and blocks together.
    if (birdPoints > 0 || blocks.score > 0) {
        AddScore(birdPoints + blocks.score, true);
    }
    UpdateLevelEnd(blocks.goalsLeft);
}

// True for the first 30 steps, while the counter goes from 30 down to 0. The 31st step finds 0,
// puts the blocks to sleep and sets m_settleFlag so that this is not repeated.
bool GameModelTarnwick::StepSettling()
{
    const bool settling = m_settleStepsLeft > 0;
    if (settling) {
        --m_settleStepsLeft;
    } else if (!m_settleFlag) {
        m_settleFlag = true;
        Log::Info(">>>>>>>>>>>>> Settling complete");
        m_levelManager->SetBlocksToSleepAfterSettle();
    }
    // Ends the speed-up as soon as all is asleep, even before the settling steps are used up.
    if (quickSettling->IsActive() && m_levelManager->AllAsleep()) {
        Log::Info(">>>>>>>>>>>>> Quick-settling complete");
        DeactivateQuickSettle();
    }
    return settling;
}

int GameModelTarnwick::StepBirds(bool settling, float step)
{
    int points = 0;
    bool landed = false;
    bool flying = false;
    // By index: an ability may add clones, which are stepped at once.
    for (std::size_t i = 0; i < m_vudid.size(); ++i) {
        // A copy of the handle, because adding a clone may move the elements of the list.
        if (const Ref<Bird> bird = m_vudid[i]) {
            const bool wasFlying = bird->IsFlying();
            points += bird->OnPhysicsStep(settling, step, *this);
            landed |= wasFlying && bird->BirdState() > Bird::State::CFlying;
            flying |= bird->IsFlying();
        }
    }
    // With three birds in the air, the trails are cleared only in the step in which the last one
    // lands.
    if (landed && !flying) {
        DispatchEvent(OutputClearTrails());
    }
    return points;
}

// The event carries the points added, not the new total.
void GameModelTarnwick::AddScore(int points, bool updateView)
{
    SetScore(CurrentScore() + points);
    if (updateView) {
        DispatchEvent(OutputUpdateScore(points));
    }
}

// The handle is taken by value, so it remains usable after RemoveBlock even when the caller passed
// one from the level's list.
void GameModelTarnwick::DestroyBlock(Ref<BlockObject> block)
{
    block->OnDelete(*this);
    m_levelManager->RemoveBlock(block);
    block->SetIsAlive(false);
    AddScore(block->GetPointsForDestruction(static_cast<float>(m_currentScoreMultiplier)), true);
}

void GameModelTarnwick::React(const InputEvent& event)
{
    if (m_levelEndHasBeenAccepted) {
        return;
    }
    // Each case returns. A new event type needs its own case here, or it ends in the exception
    // below.
    switch (event.Type()) {
    case InputEventType::Undefined:
        return;
    case InputEventType::LaunchBird:
        return HandleLaunchBird(event.As<InputLaunchBird>());
    case InputEventType::ActivateBirdPower:
        return HandleActivateBirdPower(event.As<InputActivateBirdPower>());
    case InputEventType::ActivateSlingshot:
    case InputEventType::ActivatePowerup:
        return StartValidateInventoryItemUsage(event);
    case InputEventType::SkipStageEnd:
        return QuitGame();
    case InputEventType::AnswerGameEndPrompt:
        return HandleGameEndPrompt(event.As<InputAnswerGameEndPrompt>());
    case InputEventType::SwitchBird:
        CreateAndReplaceBird(event.As<InputSwitchBird>().birdName, BirdAddMode::Replace);
        return;
    case InputEventType::DebugRefreshCheats:
        return ActivateDebugToggles();
    case InputEventType::DebugSkipToEndPrompt:
        return DispatchEvent(OutputGameEndPrompt());
    case InputEventType::ActivateZephrok:
        return ActivateZephrok(event.As<InputActivateZephrok>());
    case InputEventType::DebugCheat:
        return HandleDebugCheat(event.As<InputDebugCheat>());
    }
    throw std::out_of_range("Unknown type of input event: " + EnumName(event.Type()));
}

void GameModelTarnwick::HandleDebugCheat(const InputDebugCheat& event)
{
    // The finishing cheats skip the prompt, the bonus and the delays of the ordinary end.
    switch (event.cheat) {
    case InputDebugCheat::Kind::LoseLevel:
        return FinishGame(GameEndReason::OutOfVudid);
    case InputDebugCheat::Kind::WinLevel:
        return FinishGame(GameEndReason::GoalsCompleted);
    case InputDebugCheat::Kind::TakeFeather:
        return FinishGame(GameEndReason::ZephrokFeather);
    case InputDebugCheat::Kind::AddScore:
        return AddScore(InputDebugCheat::AddedScore, true);
    }
}

void GameModelTarnwick::SetOnPowerActivatedCallback(std::function<void()> callback)
{
    *onPowerActivated = std::move(callback);
}

void GameModelTarnwick::HandleActivateBirdPower(const InputActivateBirdPower& event)
{
    // A copy, since the callback may replace itself.
    if (const std::function<void()> callback = *onPowerActivated) {
        callback();
    }
    bool completedAbility = false;
    // Works on a copy of the list, so a power that changes the input manager's birds does not
    // disturb the loop.
    for (const Ref<IBird>& bird : ActivatableVudid()) {
        // TriggerPower stands before the last test, so birds with a two-step specialty are
        // triggered too; they just do not count as completed.
        if (bird && bird->GetBird()->TriggerPower(*this, &event) && !bird->HasTwoStepSpecialty()) {
            completedAbility = true;
        }
    }
    // Raised once, however many birds used their power.
    if (completedAbility) {
        GameEvents::GamePlay::BirdSpecialActivated.Raise();
    }
}

std::vector<Ref<IBird>> GameModelTarnwick::ActivatableVudid() const
{
    const Ref<GameView> view = GameController::Instance()->View().As<GameView>();
    if (!view) {
        return {};
    }
    std::vector<Ref<IBird>> birds = view->BirdInputManager()->Vudid();
    std::erase_if(birds, [](const Ref<IBird>& bird) { return !bird || !bird->HasSpecialtyUsable(); });
    return birds;
}

bool GameModelTarnwick::HasActivatableVudid() const
{
    // Asked in every step, so without a copy of the list.
    const Ref<GameView> view = GameController::Instance()->View().As<GameView>();
    return view && view->BirdInputManager()->HasActivatableVudid();
}

// Runs on pausing and on resuming alike: both reset the sling and end quick settling, but only
// pausing removes Vedoroz.
void GameModelTarnwick::SetGamePaused(bool paused)
{
    GameModelBase::SetGamePaused(paused);
    SlingshotInputManager::Instance()->ResetSling();
    if (paused) {
        RemovePowerup(PowerupId::Vedoroz);
    }
    DeactivateQuickSettle();
}

bool GameModelTarnwick::CanGamePause() const
{
    return !m_suppressPausing && m_pauseButtonTimer <= 0.0f;
}

void GameModelTarnwick::PauseButtonDelayActivation(bool on, float extraTime)
{
    // Seconds become the milliseconds that UpdateTime counts down: an extra 1.5 adds 1500.
    // Switching off sets 0, which ends the wait at once.
    m_pauseButtonTimer = on ? (extraTime + PowerupEffectTime) * 1000.0f : 0.0f;
}

void GameModelTarnwick::ActivateQuickSettle()
{
    quickSettling->Activate(QuickSettleSpeedup, "quick settling");
}

void GameModelTarnwick::DeactivateQuickSettle()
{
    quickSettling->Deactivate();
}

void GameModelTarnwick::SpeedUp()
{
    levelEndFlow->Activate(LevelEndSpeedup, "level end speed up");
}

void GameModelTarnwick::SpeedNormal()
{
    levelEndFlow->Deactivate();
}

// Each speed-up resets the scale only if it still has the value that it set.
void GameModelTarnwick::RestoreTimeScale()
{
    DeactivateQuickSettle();
    SpeedNormal();
}

} // namespace tarnwick
