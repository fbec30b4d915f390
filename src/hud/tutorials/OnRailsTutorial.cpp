/*
 * Leads the player through one guided shot. `SetUp` fixes the aim, blocks abilities and helpers,
 * and arms the trigger; when the bird reaches it, `StopTime` slows the game to a halt, shows the
 * hint and starts to listen. A tap, the fire button or the back button then leads through
 * `ResumeNextFrame` to `ResumeFromTimeStop`, which sets off the ability and lets time run again.
 * `m_timeStopActive` spans the stop from the trigger to that resume, and keeps each of the two
 * from running twice.
 */
#include "hud/tutorials/OnRailsTutorial.h"

#include "framework/runtime/RoutineRunner.h"
#include "hud/HudTools.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/tutorials/OnRailsTutorialPopup.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "ui/popups/PopupHost.h"
#include "view/input/BirdInputManager.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/eagle/hud/ZephrokButton.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

REGISTER_COMPONENT(OnRailsTutorial);
REGISTER_COMPONENT(OnRailsTutorialTrigger);

namespace {

void BlockAbilityInput(bool blocked)
{
    GameObject::FindObjectOfType<BirdInputManager>()->SetAbilityInputBlocked(blocked);
}

// Either popup may be absent from the level, in which case it is passed over.
void DisableHelpers()
{
    if (const Ref<ZephrokButtonPopup> eagle = PopupHost::Get<ZephrokButtonPopup>()) {
        eagle->GetComponentInChildren<ZephrokButton>()->SetDisabledExternally(true);
    }
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->SetDisabledExternally(true);
    }
}

} // namespace

void OnRailsTutorial::Describe(Fields& fields)
{
    fields.Add("m_slingshotAngle", m_slingshotAngle);
    fields.Add("m_slingshotPower", m_slingshotPower);
    fields.Add("m_timeStopDuration", m_timeStopDuration);
    fields.Add("m_timeResumeDuration", m_timeResumeDuration);
}

void OnRailsTutorial::Initialize()
{
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void OnRailsTutorial::SetUp()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    // A level that a tool starts directly shows no tutorials.
    if (!model || CurrentOptions()->LevelHighscore >= 1 || GameController::Instance()->GameMode() == GameMode::Core) {
        return;
    }
    m_slingshot = model->Slingshot();
    const Ref<GameObject> marker = GameObject::Find(TriggerName);
    if (const Ref<OnRailsTutorialTrigger> trigger = marker ? marker->GetComponent<OnRailsTutorialTrigger>() : nullptr) {
        trigger->Initialize(this);
    }
    LockSlingshot();
    DisableHelpers();
    BlockAbilityInput(true);
    // The handler takes itself off at the first launch, so only that shot has the fixed aim.
    m_slingshot->birdLaunchedHandler.Add(this, [this](Ref<Bird>) {
        m_slingshot->birdLaunchedHandler.RemoveAll(this);
        UnlockSlingshot();
    });
}

void OnRailsTutorial::LockSlingshot()
{
    // The slingshot is pulled away from the direction of flight, hence the minus. At 40 degrees
    // and power 1 the pull is about (-0.77, -0.64) times the maximum; power 0.5 would halve it.
    m_slingshot->SetLockedAimVector(-Direction(m_slingshotAngle) * m_slingshotPower * m_slingshot->MaxMagnitude());
}

void OnRailsTutorial::UnlockSlingshot()
{
    m_slingshot->SetLockedAimVector(std::nullopt);
}

void OnRailsTutorial::OnTutorialTriggered(Ref<Transform> bird)
{
    // `exchange` returns the old value, so a call made while a stop is already active starts no
    // second routine.
    if (!std::exchange(m_timeStopActive, true)) {
        StartRoutine(StopTime(bird));
    }
}

