/*
 * Fades and slides a panel together, on one curve and over one time. Show and Hide both go through
 * Slide, which clears the earlier tweens before it adds new ones.
 */
#include "ui/effects/SlideTweenAnimator.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"

namespace tarnwick {

REGISTER_COMPONENT(SlideTweenAnimator);

void SlideTweenAnimator::Describe(Fields& fields)
{
    fields.Add("m_transitionCurve", m_transitionCurve);
    fields.Add("m_transitionTime", m_transitionTime);
    fields.Add("m_hidePositionX", m_hidePositionX);
    fields.Add("m_showPositionX", m_showPositionX);
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("m_contentRectTransform", m_contentRectTransform);
}

void SlideTweenAnimator::Slide(bool show)
{
    m_currentOrder = show;
    Reset();
    const Tween fade = Tweens::Alpha(m_canvasGroup, show ? 1.0f : 0.0f, m_transitionTime);
    const Tween move = Tweens::MoveAnchoredAxis(
        m_contentRectTransform, 0, show ? m_showPositionX : m_hidePositionX, m_transitionTime);
    AddActiveTween(fade.SetEase(m_transitionCurve).Unscaled());
    // Only the slide carries the callback. After Hide on an open panel, CurrentOrder is false at
    // once, but IsOpen stays true until the slide ends.
    AddActiveTween(move.SetEase(m_transitionCurve).Unscaled(), [this, show] { m_isOpen = show; });
}

} // namespace tarnwick
