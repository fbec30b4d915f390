/*
 * Turns sprites, meshes, glyphs and rectangles into vertices and indices in a DrawList that the
 * caller owns. The transform, material, clip and mask in force are read when something is drawn,
 * so they must be set before it. A drawing call first hands the list a DrawState and then adds
 * geometry, numbered from the end of the vertex list. Positions are transformed and plain tints
 * multiplied in here, so objects that differ in them can still share a batch. Masks are a count in
 * the stencil, raised and lowered by drawing.
 */
#include "platform/render/Painter.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace tarnwick {

namespace {

// Half a step of an 8-bit alpha. Below it Pack gives 0: an alpha of 0.4 / 255 becomes 0.4 + 0.5,
// which is cut to 0.
constexpr float FaintestAlpha = 0.5f / 255.0f;
constexpr float LargeSpriteArea = 300.0f * 300.0f; ///< On screen.
/// The size on screen of a texel above which a driver that samples the nearest mipmap samples only the full size.
const float LeastFullSizeScale = std::exp2(-(0.5f - MipmapBias));
constexpr int MostTilesPerAxis = 1024;
constexpr std::size_t MostPolygonCorners = 16;
constexpr Rect ClipSpace{-1.0f, -1.0f, 2.0f, 2.0f};
constexpr Rect Everywhere{-1e18f, -1e18f, 2e18f, 2e18f};

/// Anticlockwise from the least corner.
std::array<Vec2, 4> Corners(const Rect& rect)
{
    return {rect.Min(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
}

/// One axis of a sliced or tiled sprite.
struct SliceAxis {
    /// A stretch of the sprite's pixels and where it goes.
    struct Piece {
        float from;
        float to;
        float firstPixel;
        float lastPixel;
        bool isMiddle;
    };

    float start;
    float length; ///< Negative when mirrored.
    float pixels;
    float lowBorder;
    float highBorder;
    float paintedMin;
    float paintedMax;
    float viewMin;
    float viewMax;

    template <class Visit>
    void ForEachPiece(const SpriteFill& fill, Visit visit) const
    {
        const float extent = std::abs(length);
        const float borders = lowBorder + highBorder;
        // Borders too long for the rectangle shrink together. With 20 + 20 pixels at 0.1 units and
        // an extent of 2, the scale is 2 / 40 = 0.05, both borders take 1 unit and no middle is
        // left.
        const float scale = borders > 0.0f ? std::min(fill.unitsPerPixel, extent / borders) : fill.unitsPerPixel;
        const float middleStart = lowBorder * scale;
        const float middleEnd = extent - highBorder * scale;
        const float middlePixels = pixels - borders;

        Place(paintedMin * scale, middleStart, paintedMin, lowBorder, false, visit);
        if (middleEnd > middleStart && middlePixels > 0.0f) {
            const float tile = middlePixels * fill.unitsPerPixel;
            if (fill.mode == SpriteDrawMode::Tiled && tile > 0.0f) {
                PlaceTiles(middleStart, middleEnd, tile, visit);
            } else {
                Place(middleStart, middleEnd, lowBorder, pixels - highBorder, true, visit);
            }
        }
        // Transparent margins stay empty: with 100 pixels painted up to 90, at a scale of 0.1,
        // this border ends 1 unit before the extent.
        Place(middleEnd, extent + (paintedMax - pixels) * scale, pixels - highBorder, paintedMax, false, visit);
    }

    /// Only the tiles in view, so that a ground of any length costs the same.
    template <class Visit>
    void PlaceTiles(float begin, float end, float tile, Visit& visit) const
    {
        // A mirrored axis runs down from `start`, so the view's far end becomes the near one: from
        // a start of 5, a view from 0 to 4 covers the distances 1 to 5.
        const float viewStart = length >= 0.0f ? viewMin - start : start - viewMax;
        const float viewEnd = length >= 0.0f ? viewMax - start : start - viewMin;
        // With tiles of 3 from 0 to 10 and a view from 4 to 8, the first tile is 1 and the count
        // is ceil(8 / 3 - 1) = 2, which covers 3 to 9.
        const int firstTile = FloorToInt((std::max(viewStart, begin) - begin) / tile);
        const int tileCount = CeilToInt((std::min(viewEnd, end) - begin) / tile - static_cast<float>(firstTile));
        const auto edge = [&](int i) { return std::min(begin + (static_cast<float>(firstTile) + i) * tile, end); };
        for (int i = 0; i < std::min(tileCount, MostTilesPerAxis); ++i) {
            // The last tile is cut, not squeezed: where the middle ends at 10, a tile from 9 to 12
            // keeps a third of its length and shows the first third of the pixels.
            const float share = edge(i + 1) < end ? 1.0f : (end - edge(i)) / tile;
            Place(edge(i), edge(i + 1), lowBorder, std::lerp(lowBorder, pixels - highBorder, share), true, visit);
        }
    }

    /// Spreads the pixels from `first` to `last`, as far as they are painted, between two distances from the start.
    /// Neighbouring pieces get exactly the same edge, so no crack shows between them.
    template <class Visit>
    void Place(float begin, float end, float first, float last, bool isMiddle, Visit& visit) const
    {
        const float low = std::max(first, paintedMin);
        const float high = std::min(last, paintedMax);
        // std::lerp returns exactly `begin` at 0 and `end` at 1, which shared edges rely on. With
        // a negative length, distance 2 from a start of 5 lies at 3.
        const auto at = [&](float pixel) {
            return start + Sign(length) * std::lerp(begin, end, (pixel - first) / (last - first));
        };
        // Skips a stretch without painted pixels. It also keeps `at` from dividing by zero, since
        // `low < high` implies `first < last`.
        if (low < high) {
            visit(Piece{at(low), at(high), low, high, isMiddle});
        }
    }
};

/// A small convex polygon that needs no heap.
struct Polygon {
    // A cut that removes corners of a convex polygon adds at most two, so the count grows by one
    // at most; the four extra places are for the four sides of the painted area.
    std::array<Vec2, MostPolygonCorners + 4> corners;
    std::size_t count = 0;

    /// Keeps the part where `side * (point[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float fromDepth = side * (from[axis] - limit);
            const float toDepth = side * (to[axis] - limit);
            if (fromDepth >= 0.0f) {
                kept.corners[kept.count++] = from;
            }
            if ((fromDepth >= 0.0f) != (toDepth >= 0.0f)) {
                // One depth is negative and the other is not, so the divisor is not 0. From x = 2
                // to x = 6 with a limit of 3 and side 1, the depths are -1 and 3, giving -1 / -4 =
                // 0.25 and x = 3.
                kept.corners[kept.count++] = LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth));
            }
        }
        return kept;
    }
};

} // namespace

