#pragma once

#include "platform/physics/PhysicsShape2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <span>

namespace tarnwick {

inline b2Vec2 ToBox2D(Vec2 v)
{
    return {v.x, v.y};
}

inline Vec2 ToVec2(b2Vec2 v)
{
    return {v.x, v.y};
}

ShapeFrame FrameOf(const b2Body& body);
/// Adds the shape to the body, with the rest as `definition` says. Null for a shape too small for the solver.
b2Fixture* CreateFixture(b2Body& body, const PhysicsShape2D& shape, b2FixtureDef definition);

/// Shapes with the pose of the body that they are given for.
struct PlacedShapes {
    std::span<const PhysicsShape2D> shapes;
    b2Transform pose{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
};

/// Whether any shape of one is at most `gap` from any of the other.
bool AreWithin(const PlacedShapes& a, const PlacedShapes& b, float gap);
/// Whether a point of one of `shapes` lies clearly inside one of the convex polygons of `polygons`, so that they
/// overlap: a cheaper answer than the distance's, where it is given.
bool HasPointClearlyInside(const PlacedShapes& shapes, const PlacedShapes& polygons);
/// Wakes whatever touches the body, is about to, or is joined to it. Whether one of them slept.
bool WakeNeighbours(b2Body& body);
/// Makes contacts for what was moved or changed since the last step, which the next would otherwise miss.
void FindNewContacts(b2World& world);
/// Whether any body is awake. The solver moves no body in a step that begins without one.
bool HasAwakeBody(const b2World& world);
/// Moves on whenever any world may have changed where something is, what it is made of, what it meets or whether it
/// sleeps: a step with a body awake, a body placed, retyped, pushed, given a speed or a setting, woken or put to sleep,
/// fixtures made or refiltered, a joint made or let go, a contact begun or ended. While it stands still, what touches
/// what stays the same, and every body that slept still sleeps with no speed.
std::uint64_t PhysicsRevision();
void MarkPhysicsChanged();
/// Moves on with the physics revision, but not for what changes only bodies that are awake: a step that moves them and
/// wakes no other, a contact that begins or ends (the step tells the bodies it wakes), a push or a setting. While it
/// stands still, every body that slept still sleeps, with the speed and settings it had.
std::uint64_t SleepRevision();
/// Only awake bodies have changed.
void MarkBodiesMoved();

} // namespace tarnwick
