#pragma once

#include "platform/render/Material.h"
#include "platform/render/Painter.h"

namespace tarnwick {

struct GpuVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color; ///< Premultiplied, red in the lowest byte.
    GlyphEdge edge;
};

/// How far, in levels, the sampling of mipmaps leans towards the larger one, which keeps cut edges crisp, but not so
/// far that what a 1280 x 720 window draws at a hair over half its baked size, as it draws the blocks, the cards and
/// the ribbons, holds their pages at full size.
inline constexpr float MipmapBias = -0.35f;

/// Everything that must be equal for triangles to share a draw call.
struct DrawState {
    const Texture* texture = nullptr;
    /// Both are null under the built-in shaders, whose values go into the vertices.
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    Rect spriteArea;
    BlendMode blend = BlendMode::Alpha;
    bool isGlyph = false;
    bool skipsMipmaps = false;
    bool inClipSpace = false;
    std::optional<Rect> clip; ///< From -1 to 1 across the viewport.
    int maskLevel = 0;
    int maskStep = 0;

    bool operator==(const DrawState&) const = default;
};

/// Triangles drawn in one call, in the state of a batch.
struct DrawCall {
    std::size_t batch;
    std::size_t firstIndex;
    std::size_t count;
};

/// The calls that draw a list, and the triangles in the order drawn. It keeps its memory between frames.
struct JoinedBatches {
    struct Group {
        std::size_t batch;
        std::size_t firstMember;
        Vec2 min;
        Vec2 max;
        bool isFixed;
    };
    /// Each group's batches, linked in the order drawn.
    struct Member {
        std::size_t batch;
        std::size_t next;
    };

    std::vector<std::uint32_t> order;
    std::vector<DrawCall> calls;
    std::vector<Group> groups;
    std::vector<Member> members;
    std::vector<std::size_t> lastMembers;
};

/// One camera's picture as plain data: a painter fills it, and the device draws it. It keeps its memory between frames.
struct DrawList {
    struct Batch {
        DrawState state;
        std::size_t firstIndex;
    };

    struct OpenMask {
        MaskSide side;
        std::size_t firstBatch;
        std::size_t endBatch;
    };

    void Restart(const Mat4& newWorldToClip);
    /// The triangles added from now on are drawn in this state.
    void Use(const DrawState& state);
    /// The next triangles start a batch of their own.
    void Split() { mustSplit = true; }
    /// Two triangles over the four vertices from `first` on.
    void AddQuad(std::uint32_t first);
    std::size_t EndIndex(std::size_t batch) const;
    /// The fewest texels of a texture of that size that the batch's triangles cover per pixel of a viewport of that
    /// size, each measured along the axis where it is most, as a rasteriser does when it picks a mipmap; 0 where a
    /// projection makes that vary across a triangle.
    float LeastTexelsPerPixel(std::size_t batch, Vec2 viewportSize, Vec2 textureSize) const;
    /// The same over some of the triangles, as indices into the vertices.
    float LeastTexelsPerPixel(
        std::span<const std::uint32_t> triangles, bool inClipSpace, Vec2 viewportSize, Vec2 textureSize) const;
    /// The calls that draw the batches on a viewport of that size. A batch joins an earlier one in the same state where
    /// nothing drawn between them comes within a pixel of its triangles, so that every pixel is drawn over in the same
    /// order as the batches are. A batch that draws into a mask or through one, or lies in perspective, keeps its
    /// place, and nothing moves past it.
    void JoinBatches(Vec2 viewportSize, JoinedBatches& joined) const;

    Mat4 worldToClip{1.0f};
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    std::vector<OpenMask> masks;
    bool usesStencil = false;
    bool mustSplit = false;
};

} // namespace tarnwick
