#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class SlingshotBase;
class TouchInput;

/// Teaches when to use an ability, in a level that has never been scored: the first shot has a fixed aim, and time
/// stops at a marked point of its flight until the player taps.
class OnRailsTutorial final : public Component {
public:
    static constexpr auto TriggerName = "TUTORIAL_TRIGGER";

    void Describe(Fields& fields) override;

    /// Sets the level up in the next frame.
    void Initialize();
    void OnTutorialTriggered(Ref<Transform> bird);
    void LockSlingshot();
    void UnlockSlingshot();
    /// Uses the bird's ability and lets time run again.
    void ResumeFromTimeStop();

private:
    void Start() override { Initialize(); }
    void OnDestroy() override;

    void SetUp();
    Routine StopTime(Ref<Transform> bird);
    Routine RampTimeScale(float from, float to, float seconds);
    void OnTouch(std::shared_ptr<TouchInput> touch, bool disabled);
    void ResumeNextFrame();
    void StopListening();

    /// In degrees, and as a part of the full pull.
    float m_slingshotAngle = 40.0f;
    float m_slingshotPower = 1.0f;
    /// In real seconds.
    float m_timeStopDuration = 0.4f;
    float m_timeResumeDuration = 0.8f;

    Ref<SlingshotBase> m_slingshot;
    bool m_timeStopActive = false;
    bool m_isRamping = false;
};

/// The marked point. It fires once, and only after the tutorial has armed it.
class OnRailsTutorialTrigger final : public Component {
public:
    void Initialize(Ref<OnRailsTutorial> tutorial);

private:
    void Awake() override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

    Ref<OnRailsTutorial> m_tutorial;
    Ref<Collider2D> m_collider;
    bool m_triggered = false;
};

} // namespace tarnwick
