#pragma once

#include "platform/animation/Tween.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class CanvasGroup;

/// Fades a panel of the HUD away while the player aims, and back when the shot is over.
class PopupDimmer final : public Component {
public:
    /// A fade-out has begun; a fade-in has ended.
    Event<> OnFadeOut;
    Event<> OnFadeIn;

    void Describe(Fields& fields) override;

    void FadeOut();
    void FadeIn();
    /// Completes the running fade, and then shows that alpha if one is given.
    void Reset(std::optional<float> alpha);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<CanvasGroup> m_group;
    /// Seconds, both.
    float m_fadeInTime = 0.25f;
    float m_fadeOutTime = 0.25f;

    Tween m_currentTween;
    std::vector<EventBase*> m_sources;
    bool m_keepHidden = false;
    bool m_initialBlocksRaycasts = true;
};

} // namespace tarnwick
