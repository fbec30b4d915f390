/*
 * Keeps a text with its style and box, lays it out when a result is first asked for, and paints
 * it. The setters drop what a change makes stale, and Shaped rebuilds the shape for whichever
 * method needs it next. Preferred sizes are cached apart from the shape, since they do not depend
 * on the box. Draw has the glyphs prepared, then paints shadow, outline and face over one another
 * from the same glyphs, with sprites and rules last.
 */
#include "platform/text/TextLayout.h"

#include "platform/render/Painter.h"
#include "platform/text/ShapedText.h"

namespace tarnwick {

namespace {

// In ems.
constexpr float BoldWeight = 0.02f;
constexpr float ItalicSlant = 0.2f;
constexpr float RuleThickness = 0.07f;
constexpr float UnderlineHeight = -0.16f;
constexpr float StrikethroughHeight = 0.26f;
constexpr float SmoothingMargin = 0.07f;
// Stops short of the field's reach, so that the edge level handed to DrawGlyph stays above zero.
constexpr float FarthestEdge = Typeface::FieldReach - 0.03f;

int shapeCount = 0;

/// One coat of paint over all glyphs: the shadow, the outline or the face.
struct Coat {
    Vec2 origin;
    Vec2 offset; ///< In ems.
    float thickening;
    float softness;
    Color color;
    /// For the face, which takes the colours of tags and the gradient.
    const TextPaint* face = nullptr;
};

Color FaceColor(const TextPaint& paint, const RichText::Look& look)
{
    // A tag replaces the style's colour but not its opacity: 0.5 in the tag and 0.5 in the style
    // give 0.25.
    return look.color ? look.color->WithAlpha(look.color->a * paint.color.a) : paint.color;
}

void PaintGlyph(Painter& painter, const ShapedText::Glyph& glyph, const Coat& coat)
{
    const Typeface::Glyph& picture = Typeface::Instance().GlyphOf(glyph.face, glyph.id);
    if (picture.page == nullptr) {
        return;
    }
    // Bold only moves the painted edge outwards, so advances and line breaks stay as they were.
    // Softness then gets what is left of the reach, which the limit here keeps from being
    // negative.
    const float thickening = std::min(coat.thickening + (glyph.look->bold ? BoldWeight : 0.0f), FarthestEdge);
    const float softness = std::min(coat.softness, FarthestEdge - thickening);
    // The field's margin is only drawn as far as this coat reaches.
    const Vec2 inset
        = std::max(Typeface::FieldReach - thickening - softness - SmoothingMargin, 0.0f) / picture.area.Size();
    // The same shares trim both the rectangle and its texture coordinates, so the picture keeps
    // its scale.
    const Vec2 shares[] = {inset, {1.0f - inset.x, inset.y}, 1.0f - inset, {inset.x, 1.0f - inset.y}};

    std::array<Vertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 point = picture.area.Min() + shares[i] * picture.area.Size();
        // The slant leaves the baseline in place: the top of a capital, 0.7 up, moves 0.14 to the
        // right, and what hangs below the baseline moves left.
        point.x += glyph.look->italic ? point.y * ItalicSlant : 0.0f;
        Color color = coat.color;
        if (coat.face != nullptr) {
            const Color gradient = Lerp(coat.face->gradientBottom, coat.face->gradientTop, point.y / CapHeight);
            color = color * FaceColor(*coat.face, *glyph.look) * gradient;
        }
        const Vec2 position = coat.origin + glyph.pen + (point + coat.offset) * glyph.em;
        corners[i] = {Vec3(position, 0.0f), picture.uv.Min() + shares[i] * picture.uv.Size(), color};
    }
    constexpr float FieldPerEm = 0.5f / Typeface::FieldReach;
    // The field is 0.5 at the glyph's own edge and changes by 0.5 over FieldReach, so thickening
    // by half the reach puts the edge at 0.25.
    painter.DrawGlyph(*picture.page, corners, {0.5f - thickening * FieldPerEm, softness * FieldPerEm});
}

/// Bakes the glyphs that the coats will draw and that are new, together, in the order the coats ask for them.
void PrepareGlyphs(const ShapedText& text)
{
    static std::vector<Typeface::GlyphKey> glyphs;
    glyphs.clear();
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        // The same test as in PaintCoat; a glyph let through there but not here would not be
        // prepared together with the rest.
        if (glyph.id != PANGO_GLYPH_EMPTY && !glyph.look->sprite) {
            glyphs.emplace_back(glyph.face, glyph.id);
        }
    }
    Typeface::Instance().Prepare(glyphs);
}

void PaintCoat(Painter& painter, const ShapedText& text, const Coat& coat)
{
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        if (coat.color.a > 0.0f && glyph.id != PANGO_GLYPH_EMPTY && !glyph.look->sprite) {
            PaintGlyph(painter, glyph, coat);
        }
    }
}