Painter::Painter(DrawList& list, const Camera* camera)
    : m_list(list)
    , m_camera(camera)
{
}

// Keeps both pointers without copying what they point to. With a shader the tint stays white here,
// because StateFor passes the whole material on.
void Painter::SetMaterial(const Material* material, const MaterialProperties* overrides)
{
    m_material = material;
    m_overrides = overrides != nullptr && !overrides->Entries().empty() ? overrides : nullptr;
    const bool hasShader = material != nullptr && material->shader;
    // HolderOf reads the two members set above, so they must be assigned first.
    const MaterialProperties* tintHolder = hasShader ? nullptr : HolderOf(Material::Tint);
    m_tint = tintHolder != nullptr ? tintHolder->GetColor(Material::Tint) : Color::White();
}

void Painter::Reset()
{
    m_transform = Mat4(1.0f);
    m_opacity = 1.0f;
    SetMaterial(nullptr);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const SpriteFill& fill)
{
    if (IsInvisible(color)) {
        return;
    }
    const bool isSimple
        = fill.mode == SpriteDrawMode::Simple || (fill.mode == SpriteDrawMode::Sliced && !sprite.HasBorder());
    BeginSprite(
        sprite, CanSkipMipmaps(sprite, rect, isSimple ? rect.Size() / sprite.PixelSize() : Vec2(fill.unitsPerPixel)));
    if (isSimple) {
        DrawSimpleSprite(sprite, rect, Pack(color));
    } else {
        DrawSlicedSprite(sprite, rect, Pack(color), fill);
    }
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& rect, Color color, std::span<const Vec2> polygon)
{
    if (IsInvisible(color)) {
        return;
    }
    Polygon part;
    for (const Vec2& corner : polygon.first(std::min(polygon.size(), MostPolygonCorners))) {
        part.corners[part.count++] = corner * sprite.PixelSize();
    }
    const Rect& painted = sprite.PaintedArea();
    for (const int axis : {0, 1}) {
        part = part.Cut(axis, painted.Min()[axis], 1.0f).Cut(axis, painted.Max()[axis], -1.0f);
    }

    BeginSprite(sprite);
    const std::uint32_t first = NextIndex();
    for (std::uint32_t i = 0; i < part.count; ++i) {
        const Vec2 place = rect.Min() + part.corners[i] / sprite.PixelSize() * rect.Size();
        AddVertex(Vec3(place, 0.0f), sprite.PagePoint(part.corners[i]), Pack(color));
        // A fan round the first corner, which is right only for convex shapes: five corners give
        // three triangles, and fewer than three give none.
        if (i >= 2) {
            m_list.indices.insert(m_list.indices.end(), {first, first + i - 1, first + i});
        }
    }
}

