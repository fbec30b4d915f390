#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class CanvasGroup;
class NoGravityAnimationController;
class TextLabel;

/// Keeps a level weightless, and gives it its gravity for a few seconds, once.
class NoGravityButtonView final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnEngaged();
    void Disengage();
    void OnPauseStateChange(bool paused);
    void StopFieldSound();

    Ref<CanvasGroup> m_canvasGroup;
    Ref<NoGravityAnimationController> m_animation;
    Ref<TextLabel> m_countdown;
    /// In seconds.
    int m_Duration = 10;
    float m_ShakeAmount = 0.05f;
    float m_ShakeTime = 0.9f;

    float m_timeRemaining = 0.0f;
    bool m_ready = true;
};

} // namespace tarnwick
