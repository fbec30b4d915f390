/*
 * Gives a collider a single circle about the frame's origin; a changed radius marks the old shape
 * as stale.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Geometry.h"

namespace tarnwick {

REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(Fields& fields)
{
    Collider2D::Describe(fields);
    fields.Add("radius", m_radius);
}

void CircleCollider2D::SetRadius(float radius)
{
    if (std::exchange(m_radius, radius) != radius) {
        Invalidate();
    }
}

std::vector<PhysicsShape2D> CircleCollider2D::BuildShapes(const ShapeFrame& frame) const
{
    // The result stays a circle under uneven scale: radius 0.5 scaled by 2 and 3 becomes 1.5.
    return {Geometry::Circle(frame.origin, m_radius * std::max(Length(frame.xAxis), Length(frame.yAxis)))};
}

} // namespace tarnwick
