/*
 * Turns the engine's shapes into Box2D fixtures, answers distance and overlap questions about
 * placed shapes, and keeps two revision counters by which callers can tell whether earlier results
 * still hold. The counters are shared by all worlds: one rises with every marked change, the other
 * stays put when bodies merely moved without disturbing sleepers. `WakeNeighbours` reports whether
 * it woke anything, which lets a caller choose between the two marks.
 */
#include "platform/physics/backend/Box2D.h"

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

std::uint64_t physicsRevision = 0;
std::uint64_t sleepRevision = 0;

/// The solver rests polygons a skin apart. Shrunk by this much, blocks rest exactly where their outlines meet.
constexpr float SkinInset = b2_polygonRadius - b2_linearSlop / 2.0f;
constexpr float MinimumSide = 1.0e-4f;
constexpr float MinimumEdgeLength = 2.0f * b2_linearSlop;

/// Leaves a polygon as it is when it is too small or too pointed to shrink.
void ShrinkBySkin(b2PolygonShape& polygon)
{
    constexpr float SharpestCorner = 0.05f;
    const int count = polygon.m_count;
    std::array<b2Vec2, b2_maxPolygonVertices> shrunk;
    for (int i = 0; i < count; ++i) {
        // Normal i belongs to the side from vertex i to the next, so this and normal i are the
        // sides that meet at vertex i.
        const b2Vec2 before = polygon.m_normals[(i + count - 1) % count];
        const float bluntness = 1.0f + b2Dot(before, polygon.m_normals[i]);
        // One plus the cosine of the angle between the normals: 1 at a right angle, below 0.05 at
        // corners sharper than about 18 degrees, where the division would throw the vertex far
        // inward.
        if (bluntness < SharpestCorner) {
            return;
        }
        // Moves both sides in by `SkinInset`. A square's corner shifts by that much along each
        // axis, so its sides lose twice the inset.
        shrunk[i] = polygon.m_vertices[i] - (SkinInset / bluntness) * (before + polygon.m_normals[i]);
    }
    for (int i = 0; i < count; ++i) {
        // This is the signed length of the shrunk side, negative when the side has flipped over.
        // The results wait in `shrunk`, so returning here leaves the polygon whole.
        if (b2Cross(polygon.m_normals[i], shrunk[(i + 1) % count] - shrunk[i]) < b2_linearSlop) {
            return;
        }
    }
    std::copy_n(shrunk.begin(), count, polygon.m_vertices);
}

/// Filled in by hand, since the library's own way asserts on a small polygon.
bool MakePolygon(const std::vector<Vec2>& vertices, b2PolygonShape& polygon)
{
    // The count must not exceed `b2_maxPolygonVertices`, the size of the shape's arrays. The shape
    // must be fresh, since the centroid is added to its initial zero. After a false return it is
    // only partly filled.
    polygon.m_count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 side = vertices[(i + 1) % vertices.size()] - vertices[i];
        if (Length(side) < MinimumSide) {
            return false;
        }
        polygon.m_vertices[i] = ToBox2D(vertices[i]);
        polygon.m_normals[i] = ToBox2D(-Perpendicular(side) / Length(side));
        polygon.m_centroid += ToBox2D(vertices[i] / static_cast<float>(vertices.size()));
    }
    ShrinkBySkin(polygon);
    return true;
}

/// The proxy points into `storage`.
void MakeProxy(const PhysicsShape2D& shape, std::span<b2Vec2> storage, b2DistanceProxy& proxy)
{
    std::ranges::transform(shape.vertices, storage.begin(), ToBox2D);
    proxy.Set(storage.data(), static_cast<int>(shape.vertices.size()), shape.radius);
}

/// Farther inside a polygon than this, a point of another shape means that the two overlap, whatever rounding the
/// search for their distance meets.
constexpr float ClearInside = b2_linearSlop;

/// Whether `point`, in the polygon's own frame, lies inside the polygon and clear of each of its sides by
/// `ClearInside`: on the same side of every one of them, whichever way round the polygon goes.
bool IsClearlyInside(b2Vec2 point, const PhysicsShape2D& polygon)
{
    const std::size_t count = polygon.vertices.size();
    float side = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const b2Vec2 start = ToBox2D(polygon.vertices[i]);
        const b2Vec2 edge = ToBox2D(polygon.vertices[(i + 1) % count]) - start;
        const float cross = b2Cross(edge, point - start);
        // Compares the distance to the side's line without a square root: a cross product of 0.06
        // on a side of length 2 means 0.03. The negated test also rejects a side of no length and
        // NaN. A change of sign means that the point is beyond some side.
        if (!(cross * cross > ClearInside * ClearInside * edge.LengthSquared()) || cross * side < 0.0f) {
            return false;
        }
        side = cross;
    }
    return true;
}

} // namespace

