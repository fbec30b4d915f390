/*
 * Measures convex pieces and builds and chains the frames that place them.
 */
#include "platform/physics/PhysicsShape2D.h"

#include "platform/physics/Geometry.h"

namespace tarnwick {

float PhysicsShape2D::Area() const
{
    return IsCircle() ? Pi * radius * radius : Geometry::SignedArea(vertices);
}

ShapeFrame ShapeFrame::Of(Vec2 position, float degrees, Vec2 scale)
{
    const Vec2 right = Direction(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
}

ShapeFrame ShapeFrame::operator*(const ShapeFrame& inner) const
{
    // The inner origin is a point and gets shifted; the axes are directions and do not.
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
}

} // namespace tarnwick
