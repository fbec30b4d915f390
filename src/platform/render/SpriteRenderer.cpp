/*
 * Draws a sprite in a rectangle placed round its pivot. CanvasRect settles size and flipping for
 * both drawing and bounds, and DrawnArea widens the bounds for paint that spills over the canvas.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("color", m_color);
    fields.Add("flipX", m_flipX);
    fields.Add("flipY", m_flipY);
    fields.Add("drawMode", m_drawMode);
    fields.Add("size", m_size);
}

Vec2 SpriteRenderer::Size() const
{
    // A size that is not finite counts as unset, so the sprite's own size applies.
    if (IsFinite(m_size)) {
        return m_size;
    }
    return m_sprite ? m_sprite->Size() : Vec2(1.0f);
}

Rect SpriteRenderer::LocalBounds() const
{
    const Rect canvas = CanvasRect();
    // Flipping makes the canvas size negative; the absolute value gives an upright rectangle with
    // the same centre.
    return Rect::FromCenter(canvas.Center(), glm::abs(canvas.Size()));
}

std::optional<Rect> SpriteRenderer::DrawnArea() const
{
    Rect area = LocalBounds();
    if (m_sprite) {
        const Rect& painted = m_sprite->PaintedArea();
        // Takes the larger overhang per axis: 5 pixels left and 8 right give 8, added on both
        // sides below, so flipping needs no case of its own.
        const Vec2 spill = glm::max(glm::max(-painted.Min(), painted.Max() - m_sprite->PixelSize()), 0.0f);
        const Vec2 stretch = glm::max(area.Size() / m_sprite->Size(), 1.0f);
        area = Rect::FromCenter(area.Center(), area.Size() + 2.0f * spill * stretch / m_sprite->PixelsPerUnit());
    }
    return TransformedBounds(GetTransform()->LocalToWorld(), area);
}

void SpriteRenderer::DrawGeometry(Painter& painter)
{
    if (m_sprite) {
        painter.DrawSprite(*m_sprite, CanvasRect(), m_color, {m_drawMode, 1.0f / m_sprite->PixelsPerUnit()});
    }
}

Rect SpriteRenderer::CanvasRect() const
{
    if (!m_sprite) {
        return {};
    }
    const Vec2 flip(m_flipX ? -1.0f : 1.0f, m_flipY ? -1.0f : 1.0f);
    const Vec2 size = (m_drawMode == SpriteDrawMode::Simple ? m_sprite->Size() : Size()) * flip;
    // With width 100 and pivot 0.25, x runs from -25 to 75; flipped, from 25 to -75, mirrored
    // about the pivot.
    return Rect::FromMinMax(-m_sprite->Pivot() * size, (1.0f - m_sprite->Pivot()) * size);
}

} // namespace tarnwick
