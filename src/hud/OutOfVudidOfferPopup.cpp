#include "hud/OutOfVudidOfferPopup.h"

#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/hold/RestartIndicatorPopup.h"
#include "hud/input/GameViewInputManager.h"
#include "hud/powerups/PowerupButtons.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "world/cages/CageMechanic.h"

namespace tarnwick {

namespace {

// In seconds.
constexpr float AutoEndStartDelayComplete = 1.0f;
constexpr float AutoEndStartDelayFail = 2.0f;
constexpr float FailFlowDelay = 3.5f;
constexpr float SpaceEagleDelay = 2.0f;
constexpr float HintCheckInterval = 0.1f;
constexpr float FirstPulseDelay = 0.5f;
constexpr float PulseSeconds = 0.25f;
constexpr float PulseInterval = 3.5f;

constexpr float PulseScale = 1.3f;

/// Won, or lost for good because every target that the level keeps is gone: either way nothing the player takes now
/// changes the end, so it comes by itself.
bool LevelDecided()
{
    return CurrentModel() && (CurrentModel()->GoalsLeft() == 0 || CurrentModel()->HasLostEveryTarget());
}

bool LevelWon()
{
    return CurrentModel() && CurrentModel()->GoalsLeft() == 0 && !CurrentModel()->HasLostEveryTarget();
}

float UnpausedDeltaTime()
{
    return GameController::IsGamePaused() ? 0.0f : Time::UnscaledDeltaTime();
}

Routine WaitUnscaledExceptWhenPaused(float seconds)
{
    while (seconds > 0.0f) {
        co_await NextFrame();
        seconds -= UnpausedDeltaTime();
    }
}

/// A paused level keeps its stopped time.
void SpeedUpUnlessPaused()
{
    if (CurrentModel() && !GameController::IsGamePaused()) {
        GameModelTarnwick::SpeedUp();
    }
}

bool WasAnyButtonPressed()
{
    const auto isPressed
        = []<class Control>(Control button) { return button != Control::Count && Input::Get(button).pressed; };
    const auto hasBegun = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    return Input::AnyPadButtonPressed() || std::ranges::any_of(EnumValues<Key>(), isPressed)
        || std::ranges::any_of(EnumValues<MouseButton>(), isPressed) || std::ranges::any_of(Input::Touches(), hasBegun);
}

} // namespace

REGISTER_COMPONENT(OutOfVudidOfferPopup);

void OutOfVudidOfferPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_plainLevelEndButtonContainer", m_plainLevelEndButtonContainer);
    fields.Add("m_nextBtn", m_nextBtn);
    fields.Add("m_timerFillImage", m_timerFillImage);
    fields.Add("m_fillTime", m_fillTime);
    fields.Method("OnStandaloneEndLevelButtonPressed", this, &OutOfVudidOfferPopup::OnStandaloneEndLevelButtonPressed);
}

void OutOfVudidOfferPopup::OnEnable()
{
    CageMechanic::OnCageUnlockedEvent.Add(this, &OutOfVudidOfferPopup::CageBirdUnlocked);
    PowerupButtons::OnPowerToggleClicked.Add(this, &OutOfVudidOfferPopup::PowerPanelToggled);
    GameEvents::Zephrok::Activated.Add(this, &OutOfVudidOfferPopup::StopTimerRoutines);
    GameEvents::InventoryEvents::PowerUpUseSelected.Add(this, &OutOfVudidOfferPopup::StopTimerRoutines);
}

void OutOfVudidOfferPopup::OnDisable()
{
    if (!Application::IsQuitting()) {
        StopTimerRoutines();
    }
    CageMechanic::OnCageUnlockedEvent.RemoveAll(this);
    PowerupButtons::OnPowerToggleClicked.RemoveAll(this);
    GameEvents::Zephrok::Activated.RemoveAll(this);
    GameEvents::InventoryEvents::PowerUpUseSelected.RemoveAll(this);
}

void OutOfVudidOfferPopup::SetupWithOnlyLevelEndButton()
{
    m_plainLevelEndButtonContainer->SetActive(true);
    const Ref<RestartIndicatorPopup> restart = PopupHost::Get<RestartIndicatorPopup>();
    if (!GameViewInputManager::IsTutorialShown() && !(restart && restart->Active())) {
        GameEvents::GamePlay::LevelEndButtonShown.Raise(m_nextBtn);
    }
    // A won level always ends by itself; a lost one counts down only once, and after a second chance waits for a press.
    const bool shownBefore = std::exchange(GameController::Instance()->OutOfVudidPopupShownOnce, true);
    if (LevelDecided()) {
        StartFill();
    } else if (shownBefore) {
        Log::Info("The level end offer was shown before in this level; it waits for a press");
    } else {
        FailFlow();
    }
}

void OutOfVudidOfferPopup::FocusOnNextButton()
{
    EventSystemManager::SetButtonActiveForGamePad(m_nextBtn);
}

void OutOfVudidOfferPopup::FailFlow()
{
    if (CurrentModel()->IsZurirIdidiActivated()) {
        m_failRoutines.push_back(StartRoutine(ZurirIdidiSpeedUpDelayRoutine()));
    } else {
        SpeedUpUnlessPaused();
    }
    if (!PowerupButtons::PanelVisible()) {
        m_failRoutines.push_back(StartRoutine(PowerHintRoutine()));
    }
    m_failRoutines.push_back(StartRoutine(FailFlowTimer()));
}

