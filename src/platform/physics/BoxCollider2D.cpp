/*
 * Gives a collider a single box, built from its size and the frame it is handed; a new size marks
 * the old shapes as stale.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Geometry.h"

namespace tarnwick {

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Describe(Fields& fields)
{
    Collider2D::Describe(fields);
    fields.Add("size", m_size);
}

void BoxCollider2D::SetSize(Vec2 size)
{
    // Setting the same size again keeps the shapes.
    if (std::exchange(m_size, size) != size) {
        Invalidate();
    }
}

std::vector<PhysicsShape2D> BoxCollider2D::BuildShapes(const ShapeFrame& frame) const
{
    return {Geometry::Box(m_size, frame)};
}

} // namespace tarnwick
