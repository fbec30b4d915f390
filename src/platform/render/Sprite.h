#pragma once

#include "platform/render/Texture.h"

#include <future>

namespace tarnwick {

/// Widths of the four edges of a rectangle.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// A named picture with a pivot and a size in the world. In content and in `LoadAsset<Sprite>` it is "folder/id"
/// (docs/art.md). "Pixels" are the units in which it was drawn, counted from its bottom left corner.
class Sprite {
public:
    /// A vertical cut through the painted area, in pixels.
    struct Span {
        float x;
        float bottom;
        float top;
    };

    /// Throws `ContentError` for an unknown name.
    static Asset<Sprite> Load(std::string_view name);
    /// Null for an unknown name.
    static Asset<Sprite> Find(std::string_view name);
    /// The names that start with the prefix, sorted.
    static std::vector<std::string> List(std::string_view prefix = {});
    /// A sprite of a whole texture; `pivot` runs from 0 to 1.
    static Asset<Sprite> Create(Asset<Texture> texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 1.0f);
    /// A white square of one unit with its pivot in the middle. In content it is "white".
    static const Asset<Sprite>& White();

    /// The id without its folder.
    const std::string& Name() const { return m_name; }
    /// "folder/id".
    const std::string& Path() const { return m_path; }
    Vec2 PixelSize() const { return m_pixelSize; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// In world units.
    Vec2 Size() const { return m_pixelSize / m_pixelsPerUnit; }
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return m_pivot; }
    /// In world units round the pivot.
    Rect Bounds() const { return Rect::FromMinMax(-m_pivot * Size(), (1.0f - m_pivot) * Size()); }
    /// The nine-slice borders in pixels.
    const SpriteBorder& Border() const { return m_border; }
    bool HasBorder() const;
    /// The sprite alone on a texture that can repeat, for meshes, lines and materials.
    const Asset<Texture>& AsTexture() const { return m_ownTexture; }

    /// The texture that holds it, usually an atlas page.
    const Texture& Page() const { return *m_page; }
    /// The part of the canvas that is not transparent, in pixels. Shadows may spill over the canvas.
    const Rect& PaintedArea() const { return m_paintedArea; }
    /// Where the painted area lies on the page.
    const Rect& PageArea() const { return m_pageArea; }
    /// The place on the page of a point in pixels, which should lie in the painted area.
    Vec2 PagePoint(Vec2 pixel) const;
    /// For a large sprite, an outline closer than the painted area, from left to right; else empty. With real time
    /// it is traced on another thread and empty until then, so that the first frame that draws a sprite need not
    /// unpack its raster a second time.
    const std::vector<Span>& Silhouette() const;
    /// Some points, in pixels and evenly spread, at which it is opaque.
    const std::vector<Vec2>& OpaquePoints() const;
    /// The same for all sprites of one folder.
    int AtlasNumber() const { return m_atlasNumber; }

private:
    friend class SpriteAtlases;

    std::string m_name;
    std::string m_path;
    Vec2 m_pixelSize;
    Vec2 m_pivot;
    float m_pixelsPerUnit = 1.0f;
    SpriteBorder m_border;
    Asset<Texture> m_page;
    Rect m_paintedArea;
    Rect m_pageArea;
    int m_atlasNumber = 0;
    std::function<Bitmap()> m_loadPaintedArea;
    Asset<Texture> m_ownTexture;
    mutable std::optional<std::vector<Span>> m_silhouette;
    mutable std::future<std::vector<Span>> m_tracing;
    mutable std::vector<Vec2> m_opaquePoints;
};

} // namespace tarnwick