Routine OnRailsTutorial::StopTime(Ref<Transform> bird)
{
    co_await RampTimeScale(1.0f, 0.0f, m_timeStopDuration);
    // Input is rearranged only once time stands still. A tap during the slow-down does not reach
    // the handlers below and so cannot skip the hint.
    SlingshotInputManager::Instance()->SetInputEnabled(false);
    PopupHost::Show<OnRailsTutorialPopup>()->SetTrackedTransform(bird);
    const Ref<InputManager> input = InputManager::Instance();
    input->RegisterInputHandler(this, &OnRailsTutorial::OnTouch, InputManager::HandlerType::Camera);
    input->RegisterJoyStickFireEventHandler(this, &OnRailsTutorial::ResumeNextFrame);
    input->RegisterBackButtonHandler(this, [this] { ResumeNextFrame(); });
}

/// It stands still while the pause menu has the time scale.
Routine OnRailsTutorial::RampTimeScale(float from, float to, float seconds)
{
    m_isRamping = true;
    // Counted in unscaled time, since scaled time would slow down along with the value being set
    // and the ramp to 0 would never finish. For 1 to 0 in 0.4 s, the scale is 0.75 after 0.1 s.
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await NextFrame();
        if (!GameController::IsGamePaused()) {
            elapsed += Time::UnscaledDeltaTime();
            Time::SetTimeScale(Lerp(from, to, Clamp01(elapsed / seconds)));
        }
    }
    // Sets the exact end value, also when `seconds` is 0 and the loop is skipped. The hint's
    // circle waits for a scale of exactly 0.
    Time::SetTimeScale(to);
    m_isRamping = false;
}

void OnRailsTutorial::OnTouch(std::shared_ptr<TouchInput> touch, bool)
{
    // Only the start of a touch counts, so moving or lifting the finger does not ask for another
    // resume.
    if (touch->Phase() == TouchPhase::Began) {
        ResumeNextFrame();
    }
}

void OnRailsTutorial::ResumeNextFrame()
{
    // The delay means that the handlers are not unregistered while the input manager is still
    // calling one of them. Two inputs in one frame queue two calls, and the second finds the flag
    // cleared.
    RoutineRunner::DoNextFrame(this, [this] { ResumeFromTimeStop(); });
}

void OnRailsTutorial::ResumeFromTimeStop()
{
    if (!std::exchange(m_timeStopActive, false)) {
        return;
    }
    StopListening();
    SlingshotInputManager::Instance()->SetInputEnabled(true);
    // The block is lifted before the event for the bird's power is dispatched further down, so
    // that it does not stand in the ability's way.
    BlockAbilityInput(false);
    if (const Ref<OnRailsTutorialPopup> hint = PopupHost::Get<OnRailsTutorialPopup>()) {
        hint->Close();
    }
    GameController::Instance()->DispatchEvent(InputActivateBirdPower());
    StartRoutine(RampTimeScale(0.0f, 1.0f, m_timeResumeDuration));
}

void OnRailsTutorial::StopListening()
{
    const Ref<InputManager> input = InputManager::Instance();
    input->UnregisterInputHandler(this, InputManager::HandlerType::Camera);
    input->UnRegisterJoyStickFireEventHandler(this, &OnRailsTutorial::ResumeNextFrame);
    input->RemoveBackButtonHandler(this);
}

void OnRailsTutorial::OnDestroy()
{
    // The time scale is global and would stay at 0 or part of the way after the level has gone.
    // The second flag covers the ramp back to 1, when the first is already false.
    if (m_timeStopActive || m_isRamping) {
        Time::SetTimeScale(1.0f);
    }
}

void OnRailsTutorialTrigger::Awake()
{
    m_collider = GetComponent<CircleCollider2D>();
    // Off until `Initialize` is called, so a bird flies through the marker without effect in a
    // level where the tutorial does not run.
    m_collider->SetEnabled(false);
}

void OnRailsTutorialTrigger::Initialize(Ref<OnRailsTutorial> tutorial)
{
    m_tutorial = tutorial;
    m_collider->SetEnabled(true);
}

void OnRailsTutorialTrigger::OnTriggerEnter2D(Ref<Collider2D> other)
{
    // The flag is tested last, so that an object other than a bird does not use up the single
    // firing.
    if (m_tutorial && other->GetComponent<Bird>() && !std::exchange(m_triggered, true)) {
        m_collider->SetEnabled(false);
        m_tutorial->OnTutorialTriggered(other->GetTransform());
    }
}

} // namespace tarnwick
