#pragma once

#include "platform/core/Math.h"

#include <string>

namespace tarnwick {

class Fields;

/// Left and right change places in a text that reads from right to left.
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
/// What happens to a text that does not fit its box even at its least size.
enum class TextOverflow { Overflow, Ellipsis, Truncate };

/// The part of a style that decides where the glyphs go. Changing it shapes the text again.
struct TextFormat {
    float fontSize = 36.0f; ///< The em, in the box's units.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    /// Shrinks the text from `fontSize` down to `minFontSize` until it fits its box.
    bool autoSize = false;
    float minFontSize = 12.0f;
    /// Reads tags. Switch it off for what a player typed.
    bool richText = true;
    bool upperCase = false;
    /// The direction of a paragraph without letters, or one that starts in the other direction.
    bool rightToLeft = false;
    float lineSpacing = 1.0f; ///< A factor.
    float paragraphSpacing = 0.0f; ///< In ems, after each line break of the text itself.
    float characterSpacing = 0.0f; ///< In ems.
    std::string fontFamily; ///< An installed font in place of the game's own.
    /// The text's language as a tag such as "zh-TW": it picks the fonts of its script and its rules for line breaks
    /// and capitals. Empty is `DefaultTextLanguage()`.
    std::string language;

    /// `language`, or the default when it is empty.
    const std::string& Language() const;

    bool operator==(const TextFormat&) const = default;
};

/// The part of a style that only colours the glyphs. Lengths are in ems; weight, outline and softness together can
/// reach 0.22.
struct TextPaint {
    Color color;
    /// Multiply the colour at the top and the bottom of each line.
    Color gradientTop;
    Color gradientBottom;
    float weight = 0.012f; ///< How much the strokes are thickened on each side.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0.0f, -0.06f};
    float shadowSoftness = 0.02f;

    bool operator==(const TextPaint&) const = default;
};

/// The language of the texts whose format names none, such as what a player typed; empty reads like English. The
/// game sets its locale here. A text takes it when it is next shaped.
void SetDefaultTextLanguage(std::string language);
const std::string& DefaultTextLanguage();

struct TextStyle : TextFormat, TextPaint {
    /// Every member by its name. A component calls it from its own `Describe`, so that the keys are its own.
    void Describe(Fields& fields);

    bool operator==(const TextStyle&) const = default;
};

} // namespace tarnwick
