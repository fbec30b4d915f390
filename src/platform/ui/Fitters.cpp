/*
 * Sizes an object during layout, either from its measured content or from an aspect ratio. Setters
 * and enabling only mark the layout dirty; the sizes are written when the layout calls Arrange for
 * an axis.
 */
#include "platform/ui/Fitters.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(AspectRatioFitter);

void ContentSizeFitter::Describe(Fields& fields)
{
    fields.Add("horizontal", m_horizontal);
    fields.Add("vertical", m_vertical);
}

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    SetLayoutDirty();
}

void ContentSizeFitter::Arrange(Axis axis)
{
    const Fit fit = axis == Axis::Horizontal ? m_horizontal : m_vertical;
    // An unconstrained axis keeps the size it has.
    if (fit != Fit::Unconstrained) {
        const LayoutSize size = Layout::Measure(*GetRectTransform(), axis);
        GetRectTransform()->SetSize(axis, fit == Fit::Min ? size.min : size.preferred);
    }
}

void AspectRatioFitter::Describe(Fields& fields)
{
    fields.Add("mode", m_mode);
    fields.Add("aspectRatio", m_aspectRatio);
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    m_aspectRatio = ratio;
    SetLayoutDirty();
}

// The axis is ignored: each pass works out the result afresh from the current sizes.
void AspectRatioFitter::Arrange(Axis)
{
    const Ref<RectTransform> rect = GetRectTransform();
    const Ref<RectTransform> parent = RectTransform::Of(rect->Parent());
    if (m_mode == Mode::WidthControlsHeight) {
        rect->SetSize(Axis::Vertical, rect->Size().x / m_aspectRatio);
    } else if (m_mode == Mode::HeightControlsWidth) {
        rect->SetSize(Axis::Horizontal, rect->Size().y * m_aspectRatio);
    } else if (parent) {
        // Both candidates are heights. For a parent of 1600 by 1200 and a ratio of 16:9 they are
        // 1200 and 900; fitting takes 900 and enveloping 1200, which is about 2133 wide.
        const auto [least, most] = std::minmax({parent->Size().y, parent->Size().x / m_aspectRatio});
        const float height = m_mode == Mode::FitInParent ? least : most;
        // Stretched, so that a change of the parent's size brings another layout.
        rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
        // With stretched anchors the delta is the difference from the parent's size, here (0,
        // -300) when fitting.
        rect->SetSizeDelta(Vec2(height * m_aspectRatio, height) - parent->Size());
    }
}

} // namespace tarnwick
