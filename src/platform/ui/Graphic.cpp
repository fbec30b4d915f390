/*
 * Holds what drawn UI elements share: the test whether a point hits them, and drawing with tint,
 * inherited opacity and shadows. Subclasses supply only Paint, which Draw calls once for each
 * enabled shadow and then for the graphic itself.
 */
#include "platform/ui/Graphic.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/HitTest.h"

namespace tarnwick {

REGISTER_COMPONENT(HitArea);
REGISTER_COMPONENT(Shadow);

void Graphic::Describe(Fields& fields)
{
    fields.Add("color", m_color);
    fields.Add("raycastTarget", m_raycastTarget);
    fields.Add("raycastPadding", m_raycastPadding);
}

void Graphic::SetRaycastTarget(bool isTarget)
{
    // The hit test keeps its last answers, so a real change has to discard them; setting the same
    // value does not.
    if (std::exchange(m_raycastTarget, isTarget) != isTarget) {
        HitTest::Forget();
    }
}

bool Graphic::IsHitAt(Vec2 screen) const
{
    if (!m_raycastTarget) {
        return false;
    }
    const Ref<RectTransform> rect = GetRectTransform();
    const Vec3 scale = rect->LossyScale();
    // A rectangle scaled to nothing has no inverse to bring the point into local space, so it is
    // ruled out before the conversion.
    return scale.x * scale.y != 0.0f && m_raycastPadding.Shrink(rect->GetRect()).Contains(rect->ScreenToLocal(screen));
}

bool Graphic::IsHitAtCanvasPoint(Vec2 world) const
{
    if (!m_raycastTarget) {
        return false;
    }
    const Ref<RectTransform> rect = GetRectTransform();
    const Vec3 scale = rect->LossyScale();
    return scale.x * scale.y != 0.0f
        && m_raycastPadding.Shrink(rect->GetRect()).Contains(rect->InverseTransformPoint(world));
}

void Graphic::Draw(const UIDrawState& state)
{
    Color color = m_color * m_tint;
    color.a *= state.alpha;
    // An invisible graphic also draws no shadows.
    if (color.a <= 0.0f) {
        return;
    }
    const Ref<RectTransform> transform = GetRectTransform();
    const Rect rect = transform->GetRect();
    state.painter.SetTransform(transform->LocalToWorld());
    ForEachEnabled<Shadow>(*this, [&](const Shadow& shadow) {
        const Rect shifted = Rect::FromCenter(rect.Center() + shadow.EffectDistance(), rect.Size());
        // The shadow fades with its graphic: an effect alpha of 0.5 on a graphic at 0.5 gives
        // 0.25.
        Paint(state.painter, shifted, shadow.EffectColor().WithAlpha(shadow.EffectColor().a * color.a));
    });
    Paint(state.painter, rect, color);
}

void Shadow::Describe(Fields& fields)
{
    fields.Add("effectColor", m_effectColor);
    fields.Add("effectDistance", m_effectDistance);
}

} // namespace tarnwick