void PaintSpritesAndRules(Painter& painter, const ShapedText& text, const Coat& face)
{
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const Vec2 pen = face.origin + glyph.pen;
        const auto drawRule = [&](float height) {
            // Each glyph draws a piece as wide as its advance, so the pieces join into one rule
            // that also runs under spaces.
            const Rect rule{pen.x, pen.y + height * glyph.em, glyph.advance, RuleThickness * glyph.em};
            painter.DrawRect(nullptr, rule, face.color * FaceColor(*face.face, *glyph.look));
        };
        // A sprite takes the tint and the style's opacity, but neither the style's colour nor that
        // of a tag.
        if (glyph.look->sprite) {
            const Rect area = ShapedText::SpriteArea(*glyph.look->sprite);
            painter.DrawSprite(*glyph.look->sprite,
                Rect::FromMinMax(pen + area.Min() * glyph.em, pen + area.Max() * glyph.em),
                face.color.WithAlpha(face.color.a * face.face->color.a));
        }
        if (glyph.look->underline) {
            drawRule(UnderlineHeight);
        }
        if (glyph.look->strikethrough) {
            drawRule(StrikethroughHeight);
        }
    }
}

} // namespace

void TextLayout::SetText(std::string_view text)
{
    if (text != m_text) {
        m_text = text;
        ForgetShape();
    }
}

void TextLayout::SetStyle(const TextStyle& style)
{
    // Only the format part decides the shape, so a change of paint alone costs no new layout.
    if (static_cast<const TextFormat&>(style) != static_cast<const TextFormat&>(m_style)) {
        ForgetShape();
    }
    m_style = style;
}

void TextLayout::SetBox(Vec2 size)
{
    if (size != m_box) {
        m_box = size;
        // The measured sizes stay, as the box has no part in them.
        m_shaped.reset();
    }
}

Vec2 TextLayout::PreferredSize(float width) const
{
    if (!m_unwrappedSize) {
        ++shapeCount;
        m_unwrappedSize = ShapedText::Measure(m_text, m_style, Infinity);
    }
    if (!m_style.wrap || width >= m_unwrappedSize->x) {
        return *m_unwrappedSize;
    }
    // One width is remembered, so asking for two widths by turns measures every time.
    if (!m_wrappedSize || m_wrappedSize->width != width) {
        ++shapeCount;
        m_wrappedSize = {width, ShapedText::Measure(m_text, m_style, width)};
    }
    return m_wrappedSize->size;
}

Rect TextLayout::Bounds() const
{
    return Shaped().bounds;
}

float TextLayout::FittedFontSize() const
{
    return Shaped().fontSize;
}

bool TextLayout::Overflows() const
{
    return Shaped().overflows;
}

int TextLayout::LineCount() const
{
    return static_cast<int>(Shaped().lines.size());
}

Rect TextLayout::CaretRect(std::size_t offset) const
{
    return Shaped().CaretRect(offset);
}

std::size_t TextLayout::CaretAt(Vec2 point) const
{
    return Shaped().CaretAt(point);
}

void TextLayout::Draw(Painter& painter, Vec2 origin, Color tint) const
{
    const float opacity = tint.a * m_style.color.a;
    if (m_text.empty() || opacity <= 0.0f) {
        return;
    }
    // The coats beneath fade sooner than the face, or they would darken it while it is translucent.
    const Color beneath = tint.WithAlpha(opacity * opacity);
    // The shadow reaches as far as the outline does, so it is that of the outlined glyph.
    const float outerEdge = m_style.weight + m_style.outlineWidth;
    const ShapedText& text = Shaped();
    // The face is always painted, so every glyph is asked for.
    PrepareGlyphs(text);
    PaintCoat(painter, text,
        {origin, m_style.shadowOffset, outerEdge, m_style.shadowSoftness, m_style.shadowColor * beneath});
    if (m_style.outlineWidth > 0.0f) {
        PaintCoat(painter, text, {origin, {}, outerEdge, 0.0f, m_style.outlineColor * beneath});
    }
    // Only the tint goes in here, because FaceColor brings in the style's opacity; the coats
    // beneath have it in their colour already.
    const Coat face{origin, {}, m_style.weight, 0.0f, tint, &m_style};
    PaintCoat(painter, text, face);
    PaintSpritesAndRules(painter, text, face);
}

int TextLayout::ShapeCount()
{
    return shapeCount;
}

const ShapedText& TextLayout::Shaped() const
{
    if (!m_shaped) {
        ++shapeCount;
        m_shaped = ShapedText::Shape(m_text, m_style, m_box);
    }
    // The reference is good until a setter drops the shape.
    return *m_shaped;
}

void TextLayout::ForgetShape()
{
    m_shaped.reset();
    m_unwrappedSize.reset();
    m_wrappedSize.reset();
}

} // namespace tarnwick
