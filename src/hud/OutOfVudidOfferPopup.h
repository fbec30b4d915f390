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
    void StartFill();
    void StopFill();
    void StopTimerRoutines();
    void FocusOnNextButton();

private:
    void OnEnable() override;
    void OnDisable() override;

    void FailFlow();
    void StopPowerButtonAnimation();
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
