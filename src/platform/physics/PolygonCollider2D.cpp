/*
 * Keeps outlines as one first path plus a list of further ones, and turns them into convex shapes
 * on demand. Loading refuses a bad outline, while SetPath stores what it is given.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Geometry.h"

namespace tarnwick {

REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Describe(Fields& fields)
{
    Collider2D::Describe(fields);
    fields.Add("points", m_points);
    fields.Add("morePaths", m_morePaths);
}

bool PolygonCollider2D::IsValidOutline(const std::vector<Vec2>& points)
{
    return Geometry::IsSimpleOutline(points);
}

void PolygonCollider2D::OnLoaded()
{
    for (int i = 0; i < PathCount(); ++i) {
        // An empty outline is allowed, as SetPath leaves such gaps.
        if (!GetPath(i).empty() && !IsValidOutline(GetPath(i))) {
            throw ContentError(fmt::format("outline {} encloses no area or crosses itself", i));
        }
    }
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points)
{
    SetPath(0, std::move(points));
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const
{
    // Path 1 is m_morePaths[0]; an index past the end throws.
    return index == 0 ? m_points : m_morePaths.at(static_cast<std::size_t>(index - 1));
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points)
{
    if (index >= PathCount()) {
        // With one path, SetPath(3, ...) grows the list to three, leaving paths 1 and 2 empty.
        m_morePaths.resize(static_cast<std::size_t>(index));
    }
    (index == 0 ? m_points : m_morePaths.at(static_cast<std::size_t>(index - 1))) = std::move(points);
    Invalidate();
}

std::vector<PhysicsShape2D> PolygonCollider2D::BuildShapes(const ShapeFrame& frame) const
{
    std::vector<PhysicsShape2D> shapes;
    for (int i = 0; i < PathCount(); ++i) {
        std::ranges::move(Geometry::Decompose(GetPath(i), frame), std::back_inserter(shapes));
    }
    return shapes;
}

} // namespace tarnwick
