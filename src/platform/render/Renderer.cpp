/*
 * Wraps each subclass's DrawGeometry in the state it needs: mask shapes first, then transform and
 * material, and the mask is popped last.
 */
#include "platform/render/Renderer.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteMask.h"

namespace tarnwick {

void Renderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Add("material", m_material);
    fields.Add("properties", m_properties);
    fields.Add("maskInteraction", m_maskInteraction);
}

void Renderer::SetSharedMaterial(MaterialRef material)
{
    m_material = std::move(material);
}

Material& Renderer::OwnMaterial()
{
    // The count is 0 without a material and above 1 when others hold it too; both lead to a new
    // one, so changes stay with this renderer.
    if (m_material.use_count() != 1) {
        m_material = m_material ? m_material->Clone() : Material::Create();
    }
    return *m_material;
}

Rect Renderer::Bounds() const
{
    return TransformedBounds(GetTransform()->LocalToWorld(), LocalBounds());
}

bool Renderer::IsVisible() const
{
    const auto sees = [this](const Ref<Camera>& camera) {
        // Names the base version, so a renderer drawn by its owner still counts as visible.
        return Drawable::IsDrawnBy(*camera) && camera->VisibleArea().Overlaps(Bounds());
    };
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), sees);
}

void Renderer::Draw(Painter& painter)
{
    const bool isMasked = m_maskInteraction != MaskInteraction::None;
    if (isMasked) {
        painter.BeginMask(
            m_maskInteraction == MaskInteraction::VisibleInsideMask ? MaskSide::Inside : MaskSide::Outside);
        SpriteMask::DrawShapesFor(*this, painter);
        painter.EndMask();
    }
    // Set after the mask shapes, which are drawn with the same painter.
    painter.SetTransform(GetTransform()->LocalToWorld());
    painter.SetMaterial(m_material.get(), &m_properties);
    DrawGeometry(painter);
    painter.SetMaterial(nullptr);
    if (isMasked) {
        painter.PopMask();
    }
}

bool Renderer::IsDrawnBy(const Camera& camera) const
{
    return !m_drawnByOwner && Drawable::IsDrawnBy(camera);
}

Rect TransformedBounds(const Mat4& transform, const Rect& rect)
{
    const Vec2 center = transform * Vec4(rect.Center(), 0.0f, 1.0f);
    // Adds the reach of both sides on each axis: a 2 by 1 rectangle turned by 90 degrees gives (0,
    // 2) + (1, 0) = (1, 2).
    const Vec2 size = glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height);
    return Rect::FromCenter(center, size);
}

} // namespace tarnwick
