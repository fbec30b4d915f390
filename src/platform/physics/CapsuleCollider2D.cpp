/*
 * Builds a capsule from a box and two circles, or from one circle when it is too short for a
 * straight part. Changes of size or direction go through Invalidate, as the shapes depend on both.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Geometry.h"

namespace tarnwick {

REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::Describe(Fields& fields)
{
    Collider2D::Describe(fields);
    fields.Add("size", m_size);
    fields.Add("direction", m_direction);
}

void CapsuleCollider2D::SetSize(Vec2 size)
{
    if (std::exchange(m_size, size) != size) {
        Invalidate();
    }
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction)
{
    if (std::exchange(m_direction, direction) != direction) {
        Invalidate();
    }
}

std::vector<PhysicsShape2D> CapsuleCollider2D::BuildShapes(const ShapeFrame& frame) const
{
    // The frame's axes carry the scale, so the lengths below are scaled ones.
    Vec2 along = frame.yAxis * m_size.y;
    Vec2 across = frame.xAxis * m_size.x;
    if (m_direction == CapsuleDirection2D::Horizontal) {
        std::swap(along, across);
    }
    const float width = Length(across);
    // The round ends take half the width each. An upright 0.5 by 1 leaves a straight part of 0.5,
    // with circles of radius 0.25 centred 0.25 either side of the middle.
    const float straight = Length(along) - width;
    // Also catches capsules wider than long, where the straight part is negative; the width then
    // sets the circle.
    if (straight < Geometry::MinimumSize) {
        return {Geometry::Circle(frame.origin, width / 2.0f)};
    }
    const Vec2 axis = Normalized(along);
    const Vec2 toEnd = axis * straight / 2.0f;
    // The box gets axes of length 1, as its size is already scaled.
    return {Geometry::Box({straight, width}, {axis, Perpendicular(axis), frame.origin}),
        Geometry::Circle(frame.origin - toEnd, width / 2.0f), Geometry::Circle(frame.origin + toEnd, width / 2.0f)};
}

} // namespace tarnwick