void Painter::DrawRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv)
{
    const std::array<Vec2, 4> places = Corners(rect);
    const std::array<Vec2, 4> uvs = Corners(uv);
    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {Vec3(places[i], 0.0f), uvs[i], color};
    }
    if (!IsInvisible(color)) {
        DrawQuad(texture, corners);
    }
}

void Painter::DrawQuad(const Texture* texture, const std::array<Vertex, 4>& corners)
{
    static constexpr int Indices[] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, Indices);
}

void Painter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices)
{
    m_list.Use(StateFor(texture));
    const std::uint32_t first = NextIndex();
    for (const Vertex& vertex : vertices) {
        AddVertex(vertex.position, vertex.uv, Pack(vertex.color));
    }
    // A triangle with an index outside this call's vertices is dropped whole, and one or two
    // left-over indices at the end are ignored.
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (std::ranges::all_of(indices.subspan(i, 3), isVertex)) {
            m_list.indices.insert(
                m_list.indices.end(), {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
        }
    }
}

void Painter::DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* fallback)
{
    const MaterialProperties* textureHolder = HolderOf(Material::MainTex);
    const Texture* texture = textureHolder != nullptr ? textureHolder->Find(Material::MainTex)->texture.get() : nullptr;
    const std::size_t first = m_list.vertices.size();
    DrawTriangles(texture != nullptr ? texture : fallback, vertices, indices);

    if (const MaterialProperties* holder = HolderOf(Material::MainTexPlacement)) {
        const Vec4 placement = holder->GetVector(Material::MainTexPlacement);
        // Changes only the vertices this call added. Scale comes before offset: a placement of (2,
        // 2, 0.5, 0) takes (0.25, 1) to (1, 2).
        for (GpuVertex& vertex : std::span(m_list.vertices).subspan(first)) {
            vertex.uv = vertex.uv * Vec2(placement.x, placement.y) + Vec2(placement.z, placement.w);
        }
    }
}

void Painter::DrawGlyph(const Texture& field, const std::array<Vertex, 4>& corners, GlyphEdge edge)
{
    DrawState state = StateFor(&field);
    state.isGlyph = true;
    m_list.Use(state);
    // Must come before the corners, as NextIndex then still names the first of them.
    m_list.AddQuad(NextIndex());
    for (const Vertex& corner : corners) {
        AddVertex(corner.position, corner.uv, Pack(corner.color), edge);
    }
}

// Clip, mask and material apply, but the vertices that Cover writes are white, so tint and opacity
// do not.
void Painter::DrawFullScreen(const Texture& texture)
{
    Cover(StateFor(&texture));
}

// The result is kept in clip space, so a later SetTransform does not move it. A turned rectangle
// gives the upright box round its four corners.
void Painter::PushClip(const Rect& rect)
{
    const Mat4 localToClip = m_list.worldToClip * m_transform;
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const Vec2& corner : Corners(rect)) {
        const Vec4 projected = localToClip * Vec4(corner, 0.0f, 1.0f);
        min = glm::min(min, Vec2(projected) / projected.w);
        max = glm::max(max, Vec2(projected) / projected.w);
    }
    const Rect outer = m_list.clips.empty() ? ClipSpace : m_list.clips.back();
    // Clamping `max` from `min` upwards makes a clip that misses the outer one empty instead of
    // negative: 2 to 3 inside -1 to 1 becomes 1 to 1.
    min = glm::clamp(min, outer.Min(), outer.Max());
    m_list.clips.push_back(Rect::FromMinMax(min, glm::clamp(max, min, outer.Max())));
}