ShapeFrame FrameOf(const b2Body& body)
{
    const b2Transform& pose = body.GetTransform();
    // `pose.p` is the body's origin, not its centre of mass.
    return {ToVec2(pose.q.GetXAxis()), ToVec2(pose.q.GetYAxis()), ToVec2(pose.p)};
}

b2Fixture* CreateFixture(b2Body& body, const PhysicsShape2D& shape, b2FixtureDef definition)
{
    b2CircleShape circle;
    b2EdgeShape edge;
    b2PolygonShape polygon;
    if (shape.IsCircle()) {
        circle.m_p = ToBox2D(shape.vertices[0]);
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    } else if (shape.IsEdge() && Distance(shape.vertices[0], shape.vertices[1]) >= MinimumEdgeLength) {
        edge.SetTwoSided(ToBox2D(shape.vertices[0]), ToBox2D(shape.vertices[1]));
        definition.shape = &edge;
    } else if (!shape.IsEdge() && MakePolygon(shape.vertices, polygon)) {
        definition.shape = &polygon;
    } else {
        // Too short an edge or polygon side gives no fixture, so callers must expect null.
        return nullptr;
    }
    // The solver clones the shape, so the local ones may go out of scope.
    return body.CreateFixture(&definition);
}

bool AreWithin(const PlacedShapes& a, const PlacedShapes& b, float gap)
{
    std::array<b2Vec2, b2_maxPolygonVertices> verticesA;
    std::array<b2Vec2, b2_maxPolygonVertices> verticesB;
    b2DistanceInput input;
    input.transformA = a.pose;
    input.transformB = b.pose;
    input.useRadii = true;
    for (const PhysicsShape2D& shapeA : a.shapes) {
        MakeProxy(shapeA, verticesA, input.proxyA);
        for (const PhysicsShape2D& shapeB : b.shapes) {
            MakeProxy(shapeB, verticesB, input.proxyB);
            b2SimplexCache cache{};
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // The distance excludes the radii and is 0 on overlap: circles of radius 1 with
            // centres 2.5 apart are 0.5 apart. The small allowance lets touching shapes pass with
            // a gap of 0 despite rounding.
            if (output.distance <= gap + 10.0f * b2_epsilon) {
                return true;
            }
        }
    }
    return false;
}

bool HasPointClearlyInside(const PlacedShapes& shapes, const PlacedShapes& polygons)
{
    return std::ranges::any_of(polygons.shapes, [&](const PhysicsShape2D& polygon) {
        // Only vertices are tested, and for a circle its centre, so two bars that cross without a
        // corner inside each other give false.
        return polygon.vertices.size() >= 3 && std::ranges::any_of(shapes.shapes, [&](const PhysicsShape2D& shape) {
            return std::ranges::any_of(shape.vertices, [&](Vec2 vertex) {
                return IsClearlyInside(b2MulT(polygons.pose, b2Mul(shapes.pose, ToBox2D(vertex))), polygon);
            });
        });
    });
}

bool WakeNeighbours(b2Body& body)
{
    // A body that has just been placed has no contacts yet at its new pose; without this search
    // only the neighbours at the old one would be found.
    FindNewContacts(*body.GetWorld());
    bool wokeOne = false;
    const auto wake = [&wokeOne](b2Body& other) {
        // Static bodies do not count as woken, since they never sleep in a way that matters to a
        // caller.
        wokeOne = wokeOne || (!other.IsAwake() && other.GetType() != b2_staticBody);
        other.SetAwake(true);
    };
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        wake(*edge->other);
    }
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr; edge = edge->next) {
        wake(*edge->other);
    }
    return wokeOne;
}

void FindNewContacts(b2World& world)
{
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
}

std::uint64_t PhysicsRevision()
{
    return physicsRevision;
}

void MarkPhysicsChanged()
{
    ++physicsRevision;
    ++sleepRevision;
}

std::uint64_t SleepRevision()
{
    return sleepRevision;
}

void MarkBodiesMoved()
{
    // Leaves the sleep revision alone: from 7 and 4 the counters go to 8 and 4, so what was kept
    // about sleeping bodies stays valid.
    ++physicsRevision;
}

bool HasAwakeBody(const b2World& world)
{
    // Stops at the first awake body, so the whole list is walked only when everything sleeps.
    for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->IsAwake()) {
            return true;
        }
    }
    return false;
}

} // namespace tarnwick
