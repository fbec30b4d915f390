/*
 * Gives free functions a path to the world that PhysicsWorld::Main() returns and to the shared
 * PhysicsSettings. Queries narrow down to two world calls: rays become circle casts of radius zero
 * and end in Cast, while points, circles, boxes and polygons become shapes and end in Overlap. The
 * single-result forms run the whole query and take its front, so they rely on the order in which
 * the world returns its results.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/Geometry.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/PhysicsSettings.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick::Physics2D {

namespace {

// Nothing found gives a default T: a RaycastHit2D that tests false, or an empty Ref.
template <class T>
T FirstOf(const std::vector<T>& found)
{
    return found.empty() ? T() : found.front();
}

std::vector<Ref<Collider2D>> Overlap(const PhysicsShape2D& shape, const ContactFilter2D& filter)
{
    return PhysicsWorld::Main()->Overlap({&shape, 1}, filter);
}

} // namespace

void Simulate(float seconds)
{
    PhysicsWorld::Main()->Simulate(seconds);
}

void SyncTransforms()
{
    PhysicsWorld::Main()->CatchUp();
}

std::uint64_t SleepRevision()
{
    return tarnwick::SleepRevision();
}

Vec2 Gravity()
{
    return PhysicsSettings::Current().gravity;
}

void SetGravity(Vec2 gravity)
{
    // An infinite or NaN gravity is dropped and the old one stays.
    if (IsFinite(gravity)) {
        PhysicsSettings::Current().gravity = gravity;
        PhysicsWorld::Main()->ApplySettings();
    }
}

float MaxTranslation()
{
    return PhysicsSettings::Current().maxTranslation;
}

void SetMaxTranslation(float unitsPerStep)
{
    // A request for 5 is stored as 2, and one for -1 as 0.
    PhysicsSettings::Current().maxTranslation = Clamp(unitsPerStep, 0.0f, DefaultMaxTranslation);
}

float DefaultContactOffset()
{
    return PhysicsSettings::Current().contactOffset;
}

void SetDefaultContactOffset(float distance)
{
    PhysicsSettings::Current().contactOffset = distance;
}

void IgnoreCollision(Ref<Collider2D> a, Ref<Collider2D> b, bool ignore)
{
    // Both references are dereferenced, so neither may be null. A repeated call with the same flag
    // stops here.
    if (GetIgnoreCollision(a, b) != ignore) {
        ColliderProxy::SetIgnored(*a, *b, ignore);
    }
}

bool GetIgnoreCollision(Ref<Collider2D> a, Ref<Collider2D> b)
{
    return ColliderProxy::AreIgnored(*a, *b);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (GetIgnoreLayerCollision(layerA, layerB) != ignore) {
        // The matrix holds which layers do collide, hence the negation.
        PhysicsSettings::Current().SetLayersCollide(layerA, layerB, !ignore);
    }
}

bool GetIgnoreLayerCollision(int layerA, int layerB)
{
    return !GetLayerCollisionMask(layerA).Contains(layerB);
}

LayerMask GetLayerCollisionMask(int layer)
{
    return PhysicsSettings::Current().matrix.at(static_cast<std::size_t>(layer));
}

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter)
{
    return FirstOf(RaycastAll(origin, direction, distance, filter));
}

std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, const ContactFilter2D& filter)
{
    return CircleCastAll(origin, 0.0f, direction, distance, filter);
}

RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, const ContactFilter2D& filter)
{
    return FirstOf(CircleCastAll(origin, radius, direction, distance, filter));
}

std::vector<RaycastHit2D> CircleCastAll(
    Vec2 origin, float radius, Vec2 direction, float distance, const ContactFilter2D& filter)
{
    // A negative radius casts as a ray.
    return PhysicsWorld::Main()->Cast(origin, std::max(radius, 0.0f), direction, distance, filter);
}

Ref<Collider2D> OverlapPoint(Vec2 point, const ContactFilter2D& filter)
{
    return FirstOf(OverlapPointAll(point, filter));
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, const ContactFilter2D& filter)
{
    // One vertex and the default radius of 0 make a circle that is just the point.
    return Overlap({{point}}, filter);
}

std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 center, float radius, const ContactFilter2D& filter)
{
    return Overlap(Geometry::Circle(center, radius), filter);
}

std::vector<Ref<Collider2D>> OverlapBoxAll(Vec2 center, Vec2 size, float degrees, const ContactFilter2D& filter)
{
    return Overlap(Geometry::Box(size, ShapeFrame::Of(center, degrees, Vec2(1.0f))), filter);
}

std::vector<Ref<Collider2D>> OverlapPolygonAll(const std::vector<Vec2>& outline, const ContactFilter2D& filter)
{
    // The default frame leaves the outline in world coordinates. Its convex pieces go into one
    // query, so a collider that touches two of them is still given once.
    return PhysicsWorld::Main()->Overlap(Geometry::Decompose(outline, {}), filter);
}

} // namespace tarnwick::Physics2D
