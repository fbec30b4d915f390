#pragma once

#include "platform/render/LineStyle.h"
#include "platform/render/Renderer.h"

namespace tarnwick {

/// Draws a band through points, with its material's main texture or plain with smooth edges.
class LineRenderer final : public Renderer {
public:
    /// Adds "positions", "useWorldSpace", "loop" and the style's fields.
    void Describe(Fields& fields) override;

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count) { m_positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
    Vec3 GetPosition(int index) const { return m_positions.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, Vec3 position) { m_positions.at(static_cast<std::size_t>(index)) = position; }
    void SetPosition(int index, Vec2 position) { SetPosition(index, Vec3(position, 0.0f)); }
    const std::vector<Vec3>& Positions() const { return m_positions; }
    /// These set the count too.
    void SetPositions(std::span<const Vec3> positions);
    void SetPositions(std::span<const Vec2> positions);

    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    /// These set both ends alike.
    void SetWidth(float width);
    void SetColor(Color color);

    Rect Bounds() const override;

    LineStyle style;

private:
    Rect LocalBounds() const override;
    void DrawGeometry(Painter& painter) override;

    std::vector<Vec3> m_positions;
    std::vector<Vec3> m_worldPositions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

} // namespace tarnwick
