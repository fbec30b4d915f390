#pragma once

#include "platform/physics/PhysicsQuery2D.h"

#include <vector>

/// The main physical world. Nothing steps it but `Simulate`. Its settings are in content/Settings/Physics.json.
/// Queries see the transforms as they are now, give each collider once, and are ordered: casts by distance, overlaps
/// by when the colliders entered the world.
namespace tarnwick::Physics2D {

/// One step: transforms reach the bodies, the bodies move, the transforms follow, then the contacts are delivered.
void Simulate(float seconds);
/// Transforms reach the bodies now, and the pairs that may touch become contacts, as at the start of a step; nothing
/// moves and nothing is delivered. The solver orders the contacts that it finds together by a tree of bounds that
/// remembers where every collider has been, so two worlds built alike step alike only if they are caught up alike.
void SyncTransforms();
/// Moves on whenever a body that slept may have woken, been pushed, placed or given a speed or a setting, and whenever
/// bodies, colliders or joints come or go. What changes only awake bodies leaves it (a step that wakes no other, a
/// contact begun or ended, a push): while it stands still, every body that slept still sleeps as it did.
std::uint64_t SleepRevision();

Vec2 Gravity();
/// A change wakes every body.
void SetGravity(Vec2 gravity);
/// How far a body may move in one step. At most, and by default, `DefaultMaxTranslation`.
inline constexpr float DefaultMaxTranslation = 2.0f;
float MaxTranslation();
void SetMaxTranslation(float unitsPerStep);
/// Two colliders in contact stay so until they are further apart than this, so that a tremble is no new contact.
float DefaultContactOffset();
void SetDefaultContactOffset(float distance);

/// Lasts as long as both colliders do.
void IgnoreCollision(Ref<Collider2D> a, Ref<Collider2D> b, bool ignore = true);
bool GetIgnoreCollision(Ref<Collider2D> a, Ref<Collider2D> b);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);
/// The layers that this one collides with.
LayerMask GetLayerCollisionMask(int layer);

/// A zero direction or distance tests the origin alone.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, const ContactFilter2D& filter = {});
std::vector<RaycastHit2D> RaycastAll(
    Vec2 origin, Vec2 direction, float distance = Infinity, const ContactFilter2D& filter = {});
RaycastHit2D CircleCast(
    Vec2 origin, float radius, Vec2 direction, float distance = Infinity, const ContactFilter2D& filter = {});
std::vector<RaycastHit2D> CircleCastAll(
    Vec2 origin, float radius, Vec2 direction, float distance = Infinity, const ContactFilter2D& filter = {});

Ref<Collider2D> OverlapPoint(Vec2 point, const ContactFilter2D& filter = {});
std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, const ContactFilter2D& filter = {});
std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter = {});
std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, const ContactFilter2D& filter = {});
/// The outline may be concave.
std::vector<Ref<Collider2D>> OverlapPolygonAll(const std::vector<Vec2>& outline, const ContactFilter2D& filter = {});

} // namespace tarnwick::Physics2D
