#pragma once

#include "platform/render/Sprite.h"

#include <array>
#include <span>

namespace tarnwick {

class Camera;
class Material;
class MaterialProperties;
struct DrawList;
struct DrawState;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class MaskSide { Inside, Outside };

struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// How a sprite fills a rectangle.
struct SpriteFill {
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// The size of the sprite's pixels in borders and tiles. Borders shrink where the rectangle is too small for them.
    float unitsPerPixel = 1.0f;
    bool fillCenter = true;
};

/// Where the edge of a distance-field glyph lies and how soft it is, in the field's values (0.5 is the outline).
struct GlyphEdge {
    float level = 0.5f;
    float softness = 0.0f;
};

/// Collects what drawables draw, in the order of the calls, and joins it into as few draw calls as that order allows.
/// Textures and materials must last until the picture is finished.
class Painter {
public:
    Painter(DrawList& list, const Camera* camera);

    /// Null while overlays are drawn.
    const Camera* CurrentCamera() const { return m_camera; }

    /// Positions in the calls that follow are local to this transform.
    void SetTransform(const Mat4& localToWorld) { m_transform = localToWorld; }
    const Mat4& CurrentTransform() const { return m_transform; }
    /// Null for plain drawing.
    void SetMaterial(const Material* material, const MaterialProperties* overrides = nullptr);
    /// Multiplies the alpha of all that follows, as when a canvas group fades a renderer.
    void SetOpacity(float opacity) { m_opacity = opacity; }
    /// Back to the identity, no material and full opacity. Clips and masks stay.
    void Reset();

    /// Fits the sprite's canvas to `rect`. A negative width or height mirrors it.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const SpriteFill& fill = {});
    /// Draws the part of that sprite inside a convex polygon, whose corners run from 0 to 1 across `rect`.
    /// For filled images; call it once for each quadrant of a radial fill.
    void DrawSpritePart(const Sprite& sprite, const Rect& rect, Color color, std::span<const Vec2> polygon);
    /// A null texture is plain colour.
    void DrawRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv = {0.0f, 0.0f, 1.0f, 1.0f});
    /// The corners go round the quad.
    void DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Draws with the material's main texture, scaled and offset as the material says; without one, with `fallback`.
    void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* fallback = nullptr);
    void DrawGlyph(const Texture& field, const std::array<Vertex, 4>& corners, GlyphEdge edge);

    /// Until `PopClip`, nothing is drawn outside the upright screen rectangle round this local one. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is drawn between `BeginMask` and `EndMask` is not shown, but limits all that follows until `PopMask` to
    /// where it is at least half opaque, or to everywhere else. Masks nest.
    void BeginMask(MaskSide side = MaskSide::Inside);
    void EndMask();
    void PopMask();

    /// Draws a texture over the whole picture.
    void DrawFullScreen(const Texture& texture);

private:
    DrawState StateFor(const Texture* texture) const;
    void BeginSprite(const Sprite& sprite, bool skipsMipmaps = false);
    bool CanSkipMipmaps(const Sprite& sprite, const Rect& rect, Vec2 unitsPerPixel) const;
    /// The newest values of that name: the renderer's, else the material's.
    const MaterialProperties* HolderOf(std::string_view name) const;
    std::uint32_t NextIndex() const;
    /// The local area that can be on screen.
    Rect LocalView() const;
    void AddVertex(Vec3 position, Vec2 uv, std::uint32_t color, GlyphEdge edge = {});
    void AddSpriteQuad(const Sprite& sprite, const Rect& place, const Rect& pixels, std::uint32_t color);
    std::uint32_t Pack(Color color) const;
    bool IsInvisible(Color color) const;
    void DrawSimpleSprite(const Sprite& sprite, const Rect& rect, std::uint32_t color);
    void DrawSlicedSprite(const Sprite& sprite, const Rect& rect, std::uint32_t color, const SpriteFill& fill);
    void CoverStencil(int step);
    void Cover(DrawState state);

    DrawList& m_list;
    const Camera* m_camera;
    Mat4 m_transform{1.0f};
    const Material* m_material = nullptr;
    const MaterialProperties* m_overrides = nullptr;
    Color m_tint;
    float m_opacity = 1.0f;
    int m_maskStep = 0; ///< What drawing adds to the stencil; 0 while it draws colour.
    int m_maskLevel = 0; ///< The stencil value where drawing shows.
};

} // namespace tarnwick
