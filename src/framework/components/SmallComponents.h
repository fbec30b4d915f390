#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Button;
class ParticleSystem;
class TextLabel;

/// Turns its object steadily, whatever the time scale.
class SimpleRotation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float m_rotationSpeed = 360.0f;
    bool m_antiClockwise = false;
};

/// Keeps the dots of its object's line evenly spaced whatever the line's length.
class DottedLineTiling final : public Component {
public:
    void Describe(Fields& fields) override;

    float DotsPerUnit = 1.0f;

private:
    void LateUpdate() override;
};

/// Starts its object's particles once, after a delay.
class ParticleManualStart final : public Component {
public:
    void Setup(float delay);
    /// Keeps them from starting.
    void Stop() { m_paused = true; }

private:
    void Update() override;

    float m_startDelay = 0.0f;
    Ref<ParticleSystem> m_ps;
    bool m_paused = false;
    bool m_started = false;
    float m_time = 0.0f;
};

/// Puts bars round its camera's picture on very narrow and very wide screens, when that feature is switched on.
class LimitedAspectRatio final : public Component {
public:
    static constexpr float MinRatio = 4.0f / 3.0f;
    static constexpr float MaxRatio = 37.0f / 18.0f;

    static Rect ViewportFor(float screenRatio);

private:
    void Start() override;
    void Apply();
};

/// Enlarges the button that has the controller's focus.
class GamepadUISelectScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    void HighlightButton(Ref<Button> button) const;
    static void UnHighlightButton(Ref<Button> button);
    void HighlightFirstButton();

private:
    void Start() override;
    void Update() override;

    Ref<GameObject> m_firstButton;
    bool m_termsPopup = false;
    Ref<Button> m_previousButton;
};

class EnableTextOnPlay final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Ref<TextLabel> m_textToEnable;
};

/// Knows whether the application is paused, for as long as one exists.
class ApplicationPauseTracker final : public Component {
public:
    static bool IsAppPaused();
    static void SetAppPaused(bool paused);

private:
    void OnApplicationPause(bool paused) override { SetAppPaused(paused); }
};

} // namespace tarnwick
