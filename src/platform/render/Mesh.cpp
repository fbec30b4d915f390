/*
 * Builds meshes from content, from an outline or as the built-in quad, and measures boxes round
 * points. An outline is triangulated by ear clipping: the clipper holds the indices of the corners
 * still left, finds one whose triangle contains no other corner, emits that triangle and removes
 * the corner. Its indices refer to the outline as given, so `Mesh::FromPolygon` keeps the vertices
 * in that order.
 */
#include "platform/render/Mesh.h"

#include "platform/Engine.h"

#include <numeric>

namespace tarnwick {

namespace {

/// Cuts the corners off an anticlockwise outline one by one.
class EarClipper {
public:
    explicit EarClipper(std::span<const Vec2> outline)
        : m_outline(outline)
        , m_left(outline.size())
    {
        std::iota(m_left.begin(), m_left.end(), 0);
        float area = 0.0f;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            area += Cross(outline[i], outline[(i + 1) % outline.size()]);
        }
        // The sum is twice the signed area, negative for a clockwise outline. Only the indices are
        // reversed, so they still name the caller's points.
        if (area < 0.0f) {
            std::ranges::reverse(m_left);
        }
    }

    // Each round removes one corner, so a square gives two triangles: 3, 0, 1 and then 3, 1, 2.
    // Fewer than three corners give none.
    std::vector<int> Triangulate()
    {
        std::vector<int> triangles;
        while (m_left.size() >= 3) {
            // An outline that crosses itself may have no ear; then the last corner goes, so that this always ends.
            std::size_t ear = 0;
            while (ear + 1 < m_left.size() && !IsEar(ear)) {
                ++ear;
            }
            const std::array<int, 3> corners = CornersAt(ear);
            triangles.insert(triangles.end(), corners.begin(), corners.end());
            m_left.erase(m_left.begin() + static_cast<std::ptrdiff_t>(ear));
        }
        return triangles;
    }

private:
    std::array<int, 3> CornersAt(std::size_t i) const
    {
        // Adding the size before taking one away keeps the unsigned index from wrapping below zero
        // at corner 0.
        return {m_left[(i + m_left.size() - 1) % m_left.size()], m_left[i], m_left[(i + 1) % m_left.size()]};
    }

    bool IsEar(std::size_t i) const
    {
        const std::array<int, 3> corners = CornersAt(i);
        const Vec2 a = m_outline[corners[0]];
        const Vec2 b = m_outline[corners[1]];
        const Vec2 c = m_outline[corners[2]];
        const auto liesInside = [&](int index) {
            const Vec2 p = m_outline[index];
            // Corners may share a position, as where an outline touches itself, and such a twin
            // must not block the ear.
            const bool isCorner = p == a || p == b || p == c;
            return !isCorner && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
        };
        // A corner that bends inwards or lies on a straight line is no ear.
        return Cross(b - a, c - b) > 0.0f && std::ranges::none_of(m_left, liesInside);
    }

    std::span<const Vec2> m_outline;
    std::vector<int> m_left;
};

} // namespace

Asset<Mesh> Mesh::Quad()
{
    static const Asset<Mesh> quad = std::make_shared<const Mesh>(
        Mesh{{{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}}, {0, 1, 2, 0, 2, 3},
            {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, {}});
    return quad;
}

// The texture coordinates are the points themselves, unscaled.
Mesh Mesh::FromPolygon(std::span<const Vec2> outline)
{
    Mesh mesh;
    for (const Vec2& point : outline) {
        mesh.vertices.emplace_back(point, 0.0f);
        mesh.uv.push_back(point);
    }
    mesh.triangles = EarClipper(outline).Triangulate();
    return mesh;
}

Asset<Mesh> Mesh::Load(std::string_view path)
{
    return path == "Quad" ? Quad() : std::make_shared<const Mesh>(FromJson<Mesh>(Resources::LoadJson(path)));
}

void Mesh::Describe(Fields& fields)
{
    fields.Add("vertices", vertices);
    fields.Add("triangles", triangles);
    fields.Add("uv", uv);
    fields.Add("colors", colors);
}

Rect Mesh::Bounds() const
{
    return BoundsOf(vertices);
}

Rect BoundsOf(std::span<const Vec3> points, float margin)
{
    // Starting from the first point keeps the origin out of the box. Without points the box is the
    // margin round the origin: 0.5 gives -0.5 to 0.5 both ways.
    Vec2 min = points.empty() ? Vec2(0.0f) : Vec2(points.front());
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min - margin, max + margin);
}

} // namespace tarnwick
