/*
 * Turns a row of world points into a textured band of triangles. `LineStyle::Draw` first has the
 * band drop repeated points and measure the length, then walks the path once, placing a pair of
 * vertices at each point and two triangles for each segment. Width, colour and texture position
 * follow from the share of the length covered so far. Round caps come last, since they copy the
 * finished end vertices, and one mesh goes to the painter.
 */
#include "platform/render/LineStyle.h"

#include "platform/Engine.h"
#include "platform/render/Painter.h"

namespace tarnwick {

namespace {

// A nearer point is left out, since a segment without length has no direction to normalise.
constexpr float ShortestSegment = 1e-5f;
constexpr float LongestMitre = 2.0f; ///< In half widths.
constexpr int CapSegments = 8;

/// White with a transparent row at each side, which smooths the edges of a plain line.
const Texture& PlainBand()
{
    static const Asset<Texture> band = [] {
        Bitmap pixels(1, 16, {255, 255, 255, 255});
        pixels.At(0, 0) = pixels.At(0, pixels.Height() - 1) = {};
        return Texture::FromBitmap(std::move(pixels));
    }();
    return *band;
}

/// The triangles of a line. One is kept for all lines, so that a frame allocates nothing.
struct Band {
    std::vector<Vec3> path;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// Takes the points without repeats, and returns the length.
    float Restart(std::span<const Vec3> points, bool loop)
    {
        path.clear();
        vertices.clear();
        indices.clear();
        float length = 0.0f;
        // A loop visits its first point again at the end, so three corners give a path of four
        // points and three segments, and the length includes the closing one.
        for (std::size_t i = 0; i < points.size() + (loop && !points.empty() ? 1 : 0); ++i) {
            const Vec3 point = points[i % points.size()];
            const float step = path.empty() ? 0.0f : Distance(path.back(), point);
            if (path.empty() || step > ShortestSegment) {
                path.push_back(point);
                length += step;
            }
        }
        return length;
    }

    // Needs a path of two points or more. With four points there are three segments: in a loop -1
    // wraps to 2 and 3 to 0, while an open line clamps them to 0 and 2, so that its ends take the
    // direction of their only segment.
    Vec2 SegmentDirection(std::ptrdiff_t segment, bool loop) const
    {
        const std::ptrdiff_t count = std::ssize(path) - 1;
        const std::size_t i = loop ? (segment + count) % count : Clamp(segment, 0, count - 1);
        return glm::normalize(Vec2(path[i + 1] - path[i]));
    }

    /// From a point to the band's left edge, for a half width of one.
    Vec2 Mitre(std::ptrdiff_t point, bool loop) const
    {
        // The edge moves out by one over the cosine of half the turn, which keeps the band's width
        // even round a corner: about 1.41 for a right angle. From a turn of 120 degrees on, the
        // limit holds it at 2.
        const Vec2 after = SegmentDirection(point, loop);
        const Vec2 heading = Normalized(SegmentDirection(point - 1, loop) + after);
        return Perpendicular(heading) / std::max(Dot(heading, after), 1.0f / LongestMitre);
    }

    /// A half disc from one edge of the band round to the other.
    void AddCap(Vertex from, Vertex to)
    {
        const int center = static_cast<int>(vertices.size());
        const Vec3 middle = (from.position + to.position) / 2.0f;
        vertices.push_back({middle, (from.uv + to.uv) / 2.0f, from.color});
        for (int i = 0; i <= CapSegments; ++i) {
            const Vec2 spoke = Rotated(from.position - middle, 180.0f * static_cast<float>(i) / CapSegments);
            vertices.push_back({middle + Vec3(spoke, 0.0f), from.uv, from.color});
            if (i > 0) {
                // Rim vertex `i` sits at `center + 1 + i`, so this joins the rim vertex before to
                // the one just added.
                indices.insert(indices.end(), {center, center + i, center + i + 1});
            }
        }
    }
};

} // namespace

void LineStyle::Describe(Fields& fields)
{
    fields.Add("startWidth", startWidth);
    fields.Add("endWidth", endWidth);
    fields.Add("width", widthMultiplier);
    fields.Add("widthCurve", widthCurve);
    fields.Add("startColor", startColor);
    fields.Add("endColor", endColor);
    fields.Add("color", tint);
    fields.Add("colorGradient", colorGradient);
    fields.Add("textureMode", textureMode);
    fields.Add("textureScale", textureScale);
    fields.Add("capVertices", capVertices);
}

// A curve replaces only the two ends; the multiplier still applies. Ends of 1 and 3 with a
// multiplier of 0.5 give 1 at the middle.
float LineStyle::WidthAt(float share) const
{
    return (widthCurve ? widthCurve->Evaluate(share) : Lerp(startWidth, endWidth, share)) * widthMultiplier;
}

void LineStyle::Draw(Painter& painter, std::span<const Vec3> points, bool loop) const
{
    static Band band;
    const float length = band.Restart(points, loop);
    // One point has neither a direction nor a length, and the shares below divide by the length.
    if (band.path.size() < 2) {
        return;
    }

    float distance = 0.0f;
    for (int i = 0; i < std::ssize(band.path); ++i) {
        const Vec3 point = band.path[i];
        distance += Distance(band.path[std::max(i - 1, 0)], point);
        const float share = distance / length;
        const Vec3 left(band.Mitre(i, loop) * WidthAt(share) / 2.0f, 0.0f);
        const Color color = (colorGradient ? colorGradient->Evaluate(share) : Lerp(startColor, endColor, share)) * tint;
        const float u = (textureMode == LineTextureMode::Tile ? distance : share) * textureScale.x;
        band.vertices.push_back({point - left, {u, 0.0f}, color});
        band.vertices.push_back({point + left, {u, textureScale.y}, color});
        if (i > 0) {
            // Point `i` owns vertices `2 * i` and `2 * i + 1`, one on each edge. The first segment
            // gives 0, 2, 3 and 0, 3, 1.
            band.indices.insert(band.indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
        }
    }
    if (capVertices > 0 && !loop) {
        const std::size_t last = band.vertices.size() - 1;
        // The edges swap between the two caps so that each half turn sweeps outwards. `AddCap`
        // takes its vertices by value, because it grows the very vector they come from.
        band.AddCap(band.vertices[1], band.vertices[0]);
        band.AddCap(band.vertices[last - 1], band.vertices[last]);
    }
    painter.SetTransform(Mat4(1.0f));
    painter.DrawMesh(band.vertices, band.indices, &PlainBand());
}

} // namespace tarnwick
