/*
 * Finds sprites by name, makes sprites from whole textures, and derives two things from a sprite's
 * pixels: an outline and a set of opaque points. Names other than "white" are looked up in
 * SpriteAtlases. Outline and points are worked out at the first request and kept in mutable
 * members, so later calls only return them. A sprite from Create has no pixel loader, and both
 * methods have an answer for that case.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Graphics.h"
#include "platform/render/SpriteAtlases.h"
#include "platform/time/WorkQueue.h"

#include <fmt/format.h>

namespace tarnwick {

namespace {

constexpr std::string_view WhiteName = "white";
/// Below this many baked pixels, more triangles cost more than the pixels that they save.
constexpr float LeastSilhouetteArea = 256.0f * 256.0f;
constexpr int SilhouetteColumns = 16;
constexpr int SilhouetteMargin = 4;
/// A scene's first frame asks for many outlines at once; tracing them two at a time leaves the other cores free.
constexpr int SpritesTracedAtOnce = 2;
constexpr int OpaquePointsPerSide = 32;

// Starts out empty, with last at -1, and stays so when no row has paint.
struct RowRange {
    int first = std::numeric_limits<int>::max();
    int last = -1;
};

RowRange PaintedRows(const Bitmap& pixels, int left, int right)
{
    RowRange rows;
    for (int y = 0; y < pixels.Height(); ++y) {
        const Pixel* row = &pixels.At(0, y);
        if (std::any_of(row + left, row + right, [](Pixel pixel) { return pixel.a > 1; })) {
            rows = {std::min(rows.first, y), y};
        }
    }
    return rows;
}

/// Each cut covers the columns on both its sides, so the slanted edges between cuts never touch the paint.
std::vector<Sprite::Span> TraceSilhouette(const Bitmap& pixels, const Rect& area)
{
    // For 160 columns, cut 3 stands at column 30 and examines columns 20 to 39; the clamp keeps
    // the outer cuts inside the bitmap.
    const auto columnEdge
        = [&](int cut) { return Clamp(cut, 0, SilhouetteColumns) * pixels.Width() / SilhouetteColumns; };
    // Bitmap rows count down from the top while the area counts up, so row 0 gives YMax. The clamp
    // absorbs margins that reach past the bitmap.
    const auto height
        = [&](int row) { return area.YMax() - Clamp01(static_cast<float>(row) / pixels.Height()) * area.height; };

    std::vector<Sprite::Span> spans;
    float savedHeight = 0.0f;
    for (int cut = 0; cut <= SilhouetteColumns; ++cut) {
        RowRange rows = PaintedRows(pixels, columnEdge(cut - 1), columnEdge(cut + 1));
        // Without paint, first is still the largest int. Lowering it to -1 leaves a thin span at
        // the top edge instead of one whose top lies below its bottom.
        rows.first = std::min(rows.first, rows.last);
        const float x = area.x + area.width * static_cast<float>(columnEdge(cut)) / pixels.Width();
        spans.push_back({x, height(rows.last + SilhouetteMargin), height(rows.first - SilhouetteMargin)});
        savedHeight += area.height - (spans.back().top - spans.back().bottom);
    }
    // The 17 cuts together must save more than one full height, about 6% each on average;
    // otherwise the empty result stands for no closer outline.
    const bool savesEnough = savedHeight > area.height;
    return savesEnough ? spans : std::vector<Sprite::Span>();
}

/// Made after the sprites whose outlines it traces, so its threads have ended before they are gone.
WorkQueue& Tracers()
{
    static WorkQueue tracers(SpritesTracedAtOnce);
    return tracers;
}

} // namespace

Asset<Sprite> Sprite::Load(std::string_view name)
{
    Asset<Sprite> sprite = Find(name);
    if (!sprite) {
        throw ContentError(fmt::format("there is no sprite '{}' in content/art", name));
    }
    return sprite;
}

Asset<Sprite> Sprite::Find(std::string_view name)
{
    if (name == WhiteName) {
        return White();
    }
    return SpriteAtlases::Find(name);
}

std::vector<std::string> Sprite::List(std::string_view prefix)
{
    return SpriteAtlases::List(prefix);
}

Asset<Sprite> Sprite::Create(Asset<Texture> texture, Vec2 pivot, float pixelsPerUnit)
{
    const auto sprite = std::make_shared<Sprite>();
    sprite->m_pixelSize = texture->Size();
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    sprite->m_paintedArea = Rect::FromMinMax(Vec2(0.0f), sprite->m_pixelSize);
    sprite->m_pageArea = {0.0f, 0.0f, 1.0f, 1.0f};
    // Copied before the next line moves the texture away, so page and own texture are the same
    // one.
    sprite->m_page = texture;
    sprite->m_ownTexture = std::move(texture);
    return sprite;
}

const Asset<Sprite>& Sprite::White()
{
    static const Asset<Sprite> white = Create(Texture::White());
    return white;
}

bool Sprite::HasBorder() const
{
    return m_border.left + m_border.bottom + m_border.right + m_border.top > 0.0f;
}

// Scales by proportion: in a painted area from (10, 20) with size (100, 50), pixel (60, 45) is
// halfway and gives the middle of the page area. The painted area must not be empty, since its
// size is the divisor.
Vec2 Sprite::PagePoint(Vec2 pixel) const
{
    return m_pageArea.Min() + (pixel - m_paintedArea.Min()) / m_paintedArea.Size() * m_pageArea.Size();
}

const std::vector<Sprite::Span>& Sprite::Silhouette() const
{
    static const std::vector<Span> none;
    if (m_silhouette) {
        return *m_silhouette;
    }
    if (!m_tracing.valid()) {
        // The page area is a share of the page, so this product is the size in baked pixels, which
        // may differ from the drawn size.
        const Vec2 bakedSize = m_pageArea.Size() * Vec2(m_page->Size());
        if (!m_loadPaintedArea || bakedSize.x * bakedSize.y < LeastSilhouetteArea) {
            // Stores an empty outline, so that the next call returns at the top without testing
            // again.
            return m_silhouette.emplace();
        }
        // The driver's pictures are the same however busy the machine, so there it waits for the outline.
        if (Graphics::HasSteadyPictures()) {
            return m_silhouette.emplace(TraceSilhouette(m_loadPaintedArea(), m_paintedArea));
        }
        // The task holds copies of the loader and the area and does not touch the sprite's caches;
        // only the caller fills m_silhouette.
        m_tracing = Tracers().Push(
            [load = m_loadPaintedArea, area = m_paintedArea] { return TraceSilhouette(load(), area); });
    }
    // Waiting zero seconds merely polls. With steady pictures the poll is skipped and get() blocks
    // until the outline is there.
    if (Graphics::HasSteadyPictures() || m_tracing.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return m_silhouette.emplace(m_tracing.get());
    }
    return none;
}

const std::vector<Vec2>& Sprite::OpaquePoints() const
{
    if (!m_opaquePoints.empty()) {
        return m_opaquePoints;
    }
    // Without a loader, one opaque pixel stands for the whole picture, so all 1024 points pass.
    const Bitmap pixels = m_loadPaintedArea ? m_loadPaintedArea() : Bitmap(1, 1, {255, 255, 255, 255});
    for (int i = 0; i < OpaquePointsPerSide * OpaquePointsPerSide; ++i) {
        // The half step takes the middle of each grid cell: i = 33 is column 1, row 1, a share of
        // 1.5 / 32 both ways. No share reaches 1, so the pixel below stays inside the bitmap.
        const Vec2 share = (Vec2(i % OpaquePointsPerSide, i / OpaquePointsPerSide) + 0.5f) / Vec2(OpaquePointsPerSide);
        const Vec2i pixel(Vec2(share.x, 1.0f - share.y) * Vec2(pixels.Width(), pixels.Height()));
        if (pixels.At(pixel.x, pixel.y).a >= 128) {
            m_opaquePoints.push_back(m_paintedArea.Min() + share * m_paintedArea.Size());
        }
    }
    // Keeps the list from being empty, which callers can rely on and which the check at the top
    // needs to recognise finished work.
    if (m_opaquePoints.empty()) {
        m_opaquePoints.push_back(m_paintedArea.Center());
    }
    return m_opaquePoints;
}

} // namespace tarnwick
