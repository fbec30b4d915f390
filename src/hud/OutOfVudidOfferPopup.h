#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;

/// Answers the model's question whether the level may end: by its button, or by itself after a countdown. Whatever the
/// player does to turn the level around stops the countdown. Its waits count unscaled time, but not while paused.
class OutOfVudidOfferPopup final : public Popup {
public:
    void Describe(Fields& fields) override;

    /// The timers run only for a level's first prompt.
    void SetupWithOnlyLevelEndButton();
    void OnStandaloneEndLevelButtonPressed();
    /// The countdown of a won level.
    void CompleteFlow() { StartFill(); }
    /// The speed-up, a hint at the power-ups, and a later countdown.
    void FailFlow();
    void StartFill();
    void StopFill();
    void StopTimerRoutines();
    /// A freed bird may still turn a lost level around; a won level keeps it as a bonus and ends all the same.
    void CageBirdUnlocked();
    void PowerPanelToggled();
    /// Any press of a key or button stops the countdown.
    void StartInputDetection();
    void StopInputDetection() { m_inputRoutine.Stop(); }
    /// Pulses the power-ups' toggle.
    void AnimatePowerButton();
    void StopPowerButtonAnimation();
    void FocusOnNextButton();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine FillTimerRoutine();
    Routine FailFlowTimer();
    Routine ZurirIdidiSpeedUpDelayRoutine();
    Routine PowerHintRoutine();
    Routine PowerToggleButtonAnimation(Ref<GameObject> button);
    Routine InputListenerRoutine();

    Ref<GameObject> m_plainLevelEndButtonContainer;
    Ref<GameObject> m_nextBtn;
    Ref<Image> m_timerFillImage;
    /// In seconds.
    float m_fillTime = 6.0f;

    RoutineHandle m_fillRoutine;
    RoutineHandle m_inputRoutine;
    RoutineHandle m_pulseRoutine;
    std::vector<RoutineHandle> m_failRoutines;
};

} // namespace tarnwick
