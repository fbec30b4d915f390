#include "platform/render/DrawList.h"

#include <array>
#include <limits>

namespace tarnwick {

namespace {

/// Clip coordinates without a perspective divide.
constexpr float AffineTolerance = 1e-5f;

} // namespace

void DrawList::Restart(const Mat4& newWorldToClip)
{
    worldToClip = newWorldToClip;
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
    masks.clear();
    usesStencil = false;
}

void DrawList::Use(const DrawState& state)
{
    if (mustSplit || batches.empty() || batches.back().state != state) {
        batches.push_back({state, indices.size()});
    }
    mustSplit = false;
}

void DrawList::AddQuad(std::uint32_t first)
{
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::size_t DrawList::EndIndex(std::size_t batch) const
{
    return batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
}

float DrawList::LeastTexelsPerPixel(std::size_t batch, Vec2 viewportSize, Vec2 textureSize) const
{
    const Mat4 toClip = batches[batch].state.inClipSpace ? Mat4(1.0f) : worldToClip;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = batches[batch].firstIndex; i + 2 < EndIndex(batch); i += 3) {
        std::array<Vec2, 3> pixel;
        std::array<Vec2, 3> texel;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const GpuVertex& vertex = vertices[indices[i + corner]];
            const Vec4 clip = toClip * Vec4(vertex.position, 1.0f);
            if (std::abs(clip.w - 1.0f) > AffineTolerance) {
                return 0.0f;
            }
            pixel[corner] = (Vec2(clip) * 0.5f + 0.5f) * viewportSize;
            texel[corner] = vertex.uv * textureSize;
        }
        // The texture's coordinates change linearly across the triangle: solve for their change per pixel.
        const Vec2 across = pixel[1] - pixel[0];
        const Vec2 down = pixel[2] - pixel[0];
        const float area = across.x * down.y - across.y * down.x;
        if (area == 0.0f) {
            continue;
        }
        const Vec2 alongAcross = texel[1] - texel[0];
        const Vec2 alongDown = texel[2] - texel[0];
        const Vec2 perPixelX = (alongAcross * down.y - alongDown * across.y) / area;
        const Vec2 perPixelY = (alongDown * across.x - alongAcross * down.x) / area;
        const Vec2 most = glm::max(glm::abs(perPixelX), glm::abs(perPixelY));
        least = std::min(least, std::max(most.x, most.y));
    }
    return least;
}

} // namespace tarnwick
