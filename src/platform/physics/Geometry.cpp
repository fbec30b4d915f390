/*
 * Turns outlines, boxes and circles into convex pieces for the solver, and computes mass, bounds,
 * closest points and casts on such pieces. Decompose drops needless points, cuts the outline into
 * triangles and merges them again while they stay convex and within the vertex limit. The ear,
 * convexity, inside and mass tests count a left turn as positive, so vertices must run
 * anticlockwise by then. A shape is a core of vertices plus a radius; closest points and casts
 * work on the core first and account for the radius afterwards.
 */
#include "platform/physics/Geometry.h"

namespace tarnwick::Geometry {

namespace {

using Outline = std::vector<Vec2>;

/// The solver's limit for one convex piece.
constexpr std::size_t MaxPieceVertices = 8;
constexpr std::size_t MaxOutlineVertices = 512;
constexpr float MaxCoordinate = 1.0e6f;
// Serves as a length in Simplified and Cast, as the sine of an angle in IsStraight and as an area
// in IsSimpleOutline, so a change shifts all of these.
constexpr float Tolerance = 1.0e-4f;
constexpr float MinimumArea = 1.0e-7f;

template <class List>
Vec2 At(const List& outline, std::size_t index)
{
    // The index wraps round, so callers write "i + size - 1" for the previous point, which keeps
    // the unsigned index from going below zero. The outline must not be empty.
    return outline[index % outline.size()];
}

/// Positive when the path a, b, c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return Cross(b - a, c - b);
}

bool IsStraight(Vec2 a, Vec2 b, Vec2 c)
{
    // Turn is the product of both lengths and the sine of the angle, so scaling the tolerance by
    // the lengths makes the test independent of size. A path that doubles back on itself counts as
    // straight too.
    return std::abs(Turn(a, b, c)) <= Tolerance * Distance(a, b) * Distance(b, c);
}

/// Drops repeated points and points that lie on a line with their neighbours.
Outline Simplified(Outline outline)
{
    // Dropping a point gives its neighbours new neighbours, so passes repeat until one drops
    // nothing. The index stays put after an erase because the next point has moved into its place.
    // A fully flat outline ends with two points.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (std::size_t i = 0; i < outline.size() && outline.size() >= 3;) {
            const Vec2 before = At(outline, i + outline.size() - 1);
            if (Distance(before, outline[i]) < Tolerance || IsStraight(before, outline[i], At(outline, i + 1))) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            } else {
                ++i;
            }
        }
    }
    return outline;
}

bool SidesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    // Each segment must have the other's ends strictly on opposite sides. Merely touching, or
    // sharing an end, makes a product zero and does not count.
    return Turn(a, b, c) * Turn(a, b, d) < 0.0f && Turn(c, d, a) * Turn(c, d, b) < 0.0f;
}

bool IsEar(const Outline& outline, std::size_t tip)
{
    const Vec2 a = At(outline, tip + outline.size() - 1);
    const Vec2 b = outline[tip];
    const Vec2 c = At(outline, tip + 1);
    const auto intrudes = [&](Vec2 point) {
        // Corners are compared by position, so another vertex at the same place does not block the
        // ear. Other points on the triangle's border do block it.
        const bool isCorner = point == a || point == b || point == c;
        return !isCorner && Turn(a, b, point) >= 0.0f && Turn(b, c, point) >= 0.0f && Turn(c, a, point) >= 0.0f;
    };
    return Turn(a, b, c) > 0.0f && std::ranges::none_of(outline, intrudes);
}

