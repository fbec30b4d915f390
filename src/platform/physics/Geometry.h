#pragma once

#include "platform/physics/PhysicsShape2D.h"

#include <span>

namespace tarnwick::Geometry {

/// The thinnest that a collider gets, so that it keeps its contacts and a mass on its way through a scale of zero.
inline constexpr float MinimumSize = 0.002f;

struct MassProperties {
    float mass = 0.0f;
    /// Mass times centre.
    Vec2 moment;
    /// About the origin.
    float inertia = 0.0f;

    void Add(const PhysicsShape2D& shape, float density);
};

struct CastHit {
    float distance = 0.0f;
    Vec2 normal;
};

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const Vec2> outline);
bool IsSimpleOutline(std::span<const Vec2> outline);
/// Convex pieces that cover an outline; none when it is not simple.
std::vector<PhysicsShape2D> Decompose(std::span<const Vec2> outline, const ShapeFrame& frame);
PhysicsShape2D Box(Vec2 size, const ShapeFrame& frame);
PhysicsShape2D Circle(Vec2 center, float radius);
PhysicsShape2D Transformed(PhysicsShape2D shape, const ShapeFrame& rigidFrame);
/// Finite, and small enough to be computed with.
bool IsUsable(const PhysicsShape2D& shape);

Rect Bounds(std::span<const PhysicsShape2D> shapes);
/// `point` itself when it is inside.
Vec2 ClosestPoint(const PhysicsShape2D& shape, Vec2 point);
/// Where a circle that moves along a unit direction first meets the shape.
std::optional<CastHit> Cast(const PhysicsShape2D& shape, Vec2 origin, float radius, Vec2 direction, float distance);

} // namespace tarnwick::Geometry