void Painter::PopClip()
{
    if (!m_list.clips.empty()) {
        m_list.clips.pop_back();
    }
}

// The stencil counts the masks that let a pixel through, and drawing shows where all the open ones do.
void Painter::BeginMask(MaskSide side)
{
    // An Inside mask raises the pixels its shapes cover from level L to L + 1, and EndMask then
    // makes L + 1 the level that shows. A raised pixel no longer matches L, so overlapping shapes
    // count once.
    m_list.usesStencil = true;
    m_maskStep = 1;
    if (side == MaskSide::Outside) {
        // An Outside mask works the other way round: all pixels at L go up to L + 1, and the
        // shapes then take theirs back to L. The cover must be drawn before the level rises, or it
        // would not match the pixels at L.
        CoverStencil(1);
        ++m_maskLevel;
        m_maskStep = -1;
    }
    m_list.Split();
    m_list.masks.push_back({side, m_list.batches.size(), m_list.batches.size()});
}

// Closes the shapes of the mask opened last, so one must be open.
void Painter::EndMask()
{
    DrawList::OpenMask& mask = m_list.masks.back();
    mask.endBatch = m_list.batches.size();
    m_maskLevel += mask.side == MaskSide::Inside ? 1 : 0;
    m_maskStep = 0;
    // Keeps what follows out of the mask's last batch, which PopMask draws again.
    m_list.Split();
}

void Painter::PopMask()
{
    if (m_list.masks.empty()) {
        return;
    }
    const DrawList::OpenMask mask = m_list.masks.back();
    m_list.masks.pop_back();
    if (mask.side == MaskSide::Outside) {
        // The shapes' own pixels are back at the lower level already, so this lowers just the
        // rest.
        CoverStencil(-1);
    }
    // Draws the shapes of an Inside mask once more with the step reversed, reusing their vertices.
    // Texture and clip stay as they were, so the same pixels go down again.
    for (std::size_t batch = mask.firstBatch; mask.side == MaskSide::Inside && batch < mask.endBatch; ++batch) {
        // Read before the loop below appends to the same index list, so that it copies the old
        // indices and not its own.
        const std::size_t end = m_list.EndIndex(batch);
        DrawState erasing = m_list.batches[batch].state;
        erasing.maskLevel = m_maskLevel;
        erasing.maskStep = -1;
        m_list.Use(erasing);
        for (std::size_t i = m_list.batches[batch].firstIndex; i < end; ++i) {
            m_list.indices.push_back(m_list.indices[i]);
        }
    }
    --m_maskLevel;
}

DrawState Painter::StateFor(const Texture* texture) const
{
    DrawState state;
    state.texture = texture != nullptr ? texture : Texture::White().get();
    // Premultiplied colour without alpha adds, so plain additive drawing needs no blend mode of its own.
    if (m_material != nullptr && (m_material->shader || m_material->blend != BlendMode::Additive)) {
        state.blend = m_material->blend;
    }
    // Only a material with a shader goes into the state. A plain one has its tint in the vertex
    // colours and its blend mode above, so sprites with different plain materials can share a
    // batch.
    if (m_material != nullptr && m_material->shader) {
        state.material = m_material;
        state.overrides = m_overrides;
        state.spriteArea = {0.0f, 0.0f, 1.0f, 1.0f};
    }
    if (!m_list.clips.empty()) {
        state.clip = m_list.clips.back();
    }
    state.maskLevel = m_maskLevel;
    state.maskStep = m_maskStep;
    return state;
}