/// Cuts off the ear with the shortest base each time, which avoids slivers.
std::vector<Outline> Triangulate(Outline outline)
{
    std::vector<Outline> triangles;
    while (outline.size() >= 3) {
        std::size_t best = outline.size();
        float bestBase = Infinity;
        for (std::size_t tip = 0; tip < outline.size(); ++tip) {
            const float base = SqrLength(At(outline, tip + outline.size() - 1) - At(outline, tip + 1));
            // The cheap length test comes first because IsEar scans the whole outline.
            if (base < bestBase && IsEar(outline, tip)) {
                best = tip;
                bestBase = base;
            }
        }
        // With no ear left the loop could not shrink the outline any more, so it ends with the
        // triangles found so far.
        if (best == outline.size()) {
            break;
        }
        triangles.push_back({At(outline, best + outline.size() - 1), outline[best], At(outline, best + 1)});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return triangles;
}

bool IsConvex(const Outline& outline)
{
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (Turn(outline[i], At(outline, i + 1), At(outline, i + 2)) < 0.0f) {
            return false;
        }
    }
    return true;
}

/// The union of two pieces that share a side; empty when they share none.
Outline Joined(const Outline& first, const Outline& second)
{
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j) {
            // Both pieces run anticlockwise, so a shared side appears in opposite directions.
            // Exact comparison works because the pieces hold copies of the same outline's points.
            if (first[i] != At(second, j + 1) || At(first, i + 1) != second[j]) {
                continue;
            }
            Outline joined;
            // This copies everything but first[i], and the next loop everything but second[j];
            // each is supplied by the other piece. Two triangles thus give 3 + 3 - 2 = 4 points.
            for (std::size_t k = 1; k < first.size(); ++k) {
                joined.push_back(At(first, i + k));
            }
            for (std::size_t k = 1; k < second.size(); ++k) {
                joined.push_back(At(second, j + k));
            }
            return joined;
        }
    }
    return {};
}

std::vector<Outline> MergeConvex(std::vector<Outline> pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            Outline joined = Joined(pieces[i], pieces[j]);
            if (!joined.empty() && joined.size() <= MaxPieceVertices && IsConvex(joined)) {
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                // The grown piece may now fit with pieces that it was refused before, so the
                // search starts again just after i.
                j = i;
            }
        }
    }
    return pieces;
}

void MakeAnticlockwise(Outline& outline)
{
    if (SignedArea(outline) < 0.0f) {
        std::ranges::reverse(outline);
    }
}

/// The frame with no axis so short that a shape of that size would be thinner than `MinimumSize`.
ShapeFrame Thickened(ShapeFrame frame, Vec2 size)
{
    // The shortest axis length that still gives the minimum thickness: a shape 2 wide needs an x
    // axis of at least 0.002 / 2 = 0.001.
    const Vec2 least = MinimumSize / size;
    if (Length(frame.xAxis) < least.x) {
        // A collapsed x axis has no direction of its own, so it is taken at a right angle to y, or
        // as (1, 0) if y is zero too. Only then can the y axis be derived from x without dividing
        // by zero.
        const Vec2 across = Normalized(-Perpendicular(frame.yAxis));
        frame.xAxis = (across == Vec2() ? Vec2(1.0f, 0.0f) : across) * least.x;
    }
    if (Length(frame.yAxis) < least.y) {
        frame.yAxis = Perpendicular(frame.xAxis) / Length(frame.xAxis) * least.y;
    }
    return frame;
}

PhysicsShape2D Polygon(Outline outline, const ShapeFrame& frame)
{
    for (Vec2& point : outline) {
        point = frame.Point(point);
    }
    // This has to follow the mapping, as a mirroring frame reverses the winding.
    MakeAnticlockwise(outline);
    return {std::move(outline)};
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point)
{
    // The fraction along the segment: from (0, 0) to (4, 0), the point (1, 3) gives 4 / 16 = 0.25.
    // The lower bound on the divisor covers a segment of no length, as with a circle's single
    // vertex.
    return Lerp(from, to, Dot(point - from, to - from) / std::max(SqrLength(to - from), MinimumArea));
}

