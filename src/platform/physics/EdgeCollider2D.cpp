/*
 * Turns a list of points into two-vertex pieces, one for each neighbouring pair, without linking
 * the last point to the first.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Describe(Fields& fields)
{
    Collider2D::Describe(fields);
    fields.Add("points", m_points);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points)
{
    m_points = std::move(points);
    Invalidate();
}

std::vector<PhysicsShape2D> EdgeCollider2D::BuildShapes(const ShapeFrame& frame) const
{
    std::vector<PhysicsShape2D> edges;
    // Starting at 1 lets an empty or single-point list give no edges; three points give two.
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        edges.push_back({{frame.Point(m_points[i - 1]), frame.Point(m_points[i])}});
    }
    return edges;
}

} // namespace tarnwick
