/*
 * Limits what is drawn between BeginDraw() and EndDraw(), and where the pointer gets through. Each
 * BeginDraw() leaves one clip or mask on the painter that the matching EndDraw() pops, so the
 * calls must be paired and nested.
 */
#include "platform/ui/Mask.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"

namespace tarnwick {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

void RectMask::Describe(Fields& fields)
{
    fields.Add("padding", m_padding);
}

void RectMask::BeginDraw(UIDrawState& state)
{
    // Window() is in local space, so the transform has to be set before the clip is pushed.
    state.painter.SetTransform(GetTransform()->LocalToWorld());
    state.painter.PushClip(Window());
}

void RectMask::EndDraw(UIDrawState& state)
{
    state.painter.PopClip();
}

bool RectMask::LetsPointerIn(Vec2 screen) const
{
    return Window().Contains(GetRectTransform()->ScreenToLocal(screen));
}

Rect RectMask::Window() const
{
    return m_padding.Shrink(GetRectTransform()->GetRect());
}

void Mask::Describe(Fields& fields)
{
    fields.Add("shape", m_shape);
    fields.Add("showGraphic", m_showGraphic);
    fields.Add("inverted", m_inverted);
}

void Mask::BeginDraw(UIDrawState& state)
{
    state.painter.BeginMask(m_inverted ? MaskSide::Outside : MaskSide::Inside);
    // Even without a graphic the mask is begun and ended, which keeps PopMask() balanced.
    if (const Ref<Graphic> shape = m_shape ? m_shape : GetComponent<Graphic>()) {
        state.painter.SetTransform(shape->GetTransform()->LocalToWorld());
        shape->Paint(state.painter, shape->GetRectTransform()->GetRect(), Color::White());
    }
    state.painter.EndMask();
}

void Mask::EndDraw(UIDrawState& state)
{
    state.painter.PopMask();
}

bool Mask::LetsPointerIn(Vec2 screen) const
{
    // The pointer is tested against the rectangle, not the painted shape.
    return m_inverted || GetRectTransform()->ContainsScreenPoint(screen);
}

} // namespace tarnwick