/// Leaves the shape's radius out.
Vec2 ClosestOnCore(const Outline& vertices, Vec2 point)
{
    // A single vertex or an edge has no inside. For a polygon, the point must lie on or left of
    // every side.
    bool inside = vertices.size() >= 3;
    Vec2 closest = vertices.front();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        inside = inside && Turn(vertices[i], At(vertices, i + 1), point) >= 0.0f;
        const Vec2 candidate = ClosestOnSegment(vertices[i], At(vertices, i + 1), point);
        if (SqrLength(candidate - point) < SqrLength(closest - point)) {
            closest = candidate;
        }
    }
    return inside ? point : closest;
}

/// The outward normal of the side through which a ray along `direction` has come to `point`.
Vec2 FacingSideNormal(const Outline& vertices, Vec2 point, Vec2 direction)
{
    Vec2 normal = -direction;
    float nearest = Infinity;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 outward = Normalized(Perpendicular(vertices[i] - At(vertices, i + 1)));
        const float gap = Distance(ClosestOnSegment(vertices[i], At(vertices, i + 1), point), point);
        // Sides facing away from the ray are passed over, so a two-vertex edge yields the normal
        // on the side that the ray came from.
        if (gap < nearest && Dot(outward, direction) < 0.0f) {
            nearest = gap;
            normal = outward;
        }
    }
    return normal;
}

} // namespace

void MassProperties::Add(const PhysicsShape2D& shape, float density)
{
    const Vec2 first = shape.vertices.front();
    if (shape.IsCircle()) {
        const float added = density * shape.Area();
        mass += added;
        moment += added * first;
        // The disc's own inertia plus mass times squared distance to the origin. With one vertex,
        // the triangle loop below then adds nothing.
        inertia += added * (shape.radius * shape.radius / 2.0f + SqrLength(first));
    }
    // The polygon is summed as a fan of triangles round its first vertex. For (0, 0), (1, 0), (0,
    // 1) at density 1, the mass is 0.5 and the inertia 0.5 * (0 + 1 + 1 + 2) / 12 = 1/6.
    for (std::size_t i = 1; i + 1 < shape.vertices.size(); ++i) {
        const Vec2 second = shape.vertices[i];
        const Vec2 third = shape.vertices[i + 1];
        const Vec2 sum = first + second + third;
        const float added = density * Turn(first, second, third) / 2.0f;
        mass += added;
        moment += added * sum / 3.0f;
        inertia += added * (SqrLength(first) + SqrLength(second) + SqrLength(third) + SqrLength(sum)) / 12.0f;
    }
}

float SignedArea(std::span<const Vec2> outline)
{
    float twice = 0.0f;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        // Turn gives twice a triangle's signed area. In a concave outline, the parts of the fan
        // that lie outside cancel out.
        twice += Turn(outline[0], outline[i], outline[i + 1]);
    }
    return twice / 2.0f;
}

bool IsSimpleOutline(std::span<const Vec2> points)
{
    if (points.size() > MaxOutlineVertices || !IsUsable({{points.begin(), points.end()}})) {
        return false;
    }
    const Outline outline = Simplified({points.begin(), points.end()});
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Starting at i + 2 skips the adjoining side and keeps i + 1 in range. The last side does
        // adjoin the first, but their shared point makes the crossing test fail.
        for (std::size_t j = i + 2; j < outline.size(); ++j) {
            if (SidesCross(outline[i], outline[i + 1], outline[j], At(outline, j + 1))) {
                return false;
            }
        }
    }
    return std::abs(SignedArea(outline)) > Tolerance;
}

std::vector<PhysicsShape2D> Decompose(std::span<const Vec2> points, const ShapeFrame& frame)
{
    if (!IsSimpleOutline(points)) {
        return {};
    }
    PhysicsShape2D whole{Simplified({points.begin(), points.end()})};
    MakeAnticlockwise(whole.vertices);
    // The cutting below works on the unscaled outline, so the frame cannot change how it is
    // divided; only the finished pieces are mapped.
    const ShapeFrame thickened = Thickened(frame, Bounds({&whole, 1}).Size());

    std::vector<PhysicsShape2D> shapes;
    for (Outline& piece : MergeConvex(Triangulate(whole.vertices))) {
        // Merging can leave points in the middle of a straight side, hence the second
        // simplification.
        shapes.push_back(Polygon(Simplified(std::move(piece)), thickened));
        if (shapes.back().Area() < MinimumArea) {
            shapes.pop_back();
        }
    }
    return shapes;
}

