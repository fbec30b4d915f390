/*
 * Hands a component's points to its `LineStyle`, taken to world space first when they are kept in
 * the object's own space. The setters change only the stored points and style; the band itself is
 * built afresh at each draw.
 */
#include "platform/render/LineRenderer.h"

#include "platform/Engine.h"
#include "platform/render/Mesh.h"

namespace tarnwick {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Add("positions", m_positions);
    fields.Add("useWorldSpace", m_useWorldSpace);
    fields.Add("loop", m_loop);
    style.Describe(fields);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions)
{
    m_positions.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPositions(std::span<const Vec2> positions)
{
    m_positions.clear();
    for (const Vec2& position : positions) {
        m_positions.emplace_back(position, 0.0f);
    }
}

// A width curve would win over both ends, so it goes, and the multiplier returns to one.
void LineRenderer::SetWidth(float width)
{
    style.startWidth = width;
    style.endWidth = width;
    style.widthMultiplier = 1.0f;
    style.widthCurve.reset();
}

void LineRenderer::SetColor(Color color)
{
    style.startColor = color;
    style.endColor = color;
    style.colorGradient.reset();
}

// World points are already where they are drawn, so their local box serves unchanged.
Rect LineRenderer::Bounds() const
{
    return m_useWorldSpace ? LocalBounds() : Renderer::Bounds();
}

Rect LineRenderer::LocalBounds() const
{
    return BoundsOf(m_positions, std::max(style.WidthAt(0.0f), style.WidthAt(1.0f)) / 2.0f);
}

void LineRenderer::DrawGeometry(Painter& painter)
{
    // Kept as a member so that its memory serves the next draw.
    m_worldPositions.clear();
    for (const Vec3& position : m_positions) {
        m_worldPositions.push_back(m_useWorldSpace ? position : GetTransform()->TransformPoint(position));
    }
    style.Draw(painter, m_worldPositions, m_loop);
}

} // namespace tarnwick