// Choosing a mipmap adds a third to the cost of a pixel in software. A large sprite that would use the full-size one
// anyway is worth a batch of its own.
bool Painter::CanSkipMipmaps(const Sprite& sprite, const Rect& rect, Vec2 unitsPerPixel) const
{
    // The picture is 2 clip units high. If one world unit takes 0.2 of them on a screen of 1080
    // pixels, that is 0.2 * 1080 / 2 = 108 pixels.
    const float clipHeight = m_list.worldToClip[1].y;
    const float screenPerWorld = clipHeight * static_cast<float>(Screen::Height()) / 2.0f;
    const Vec2 screenPerUnit = Vec2(Length(m_transform[0]), Length(m_transform[1])) * screenPerWorld;
    const Vec2 screenSize = glm::abs(rect.Size()) * screenPerUnit;
    // With perspective the scale varies with depth, and a target texture need not be as high as
    // the screen, so the estimate would not hold.
    const bool isFlatOnScreen = m_camera == nullptr || (m_camera->Orthographic() && !m_camera->TargetTexture());
    if (!isFlatOnScreen || screenSize.x * screenSize.y < LargeSpriteArea) {
        return false;
    }
    // If 200 painted pixels are stored in 100 texels, this is 0.5, and each texel covers twice as
    // much of the screen as a sprite pixel does.
    const Vec2 texelsPerPixel = sprite.PageArea().Size() * Vec2(sprite.Page().Size()) / sprite.PaintedArea().Size();
    const Vec2 screenPerTexel = glm::abs(unitsPerPixel) * screenPerUnit / texelsPerPixel;
    return std::min(screenPerTexel.x, screenPerTexel.y) > LeastFullSizeScale;
}

void Painter::BeginSprite(const Sprite& sprite, bool skipsMipmaps)
{
    DrawState state = StateFor(&sprite.Page());
    state.skipsMipmaps = skipsMipmaps;
    // Without such a shader the area stays the same for different sprites, so it does not keep
    // them from sharing a batch.
    if (state.material != nullptr && state.material->shader->usesSpriteArea) {
        state.spriteArea = sprite.PageArea();
    }
    // Renderers whose own values are equal can still share a draw call.
    const MaterialProperties* previous = m_list.batches.empty() ? nullptr : m_list.batches.back().state.overrides;
    if (state.overrides != nullptr && previous != nullptr && *previous == *state.overrides) {
        state.overrides = previous;
    }
    m_list.Use(state);
}

const MaterialProperties* Painter::HolderOf(std::string_view name) const
{
    if (m_overrides != nullptr && m_overrides->HasProperty(name)) {
        return m_overrides;
    }
    return m_material != nullptr && m_material->HasProperty(name) ? m_material : nullptr;
}

std::uint32_t Painter::NextIndex() const
{
    return static_cast<std::uint32_t>(m_list.vertices.size());
}

Rect Painter::LocalView() const
{
    const Mat4 toClip = m_list.worldToClip * m_transform;
    Mat4 flat(1.0f);
    for (const int column : {0, 1, 3}) {
        flat[column].x = toClip[column].x;
        flat[column].y = toClip[column].y;
    }
    const bool isFlat = toClip[0].w == 0.0f && toClip[1].w == 0.0f && toClip[3].w == 1.0f;
    // A perspective view or a scale of 0 has no such inverse and gives Everywhere. Under rotation
    // the result is the box round the view, so it is too large rather than too small.
    return isFlat && Cross(flat[0], flat[1]) != 0.0f ? TransformedBounds(glm::inverse(flat), ClipSpace) : Everywhere;
}

void Painter::AddVertex(Vec3 position, Vec2 uv, std::uint32_t color, GlyphEdge edge)
{
    m_list.vertices.push_back({m_transform * Vec4(position, 1.0f), uv, color, edge});
}

void Painter::AddSpriteQuad(const Sprite& sprite, const Rect& place, const Rect& pixels, std::uint32_t color)
{
    const std::array<Vec2, 4> places = Corners(place);
    const auto uvs = Corners(Rect::FromMinMax(sprite.PagePoint(pixels.Min()), sprite.PagePoint(pixels.Max())));
    m_list.AddQuad(NextIndex());
    for (std::size_t i = 0; i < places.size(); ++i) {
        AddVertex(Vec3(places[i], 0.0f), uvs[i], color);
    }
}

