/*
 * Draws a sprite or a plain colour into a rectangle, wholly or up to a fill amount, and reports
 * the sprite's size to the layout. Paint settles the area and the material, then hands over to
 * PaintWhole or PaintFilled. Straight fills clip a whole painting, while radial ones are put
 * together from triangles.
 */
#include "platform/ui/Image.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"

namespace tarnwick {

REGISTER_COMPONENT(Image);

namespace {

constexpr int OctantCount = 8;
/// How far a bar's clip reaches past its sides, so that it leaves the sprite's shadow alone.
constexpr float FillClipSpill = 32.0f;

// The smaller scale wins, so the result touches two opposite sides and stays centred: a 50x50
// sprite in a 200x100 rectangle has scales 4 and 2 and becomes 100x100.
Rect FitInside(const Rect& rect, Vec2 size)
{
    const Vec2 scales = rect.Size() / size;
    return Rect::FromCenter(rect.Center(), size * std::min(scales.x, scales.y));
}

/// Where a hand that has made that part of a turn from the top meets the edge of the unit square.
Vec2 DialPoint(float turn, bool anticlockwise)
{
    const Vec2 hand = Direction(90.0f + (anticlockwise ? 360.0f : -360.0f) * turn);
    // Dividing by the larger component pushes the unit hand out to the square's edge: an eighth of
    // a turn clockwise gives the corner (1, 1), a quarter gives (1, 0.5).
    return Vec2(0.5f) + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("type", m_type);
    fields.Add("preserveAspect", m_preserveAspect);
    fields.Add("borderScale", m_borderScale);
    fields.Add("fillMethod", m_fillMethod);
    fields.Add("fillAmount", m_fillAmount);
    fields.Add("fillReversed", m_fillReversed);
}

void Image::SetSprite(Asset<Sprite> sprite)
{
    if (sprite != m_sprite) {
        m_sprite = std::move(sprite);
        SetLayoutDirty();
    }
}

void Image::SetNativeSize()
{
    if (m_sprite) {
        GetRectTransform()->SetSize(Axis::Horizontal, m_sprite->PixelSize().x);
        GetRectTransform()->SetSize(Axis::Vertical, m_sprite->PixelSize().y);
    }
}

void Image::Paint(Painter& painter, const Rect& rect, Color color)
{
    const Rect area = m_sprite && m_preserveAspect ? FitInside(rect, m_sprite->PixelSize()) : rect;
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    painter.SetMaterial(m_material.get());
    // A full fill takes the plain path without a clip, and an empty one draws nothing.
    if (m_type != Type::Filled || m_fillAmount >= 1.0f) {
        PaintWhole(painter, area, color);
    } else if (m_fillAmount > 0.0f) {
        PaintFilled(painter, area, color);
    }
    // Resets the painter, so that what is drawn next does not inherit this material.
    painter.SetMaterial(nullptr);
}

LayoutSize Image::Measure(Axis axis)
{
    // A bordered sprite can stretch, so it states no opinion, as does a missing one.
    if (!m_sprite || m_sprite->HasBorder()) {
        return {};
    }
    return {.preferred = m_sprite->PixelSize()[Index(axis)]};
}

void Image::PaintWhole(Painter& painter, const Rect& rect, Color color) const
{
    if (!m_sprite) {
        painter.DrawRect(nullptr, rect, color);
        return;
    }
    SpriteFill fill{.unitsPerPixel = m_borderScale};
    if (m_type == Type::Tiled) {
        // Filled images with borders get here too, since only Simple is ruled out.
        fill.mode = SpriteDrawMode::Tiled;
    } else if (m_type != Type::Simple && !m_preserveAspect && m_sprite->HasBorder()) {
        fill.mode = SpriteDrawMode::Sliced;
    }
    painter.DrawSprite(*m_sprite, rect, color, fill);
}

void Image::PaintFilled(Painter& painter, const Rect& rect, Color color) const
{
    if (m_fillMethod == FillMethod::Radial) {
        // The square's corners lie at odd eighths of a turn, so with steps of an eighth no
        // triangle cuts across one. An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
        for (float start = 0.0f; start < m_fillAmount; start += 1.0f / OctantCount) {
            const float end = std::min(start + 1.0f / OctantCount, m_fillAmount);
            const Vec2 wedge[] = {Vec2(0.5f), DialPoint(start, m_fillReversed), DialPoint(end, m_fillReversed)};
            painter.DrawSpritePart(m_sprite ? *m_sprite : *Sprite::White(), rect, color, wedge);
        }
        return;
    }
    const int i = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Only the side where the fill ends is cut exactly. For x from 0 to 200 and an amount of 0.25,
    // the clip runs from -32 to 50, or from 150 to 232 when reversed.
    Vec2 min = rect.Min() - FillClipSpill;
    Vec2 max = rect.Max() + FillClipSpill;
    if (m_fillReversed) {
        min[i] = rect.Max()[i] - rect.Size()[i] * m_fillAmount;
    } else {
        max[i] = rect.Min()[i] + rect.Size()[i] * m_fillAmount;
    }
    painter.PushClip(Rect::FromMinMax(min, max));
    // Painted at full size under the clip, so the sprite is cut off and not squeezed.
    PaintWhole(painter, rect, color);
    painter.PopClip();
}

} // namespace tarnwick
