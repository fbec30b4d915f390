#pragma once

#include "platform/physics/Collider2D.h"

namespace tarnwick {

/// Closed outlines, convex or concave, in either winding. Fields: "points", and "morePaths" for further outlines.
/// An outline that `IsValidOutline` refuses gives no shape.
class PolygonCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    /// At least three finite points that enclose an area and whose sides do not cross.
    static bool IsValidOutline(const std::vector<Vec2>& points);

    void OnLoaded() override;

    /// The first outline.
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);
    int PathCount() const { return 1 + static_cast<int>(m_morePaths.size()); }
    const std::vector<Vec2>& GetPath(int index) const;
    /// Adds outlines as needed.
    void SetPath(int index, std::vector<Vec2> points);

private:
    std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const override;

    std::vector<Vec2> m_points;
    std::vector<std::vector<Vec2>> m_morePaths;
};

} // namespace tarnwick
