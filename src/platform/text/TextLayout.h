#pragma once

#include "platform/text/TextStyle.h"

#include <memory>
#include <string>

namespace tarnwick {

class Painter;
struct ShapedText;

/// A text set in a box. It is shaped when first asked for, and again only after its text, format or box changed, so
/// the setters may be called every frame. Points are measured from the box's bottom left corner.
///
/// Tags: <color=#f80> <size=48> <size=150%> <b> <i> <u> <s> <nobr> <noparse> with their closing tags, <br>, and
/// <sprite name="folder/id"> (without a folder, from "text/"). Anything else is shown as it is written.
class TextLayout {
public:
    void SetText(std::string_view text);
    const std::string& Text() const { return m_text; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return m_style; }
    void SetBox(Vec2 size);

    /// The size that the text wants at its full font size, wrapped at that width if it wraps. The box plays no part.
    Vec2 PreferredSize(float width = Infinity) const;
    /// The rectangle round the lines as they are set.
    Rect Bounds() const;
    /// The font size after auto-sizing.
    float FittedFontSize() const;
    /// True when the text was cut, or leaves its box.
    bool Overflows() const;
    int LineCount() const;

    /// A rectangle without width at a byte offset of the text without its tags.
    Rect CaretRect(std::size_t offset) const;
    /// The offset of the caret nearest to a point.
    std::size_t CaretAt(Vec2 point) const;

    /// Draws with the box's bottom left corner at `origin`, local to the painter's transform.
    void Draw(Painter& painter, Vec2 origin, Color tint = {}) const;

    /// How often any text has been shaped or measured; a still screen leaves it as it is.
    static int ShapeCount();

private:
    struct Measurement {
        float width;
        Vec2 size;
    };

    const ShapedText& Shaped() const;
    void ForgetShape();

    std::string m_text;
    TextStyle m_style;
    Vec2 m_box;
    mutable std::shared_ptr<const ShapedText> m_shaped;
    mutable std::optional<Vec2> m_unwrappedSize;
    mutable std::optional<Measurement> m_wrappedSize;
};

} // namespace tarnwick
