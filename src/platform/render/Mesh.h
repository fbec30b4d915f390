#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"

#include <span>

namespace tarnwick {

class Fields;

/// Triangles, seen from both sides. In content: "Quad", the path of a document, or these four lists in place.
struct Mesh {
    /// A square of one unit round the origin, showing the whole texture.
    static Asset<Mesh> Quad();
    /// Fills an outline, which may be concave. Texture coordinates equal the positions.
    static Mesh FromPolygon(std::span<const Vec2> outline);
    static Asset<Mesh> Load(std::string_view path);

    void Describe(Fields& fields);
    Rect Bounds() const;

    std::vector<Vec3> vertices;
    std::vector<int> triangles; ///< Three vertex indices for each.
    std::vector<Vec2> uv; ///< One for each vertex, or empty.
    std::vector<Color> colors; ///< One for each vertex, or empty for white.
};

/// The upright rectangle round the points, grown by a margin on every side.
Rect BoundsOf(std::span<const Vec3> points, float margin = 0.0f);

} // namespace tarnwick
