#pragma once

#include "framework/helpers/MultipleTweenHandler.h"
#include "platform/animation/AnimationCurve.h"

namespace tarnwick {

class CanvasGroup;
class RectTransform;

/// Slides a panel in and out sideways while it fades, in unscaled time.
class SlideTweenAnimator final : public MultipleTweenHandler {
public:
    void Describe(Fields& fields) override;

    void Show() { Slide(true); }
    void Hide() { Slide(false); }
    void SetShowPositionX(float x) { m_showPositionX = x; }
    /// Whether the last slide that ended, and the last that was asked for, was a show.
    bool IsOpen() const { return m_isOpen; }
    bool CurrentOrder() const { return m_currentOrder; }

private:
    void Slide(bool show);

    AnimationCurve m_transitionCurve;
    float m_transitionTime = 0.2f;
    float m_hidePositionX = 0.0f;
    float m_showPositionX = 0.0f;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_contentRectTransform;
    bool m_isOpen = true;
    bool m_currentOrder = false;
};

} // namespace tarnwick
