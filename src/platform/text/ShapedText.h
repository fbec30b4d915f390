#pragma once

#include "platform/text/RichText.h"
#include "platform/text/TextStyle.h"
#include "platform/text/Typeface.h"

namespace tarnwick {

/// A text broken into lines and glyphs, placed in its box. Lengths are in the box's units, from its bottom left corner.
struct ShapedText {
    struct Glyph {
        PangoFont* face;
        PangoGlyph id;
        Vec2 pen;
        float em;
        float advance;
        const RichText::Look* look;
    };

    /// Fits the text into a box as the format asks.
    static std::shared_ptr<const ShapedText> Shape(std::string_view markup, const TextFormat& format, Vec2 box);
    static Vec2 Measure(std::string_view markup, const TextFormat& format, float width);

    /// Where an inline sprite goes, in ems from the pen.
    static Rect SpriteArea(const Sprite& sprite);

    Rect CaretRect(std::size_t offset) const;
    std::size_t CaretAt(Vec2 point) const;

    RichText text;
    std::shared_ptr<PangoLayout> layout;
    std::vector<Glyph> glyphs;
    std::vector<Rect> lines;
    Rect bounds;
    float fontSize = 0.0f;
    bool overflows = false;
};

/// The height of a capital letter, in ems.
inline constexpr float CapHeight = 0.7f;

} // namespace tarnwick