Routine OutOfVudidOfferPopup::ZurirIdidiSpeedUpDelayRoutine()
{
    co_await WaitUnscaledExceptWhenPaused(SpaceEagleDelay);
    SpeedUpUnlessPaused();
}

Routine OutOfVudidOfferPopup::FailFlowTimer()
{
    co_await WaitUnscaledExceptWhenPaused(FailFlowDelay);
    Log::Info("The level end countdown starts");
    StartFill();
}

void OutOfVudidOfferPopup::StartFill()
{
    if (!m_fillRoutine.IsRunning()) {
        m_timerFillImage->SetFillAmount(0.0f);
        m_fillRoutine = StartRoutine(FillTimerRoutine());
    }
}

Routine OutOfVudidOfferPopup::FillTimerRoutine()
{
    const float delay = LevelDecided() ? AutoEndStartDelayComplete : AutoEndStartDelayFail;
    co_await WaitUnscaledExceptWhenPaused(delay);
    StartInputDetection();
    SetShown(m_timerFillImage, true);
    for (float timer = m_fillTime; timer >= 0.0f;) {
        timer -= UnpausedDeltaTime();
        m_timerFillImage->SetFillAmount(1.0f - timer / m_fillTime);
        co_await NextFrame();
    }
    Log::Info("The level end countdown ran out: the level is {}", LevelWon() ? "won" : "lost");
    OnStandaloneEndLevelButtonPressed();
}

void OutOfVudidOfferPopup::StartInputDetection()
{
    if (!m_inputRoutine.IsRunning()) {
        m_inputRoutine = StartRoutine(InputListenerRoutine());
    }
}

/// A decided level has nothing left to do but take a power-up, which stops the countdown by itself; so only a level
/// that may still be won waits for its button once the player has touched anything, and counts down again if it is won
/// after all.
Routine OutOfVudidOfferPopup::InputListenerRoutine()
{
    do {
        co_await NextFrame();
    } while (GameController::IsGamePaused() || !WasAnyButtonPressed() || LevelDecided());
    Log::Info("A press stops the level end countdown");
    StopFill();
    // A pig that falls after the press wins the level after all, and a won level ends by itself.
    while (!LevelDecided()) {
        co_await NextFrame();
    }
    if (!PowerupButtons::PanelVisible() && !GameController::IsGameEnding()) {
        Log::Info("The level is won after the press: its end counts down again");
        StartFill();
    }
}

void OutOfVudidOfferPopup::StopFill()
{
    m_fillRoutine.Stop();
    SetShown(m_timerFillImage, false);
    GameModelTarnwick::SpeedNormal();
}

Routine OutOfVudidOfferPopup::PowerHintRoutine()
{
    while (!LevelDecided()) {
        if (!m_pulseRoutine.IsRunning()) {
            AnimatePowerButton();
        }
        co_await WaitUnscaledExceptWhenPaused(HintCheckInterval);
    }
    StopPowerButtonAnimation();
}

void OutOfVudidOfferPopup::AnimatePowerButton()
{
    if (const Ref<PowerupButtons> panel = PopupHost::Get<PowerupButtons>()) {
        m_pulseRoutine = StartRoutine(PowerToggleButtonAnimation(panel->PowerToggleButton()));
    }
}

Routine OutOfVudidOfferPopup::PowerToggleButtonAnimation(Ref<GameObject> button)
{
    co_await WaitUnscaledExceptWhenPaused(FirstPulseDelay);
    while (button) {
        Tweens::Scale(button, PulseScale, PulseSeconds).SetPingPong(1).Unscaled();
        co_await WaitUnscaledExceptWhenPaused(PulseInterval);
    }
}

void OutOfVudidOfferPopup::StopPowerButtonAnimation()
{
    const Ref<PowerupButtons> panel = m_pulseRoutine.IsRunning() ? PopupHost::Get<PowerupButtons>() : nullptr;
    m_pulseRoutine.Stop();
    if (panel) {
        Tweens::Cancel(panel->PowerToggleButton());
        panel->PowerToggleButton()->GetTransform()->SetLocalScale(1.0f);
    }
}

void OutOfVudidOfferPopup::StopTimerRoutines()
{
    StopFill();
    StopInputDetection();
    for (RoutineHandle& routine : std::exchange(m_failRoutines, {})) {
        routine.Stop();
    }
    StopPowerButtonAnimation();
}

void OutOfVudidOfferPopup::CageBirdUnlocked()
{
    if (!LevelDecided()) {
        StopTimerRoutines();
    }
}

/// Opening the power-up panel holds the end back while the player chooses. A won level whose panel closes again
/// without a power-up taken has nothing left to do, so its countdown starts over; a lost one waits for its button.
void OutOfVudidOfferPopup::PowerPanelToggled()
{
    StopTimerRoutines();
    if (!PowerupButtons::PanelVisible() && LevelDecided() && !GameController::IsGameEnding()) {
        StartFill();
    }
}

void OutOfVudidOfferPopup::OnStandaloneEndLevelButtonPressed()
{
    StopTimerRoutines();
    if (const Ref<ZephrokCooldownPopup> cooldown = PopupHost::Get<ZephrokCooldownPopup>()) {
        cooldown->Close();
    }
    if (CurrentModel() && !GameController::IsGameEnding()) {
        GameController::Instance()->DispatchEvent(InputAnswerGameEndPrompt(true));
    }
    Close();
}

} // namespace tarnwick
