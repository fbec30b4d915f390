#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace tarnwick {

/// One convex piece of a collider: a circle (one vertex), an edge (two) or an anticlockwise polygon.
struct PhysicsShape2D {
    std::vector<Vec2> vertices;
    float radius = 0.0f;

    bool IsCircle() const { return vertices.size() == 1; }
    bool IsEdge() const { return vertices.size() == 2; }
    float Area() const;
};

/// The scale, mirror, turn and shift that take a collider's own coordinates into another frame.
struct ShapeFrame {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    static ShapeFrame Of(Vec2 position, float degrees, Vec2 scale);

    Vec2 Point(Vec2 local) const { return origin + Vector(local); }
    Vec2 Vector(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    /// `inner` first, then this.
    ShapeFrame operator*(const ShapeFrame& inner) const;
    bool operator==(const ShapeFrame&) const = default;
};

} // namespace tarnwick