std::uint32_t Painter::Pack(Color color) const
{
    if (m_maskStep != 0) {
        return ~0u;
    }
    const Color tinted = color * m_tint;
    const float alpha = Clamp01(tinted.a * m_opacity);
    const bool adds = m_material != nullptr && !m_material->shader && m_material->blend == BlendMode::Additive;
    // Colours are premultiplied and rounded: at alpha 0.5, a level of 1 gives 128 and one of 0.5
    // gives 64.
    const auto byte = [alpha](float level) { return static_cast<std::uint32_t>(Clamp01(level) * alpha * 255 + 0.5f); };
    return byte(tinted.r) | byte(tinted.g) << 8 | byte(tinted.b) << 16 | (adds ? 0 : byte(1.0f) << 24);
}

// False while a mask is drawn, since Pack ignores colour and opacity there and even a transparent
// shape must count.
bool Painter::IsInvisible(Color color) const
{
    return m_maskStep == 0 && color.a * m_tint.a * m_opacity < FaintestAlpha;
}

void Painter::DrawSimpleSprite(const Sprite& sprite, const Rect& rect, std::uint32_t color)
{
    const Vec2 scale = rect.Size() / sprite.PixelSize();
    const auto place = [&](Vec2 pixel) { return rect.Min() + pixel * scale; };
    const std::vector<Sprite::Span>& silhouette = sprite.Silhouette();
    if (silhouette.empty()) {
        const Rect& painted = sprite.PaintedArea();
        AddSpriteQuad(sprite, Rect::FromMinMax(place(painted.Min()), place(painted.Max())), painted, color);
        return;
    }
    for (const Sprite::Span& span : silhouette) {
        const std::uint32_t next = NextIndex();
        // Each span adds a bottom and a top vertex, and from the second on two triangles join it
        // to the one before. With `next` at 6 they are 4, 6, 7 and 4, 7, 5.
        if (&span != &silhouette.front()) {
            m_list.indices.insert(m_list.indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
        }
        for (const Vec2& pixel : {Vec2(span.x, span.bottom), Vec2(span.x, span.top)}) {
            AddVertex(Vec3(place(pixel), 0.0f), sprite.PagePoint(pixel), color);
        }
    }
}

void Painter::DrawSlicedSprite(const Sprite& sprite, const Rect& rect, std::uint32_t color, const SpriteFill& fill)
{
    const SpriteBorder& border = sprite.Border();
    const Rect& painted = sprite.PaintedArea();
    const Rect view = fill.mode == SpriteDrawMode::Tiled ? LocalView() : Everywhere;
    const SliceAxis across{rect.x, rect.width, sprite.PixelSize().x, border.left, border.right, painted.x,
        painted.XMax(), view.x, view.XMax()};
    const SliceAxis upwards{rect.y, rect.height, sprite.PixelSize().y, border.bottom, border.top, painted.y,
        painted.YMax(), view.y, view.YMax()};

    upwards.ForEachPiece(fill, [&](const SliceAxis::Piece& row) {
        across.ForEachPiece(fill, [&](const SliceAxis::Piece& column) {
            // Without the centre, only pieces that are middle on both axes are left out; the
            // stretches along the four sides stay.
            if (fill.fillCenter || !row.isMiddle || !column.isMiddle) {
                AddSpriteQuad(sprite, Rect::FromMinMax({column.from, row.from}, {column.to, row.to}),
                    Rect::FromMinMax({column.firstPixel, row.firstPixel}, {column.lastPixel, row.lastPixel}), color);
            }
        });
    });
}

// Takes no clip from the stack, so the raising and the lowering cover of an Outside mask reach the
// same area whatever clips were pushed or popped in between.
void Painter::CoverStencil(int step)
{
    DrawState state;
    state.texture = Texture::White().get();
    state.maskLevel = m_maskLevel;
    state.maskStep = step;
    Cover(state);
}

void Painter::Cover(DrawState state)
{
    state.inClipSpace = true;
    m_list.Use(state);
    m_list.AddQuad(NextIndex());
    for (const Vec2& corner : Corners(ClipSpace)) {
        // Goes past AddVertex, because these corners are in clip space already and must not be
        // transformed. Texture coordinates run from 0 at -1 to 1 at 1.
        m_list.vertices.push_back({Vec3(corner, 0.0f), corner * 0.5f + 0.5f, ~0u, {}});
    }
}

} // namespace tarnwick
