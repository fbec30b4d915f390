#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Image;

/// A filled image that eases towards its target.
class ProgressBar : public Component {
public:
    /// How much of the bar the fill crosses in a second.
    float Delta = 1.0f;

    void Describe(Fields& fields) override;

    /// 0..1. A full bar shows at once.
    void SetProgressPercentage(float progress);
    void SetFillImmediate(float value);
    /// Fills it from empty.
    void AnimateTo(float target, float duration, float delay = 0.0f, std::function<void()> onComplete = {});
    void ShowLoadingStatus(std::string_view localizationKey);
    Ref<Image> FillImage() const { return m_fillImage; }

protected:
    void Update() override;

private:
    void JumpTo(float value);

    Ref<Image> m_fillImage;
    Ref<GameObject> m_statusString;
    float m_targetProgress = 0.0f;
    float m_shownProgress = 0.0f;
};

/// Follows the steps of the login, and names each.
class LoadingFlowProgressBar final : public ProgressBar {
public:
    void Initialize(int maxProgress, int currentState, Event<int>& stateProgressEvent,
        Event<float>* stateProgressSubPercentageEvent = nullptr);
    void ShowStateProgress(int state);
    /// How far the current step has come, 0..1.
    void ShowStateProgressPercentage(float subPercentage);
    void ShowLoadingStage();

private:
    int m_maxProgress = 1;
    int m_currentLoadingState = 0;
};

} // namespace tarnwick