PhysicsShape2D Box(Vec2 size, const ShapeFrame& frame)
{
    // Negative sizes count as positive, and a size of (0, 2) becomes 0.002 by 2.
    const Vec2 whole = glm::max(glm::abs(size), MinimumSize);
    const Vec2 half = whole / 2.0f;
    return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, Thickened(frame, whole));
}

PhysicsShape2D Circle(Vec2 center, float radius)
{
    return {{center}, std::max(radius, MinimumSize / 2.0f)};
}

PhysicsShape2D Transformed(PhysicsShape2D shape, const ShapeFrame& rigidFrame)
{
    for (Vec2& vertex : shape.vertices) {
        // The radius stays as it is, which holds only for a frame that does not scale.
        vertex = rigidFrame.Point(vertex);
    }
    return shape;
}

bool IsUsable(const PhysicsShape2D& shape)
{
    const auto isInRange = [](Vec2 v) { return std::abs(v.x) <= MaxCoordinate && std::abs(v.y) <= MaxCoordinate; };
    // Comparisons with NaN are false, so NaN fails here along with infinity.
    return !shape.vertices.empty() && shape.radius <= MaxCoordinate && std::ranges::all_of(shape.vertices, isInRange);
}

Rect Bounds(std::span<const PhysicsShape2D> shapes)
{
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const PhysicsShape2D& shape : shapes) {
        for (const Vec2& vertex : shape.vertices) {
            min = glm::min(min, vertex - shape.radius);
            max = glm::max(max, vertex + shape.radius);
        }
    }
    return Rect::FromMinMax(min, max);
}

Vec2 ClosestPoint(const PhysicsShape2D& shape, Vec2 point)
{
    const Vec2 core = ClosestOnCore(shape.vertices, point);
    // For a circle of radius 1 at the origin, the point (3, 0) has its core point at (0, 0) and
    // moves out to (1, 0).
    return Distance(core, point) <= shape.radius ? point : core + Normalized(point - core) * shape.radius;
}

std::optional<CastHit> Cast(const PhysicsShape2D& shape, Vec2 origin, float radius, Vec2 direction, float distance)
{
    // Newton's method on the gap, which is convex along the path and so is never overshot.
    constexpr int MaxIterations = 32;
    // Adding both radii reduces the cast to a point moving towards the core. Radii 0.5 and 1 with
    // centres 5 apart, head on, give a gap of 3.5 and a hit at 3.5.
    const float reach = radius + shape.radius;
    float travelled = 0.0f;
    for (int i = 0; i < MaxIterations && travelled <= distance; ++i) {
        const Vec2 center = origin + direction * travelled;
        const Vec2 away = center - ClosestOnCore(shape.vertices, center);
        const float gap = Length(away) - reach;
        if (gap <= Tolerance) {
            if (i == 0) {
                // Already touching at the start: there is no side of entry, so the normal simply
                // opposes the motion.
                return CastHit{0.0f, -direction};
            }
            return CastHit{
                travelled, reach > 0.0f ? Normalized(away) : FacingSideNormal(shape.vertices, center, direction)};
        }
        // How much the gap closes per unit travelled, which needs a unit direction. Length(away)
        // exceeds the tolerance here, so the division is sound. At zero or less, the gap will not
        // shrink further on, so the cast misses.
        const float approach = -Dot(away, direction) / Length(away);
        if (approach <= 0.0f) {
            break;
        }
        travelled += gap / approach;
    }
    return std::nullopt;
}

} // namespace tarnwick::Geometry
