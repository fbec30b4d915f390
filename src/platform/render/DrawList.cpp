/*
 * Collects triangles as vertices, indices and batches, where a batch is a run of indices drawn in
 * one state. `Use` opens a batch at the current end of the indices, so it must come before the
 * triangles meant for it. Once the list is filled, `LeastTexelsPerPixel` measures how densely a
 * texture is sampled, and `JoinBatches` works out fewer draw calls without changing the list
 * itself.
 */
#include "platform/render/DrawList.h"

#include <array>
#include <cmath>
#include <limits>

namespace tarnwick {

namespace {

/// Clip coordinates without a perspective divide.
constexpr float AffineTolerance = 1e-5f;

} // namespace

// `mustSplit` may stay set: with no batches left, the next `Use` opens one anyway and resets it.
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

// A state that is replaced before any triangle is added leaves an empty batch, which `JoinBatches`
// skips.
void DrawList::Use(const DrawState& state)
{
    if (mustSplit || batches.empty() || batches.back().state != state) {
        batches.push_back({state, indices.size()});
    }
    mustSplit = false;
}

// The four vertices must run round the outline, as both triangles share the diagonal from the
// first to the third. From 4 on, the indices are 4, 5, 6 and 4, 6, 7.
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
    const std::span<const std::uint32_t> triangles
        = std::span(indices).subspan(batches[batch].firstIndex, EndIndex(batch) - batches[batch].firstIndex);
    return LeastTexelsPerPixel(triangles, batches[batch].state.inClipSpace, viewportSize, textureSize);
}

float DrawList::LeastTexelsPerPixel(
    std::span<const std::uint32_t> triangles, bool inClipSpace, Vec2 viewportSize, Vec2 textureSize) const
{
    const Mat4 toClip = inClipSpace ? Mat4(1.0f) : worldToClip;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::array<Vec2, 3> pixel;
        std::array<Vec2, 3> texel;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const GpuVertex& vertex = vertices[triangles[i + corner]];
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
        // A triangle without area covers no pixels and would divide by zero. If every triangle is
        // skipped, the result stays at the largest float.
        if (area == 0.0f) {
            continue;
        }
        const Vec2 alongAcross = texel[1] - texel[0];
        const Vec2 alongDown = texel[2] - texel[0];
        // Where 100 pixels show 200 texels both ways, with corners (0, 0), (100, 0) and (100,
        // 100), the area is 10000 and the changes are (2, 0) per pixel in x and (0, 2) in y,
        // giving 2.
        const Vec2 perPixelX = (alongAcross * down.y - alongDown * across.y) / area;
        const Vec2 perPixelY = (alongDown * across.x - alongAcross * down.x) / area;
        const Vec2 most = glm::max(glm::abs(perPixelX), glm::abs(perPixelY));
        least = std::min(least, std::max(most.x, most.y));
    }
    return least;
}

// Sorts batches into groups, each of which becomes one call. Given A, B and C, where A and C share
// a state, C joins A if it stays clear of B, giving two calls; if it touches B, there are three.
void DrawList::JoinBatches(Vec2 viewportSize, JoinedBatches& joined) const
{
    constexpr std::size_t End = std::numeric_limits<std::size_t>::max();
    auto& [order, calls, groups, members, lastMembers] = joined;
    groups.clear();
    members.clear();
    lastMembers.clear();
    // A pixel is drawn where its centre lies within a triangle, so a pixel's width of margin keeps apart any two
    // batches whose pixels could touch.
    const Vec2 margin = 2.0f / glm::max(viewportSize, Vec2(1.0f));
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const DrawState& state = batches[batch].state;
        const std::size_t end = EndIndex(batch);
        if (end == batches[batch].firstIndex) {
            continue;
        }
        const Mat4 toClip = state.inClipSpace ? Mat4(1.0f) : worldToClip;
        Vec2 min(std::numeric_limits<float>::max());
        Vec2 max(std::numeric_limits<float>::lowest());
        // A fixed batch may leave this loop with unfinished bounds, which is harmless because the
        // bounds of a fixed group are never read.
        bool isFixed = state.maskLevel != 0 || state.maskStep != 0;
        for (std::size_t i = batches[batch].firstIndex; i < end && !isFixed; ++i) {
            const Vec4 clip = toClip * Vec4(vertices[indices[i]].position, 1.0f);
            // Coordinates that are not finite also fix the batch, since comparisons with NaN are
            // false and would pass for a gap.
            isFixed = std::abs(clip.w - 1.0f) > AffineTolerance || !std::isfinite(clip.x) || !std::isfinite(clip.y);
            min = glm::min(min, Vec2(clip));
            max = glm::max(max, Vec2(clip));
        }
        min -= margin;
        max += margin;

        std::size_t joinedGroup = End;
        // Goes back from the latest group, since joining one means being drawn before all groups
        // after it. The state is compared before the overlap, because a batch may overlap the
        // group that it joins: its triangles still follow that group's own.
        for (std::size_t i = groups.size(); i-- > 0 && !isFixed;) {
            const JoinedBatches::Group& group = groups[i];
            if (!group.isFixed && batches[group.batch].state == state) {
                joinedGroup = i;
                break;
            }
            const bool overlaps = group.isFixed
                || (min.x <= group.max.x && group.min.x <= max.x && min.y <= group.max.y && group.min.y <= max.y);
            if (overlaps) {
                break;
            }
        }
        members.push_back({batch, End});
        if (joinedGroup == End) {
            groups.push_back({batch, members.size() - 1, min, max, isFixed});
            lastMembers.push_back(members.size() - 1);
        } else {
            JoinedBatches::Group& group = groups[joinedGroup];
            // The bounds grow to cover the new member, so that later batches are tested against
            // the whole group.
            group.min = glm::min(group.min, min);
            group.max = glm::max(group.max, max);
            members[lastMembers[joinedGroup]].next = members.size() - 1;
            lastMembers[joinedGroup] = members.size() - 1;
        }
    }

    order.clear();
    calls.clear();
    for (const JoinedBatches::Group& group : groups) {
        const std::size_t first = order.size();
        for (std::size_t member = group.firstMember; member != End; member = members[member].next) {
            // Members are copied in the order they joined, so that each call's indices are
            // contiguous.
            const std::size_t batch = members[member].batch;
            order.insert(order.end(), indices.begin() + static_cast<std::ptrdiff_t>(batches[batch].firstIndex),
                indices.begin() + static_cast<std::ptrdiff_t>(EndIndex(batch)));
        }
        calls.push_back({group.batch, first, order.size() - first});
    }
}

} // namespace tarnwick
