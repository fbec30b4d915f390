/*
 * Turns markup into placed glyphs with the help of Pango. Read makes the rich text, Typesetter
 * gives it to a Pango layout and breaks it into lines measured in ems, FindFontSize and CutToFit
 * try sizes and shorter texts on it, and PlaceInto writes lines and glyphs in the box's units. The
 * layout is kept in the result, where the caret methods ask it about positions. Pango's y grows
 * downwards and the box's upwards, so heights are turned over on the way.
 */
#include "platform/text/ShapedText.h"

#include "platform/core/Strings.h"
#include "platform/text/Unicode.h"

namespace tarnwick {

namespace {

// Lines have one height whatever fonts they fall back on, with the capitals in their middle, so that a label sits
// alike in every language. In ems.
constexpr float LineHeight = 1.22f;
// The baseline lies 0.26 above the bottom of a line: 0.26, the capitals' 0.7 and another 0.26 make
// 1.22.
constexpr float Descent = (LineHeight - CapHeight) / 2.0f;
constexpr float SpriteHeight = 1.05f;
constexpr float SpriteMargin = 0.05f;

constexpr float UnitsPerEm = Typeface::Em * PANGO_SCALE;
constexpr float WidestBox = 20000.0f; ///< In ems; wider ones would overflow Pango's integers.
constexpr float FitTolerance = 0.01f; ///< In ems.
constexpr float LeastFontSize = 1e-4f;
// Each step halves the range: between sizes 10 and 42, seven steps leave 32 / 128 = 0.25 of
// uncertainty.
constexpr int AutoSizeSteps = 7;
constexpr std::string_view Ellipsis = "\u2026";

int ToUnits(float ems)
{
    return RoundToInt(ems * UnitsPerEm);
}

float ToEms(int units)
{
    return static_cast<float>(units) / UnitsPerEm;
}

/// The first `length` bytes, each run changed by `convert`.
template <class Convert>
RichText Rewrite(const RichText& source, std::size_t length, Convert convert)
{
    // Going run by run keeps each look on its letters though the conversion may change their
    // length, as when a one-byte i becomes a two-byte dotted capital; Append counts the new
    // offsets. A run that crosses the cut keeps its first part.
    RichText result;
    const std::string_view kept = std::string_view(source.text).substr(0, length);
    for (const RichText::Run& run : source.runs) {
        if (run.start < kept.size()) {
            result.Append(convert(kept.substr(run.start, run.end - run.start)), run.look);
        }
    }
    return result;
}

RichText Read(std::string_view markup, const TextFormat& format)
{
    const RichText text = format.richText ? RichText::Parse(markup, format.fontSize) : RichText::Plain(markup);
    if (!format.upperCase) {
        return text;
    }
    // Turkish has a dotted and a dotless i, each with a capital of its own.
    const bool turkish = format.Language().starts_with("tr");
    return Rewrite(text, text.text.size(), [turkish](std::string_view run) {
        return Unicode::ToUpper(turkish ? Strings::Replace(std::string(run), "i", "\u0130") : run);
    });
}

RichText Shortened(const RichText& text, int characters, TextOverflow overflow)
{
    const std::size_t length = Unicode::Prefix(text.text, characters).size();
    RichText cut = Rewrite(text, length, std::identity());
    if (overflow == TextOverflow::Ellipsis) {
        // The ellipsis looks like the first character dropped, but without a sprite, or it would
        // be shown as that picture.
        RichText::Look look = text.LookAt(length);
        look.sprite = nullptr;
        cut.Append(Ellipsis, look);
    }
    return cut;
}

enum class Kind { Other, Kanji, Kana, Katakana };

Kind KindOf(gunichar character)
{
    // The long vowel mark belongs to the katakana word that it lengthens.
    if (character == 0x30FC) {
        return Kind::Katakana;
    }
    switch (g_unichar_get_script(character)) {
    case G_UNICODE_SCRIPT_HAN:
        return Kind::Kanji;
    case G_UNICODE_SCRIPT_HIRAGANA:
        return Kind::Kana;
    case G_UNICODE_SCRIPT_KATAKANA:
        return Kind::Katakana;
    default:
        return Kind::Other;
    }
}

/// Japanese may break between any two characters, but a line that ends inside a word reads badly: a run of kanji
/// stays together with the kana that ends it, and so does a katakana word. A run longer than a short line may still
/// break.
template <class Add>
void KeepJapaneseWordsTogether(const std::string& text, Add add)
{
    constexpr int LongestWord = 8;
    const char* const begin = text.c_str();
    const char* position = begin;
    while (*position != '\0') {
        // GLib does not check the bytes here; the walk relies on RichText having put the text
        // through Unicode::MakeValid.
        const Kind kind = KindOf(g_utf8_get_char(position));
        if (kind != Kind::Kanji && kind != Kind::Katakana) {
            position = g_utf8_next_char(position);
            continue;
        }
        const char* end = g_utf8_next_char(position);
        int length = 1;
        for (; *end != '\0' && KindOf(g_utf8_get_char(end)) == kind; end = g_utf8_next_char(end)) {
            ++length;
        }
        // One kana is taken, not the whole ending: in 食べる the first two characters stay together,
        // and the third may go to the next line.
        if (kind == Kind::Kanji && *end != '\0' && KindOf(g_utf8_get_char(end)) == Kind::Kana) {
            end = g_utf8_next_char(end);
            ++length;
        }
        if (length > 1 && length <= LongestWord) {
            add(pango_attr_allow_breaks_new(FALSE), static_cast<std::size_t>(position - begin),
                static_cast<std::size_t>(end - begin));
        }
        position = end;
    }
}

/// Korean breaks lines between words, at the spaces, though Unicode would allow a break after any syllable. A word
/// longer than a short line may still break.
template <class Add>
void KeepKoreanWordsTogether(const std::string& text, Add add)
{
    constexpr int LongestWord = 12;
    const char* const begin = text.c_str();
    const char* position = begin;
    while (*position != '\0') {
        if (g_unichar_isspace(g_utf8_get_char(position))) {
            position = g_utf8_next_char(position);
            continue;
        }
        const char* end = position;
        int length = 0;
        bool hangul = false;
        for (; *end != '\0' && !g_unichar_isspace(g_utf8_get_char(end)); end = g_utf8_next_char(end)) {
            // One such syllable is enough, so a word that mixes hangul with digits or punctuation
            // is kept whole as well.
            hangul = hangul || g_unichar_get_script(g_utf8_get_char(end)) == G_UNICODE_SCRIPT_HANGUL;
            ++length;
        }
        if (hangul && length > 1 && length <= LongestWord) {
            add(pango_attr_allow_breaks_new(FALSE), static_cast<std::size_t>(position - begin),
                static_cast<std::size_t>(end - begin));
        }
        position = end;
    }
}

// Tells Pango what bears on breaking and measuring. Its ranges are in bytes, as those of the runs
// are. Colour, bold, italic and rules are left out; painting reads them from each glyph's look.
void AddAttributes(PangoLayout* layout, const RichText& text, const TextFormat& format)
{
    PangoAttrList* list = pango_attr_list_new();
    const auto add = [list](PangoAttribute* attribute, std::size_t start, std::size_t end) {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        // The list owns the attribute from here on, so nothing frees it separately.
        pango_attr_list_insert(list, attribute);
    };
    add(pango_attr_insert_hyphens_new(FALSE), 0, text.text.size());
    const std::string& language = format.Language();
    if (!language.empty()) {
        add(pango_attr_language_new(pango_language_from_string(language.c_str())), 0, text.text.size());
    }
    // Chinese breaks between any two characters; its words have no kana to end them.
    if (language.starts_with("ko")) {
        KeepKoreanWordsTogether(text.text, add);
    } else if (!language.starts_with("zh")) {
        KeepJapaneseWordsTogether(text.text, add);
    }
    // Spacing would tear joined letters apart.
    if (format.characterSpacing != 0.0f && !Unicode::HasRightToLeftLetters(text.text)) {
        add(pango_attr_letter_spacing_new(ToUnits(format.characterSpacing)), 0, text.text.size());
    }
    for (const auto& [start, end, look] : text.runs) {
        if (look.scale != 1.0f) {
            add(pango_attr_size_new_absolute(ToUnits(look.scale)), start, end);
        }
        if (look.noBreak) {
            add(pango_attr_allow_breaks_new(FALSE), start, end);
        }
        if (look.sprite) {
            // A square sprite is 1.05 wide with 0.05 on either side, 1.15 in all, so at scale 2
            // the pen moves on by 2.3 ems. The rectangle needs no height, because a line's height
            // comes from its scale and not from Pango's extents.
            const float advance = ShapedText::SpriteArea(*look.sprite).XMax() + SpriteMargin;
            const PangoRectangle room{0, 0, ToUnits(advance * look.scale), 0};
            add(pango_attr_shape_new(&room, &room), start, end);
        }
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

/// Breaks a text into lines, in ems, so that trying another font size only changes the width to wrap at.
class Typesetter {
public:
    struct Line {
        // Belongs to the layout and is good until the next Set, which fills the list of lines
        // anew.
        PangoLayoutLine* glyphs;
        float width;
        float scale; ///< Of its largest run.
        float top; ///< Downwards from the first line's top.
    };

    // The format is kept by pointer and must outlive the typesetter. The layout is made from
    // m_text, not from the parameter already moved from, so m_text has to stay declared before
    // m_layout.
    Typesetter(RichText text, const TextFormat& format)
        : m_text(std::move(text))
        , m_format(&format)
        , m_layout(Typeface::Instance().NewLayout(
              format.rightToLeft && Unicode::HasRightToLeftLetters(m_text.text), format.Language()))
    {
        if (!format.fontFamily.empty()) {
            PangoFontDescription* font = pango_font_description_new();
            pango_font_description_set_family(font, format.fontFamily.c_str());
            pango_layout_set_font_description(m_layout.get(), font);
            pango_font_description_free(font);
        }
        pango_layout_set_text(m_layout.get(), m_text.text.c_str(), -1);
        AddAttributes(m_layout.get(), m_text, format);
    }

    void Set(float fontSize, float width, PangoWrapMode breaks)
    {
        m_fontSize = std::max(fontSize, LeastFontSize);
        // Wrapping gets half of the tolerance and Fits all of it, so that a line which Pango let
        // through at the very limit still counts as fitting after rounding.
        const float ems = width / m_fontSize + FitTolerance / 2.0f;
        pango_layout_set_wrap(m_layout.get(), breaks);
        // To Pango, -1 means no wrapping. A width of zero or less ends up there, and so does an
        // infinite one.
        pango_layout_set_width(m_layout.get(), m_format->wrap && width > 0.0f && ems < WidestBox ? ToUnits(ems) : -1);

        m_lines.clear();
        m_size = Vec2(0.0f);
        float top = 0.0f;
        for (GSList* node = pango_layout_get_lines_readonly(m_layout.get()); node != nullptr; node = node->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(node->data);
            PangoRectangle extents;
            pango_layout_line_get_extents(glyphs, nullptr, &extents);
            if (!m_lines.empty() && glyphs->is_paragraph_start != 0) {
                top += m_format->paragraphSpacing;
            }
            const Line& line = m_lines.emplace_back(Line{glyphs, ToEms(extents.width), LargestScale(*glyphs), top});
            // The height ends at the bottom of the last line, without the spacing after it: two
            // wrapped lines at scale 1 with a line spacing of 1.5 have their tops at 0 and 1.83
            // and a height of 3.05.
            m_size = {std::max(m_size.x, line.width), top + LineHeight * line.scale};
            top += LineHeight * line.scale * m_format->lineSpacing;
        }
    }

    Vec2 Size() const { return m_size * m_fontSize; }
    float FontSize() const { return m_fontSize; }
    const RichText& Text() const { return m_text; }

    bool Fits(Vec2 box) const
    {
        const Vec2 room = box / m_fontSize + FitTolerance;
        return m_size.x <= room.x && m_size.y <= room.y;
    }

    /// Cutting cannot make one line any lower.
    bool NeedsCutting(Vec2 box) const { return !Fits({box.x, m_lines.size() == 1 ? Infinity : box.y}); }

    void PlaceInto(ShapedText& shaped, Vec2 box) const
    {
        // This copy comes before any glyph is placed: the glyphs point at looks inside
        // shaped.text, whose runs must not change afterwards.
        shaped.text = m_text;
        shaped.layout = m_layout;
        shaped.fontSize = m_fontSize;
        // In a box 100 high, a text of 40 has its top at 100, 70 or 40 for the alignments 0, 1 and
        // 2. A text higher than the box sticks out by the same shares.
        const float top = box.y - (box.y - Size().y) * static_cast<float>(m_format->verticalAlign) / 2.0f;
        for (const Line& line : m_lines) {
            const bool rightToLeft = line.glyphs->resolved_dir == PANGO_DIRECTION_RTL;
            // Mirrored below for a right-to-left line, so that alignment 0 puts it at the right
            // edge.
            const float share = static_cast<float>(m_format->align) / 2.0f;
            const Vec2 size = Vec2(line.width, LineHeight * line.scale) * m_fontSize;
            const Vec2 corner(
                (box.x - size.x) * (rightToLeft ? 1.0f - share : share), top - line.top * m_fontSize - size.y);
            const Rect area = Rect::FromMinMax(corner, corner + size);
            shaped.bounds = shaped.lines.empty() ? area : shaped.bounds.Union(area);
            shaped.lines.push_back(area);

            Vec2 pen = corner + Vec2(0.0f, Descent * line.scale * m_fontSize);
            for (GSList* node = line.glyphs->runs; node != nullptr; node = node->next) {
                PlaceRun(*static_cast<PangoLayoutRun*>(node->data), pen, shaped);
            }
        }
    }

private:
    float LargestScale(const PangoLayoutLine& line) const
    {
        // An empty line has no runs. It takes the scale in force where it starts, which is 1 at
        // the very end of the text.
        float scale = line.runs == nullptr ? m_text.LookAt(static_cast<std::size_t>(line.start_index)).scale : 0.0f;
        for (GSList* node = line.runs; node != nullptr; node = node->next) {
            const int offset = static_cast<PangoLayoutRun*>(node->data)->item->offset;
            // The first byte speaks for the whole run, since a change of size begins a new item in
            // Pango.
            scale = std::max(scale, m_text.LookAt(static_cast<std::size_t>(offset)).scale);
        }
        return scale;
    }

    void PlaceRun(const PangoLayoutRun& run, Vec2& pen, ShapedText& shaped) const
    {
        if (run.item->analysis.font == nullptr) {
            return;
        }
        const Typeface::Face face = Typeface::Instance().FaceOf(run.item->analysis.font);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // Pango does not split runs where only colour, bold or italic change, so the look is
            // found for each glyph, from the byte at which its cluster starts. Glyphs come from
            // left to right even in right-to-left text, so the pen always goes on by the advance.
            const auto& look
                = shaped.text.LookAt(static_cast<std::size_t>(run.item->offset + run.glyphs->log_clusters[i]));
            const Vec2 offset = Vec2(ToEms(info.geometry.x_offset), -ToEms(info.geometry.y_offset)) * m_fontSize;
            const float advance = ToEms(info.geometry.width) * m_fontSize;
            shaped.glyphs.push_back({face.font, info.glyph, pen + offset, face.scale * m_fontSize, advance, &look});
            pen.x += advance;
        }
    }

    RichText m_text;
    const TextFormat* m_format;
    std::shared_ptr<PangoLayout> m_layout;
    std::vector<Line> m_lines;
    Vec2 m_size;
    float m_fontSize = 1.0f;
};

/// The greatest size at which the text fits without breaking a word.
float FindFontSize(Typesetter& typesetter, const TextFormat& format, Vec2 box)
{
    const auto fits = [&](float size) {
        // Words are not broken here, so one that is wider than the box fails the test instead of
        // being split.
        typesetter.Set(size, box.x, PANGO_WRAP_WORD);
        return typesetter.Fits(box);
    };
    if (!format.autoSize || fits(format.fontSize)) {
        return format.fontSize;
    }
    float small = std::min(format.minFontSize, format.fontSize);
    float large = format.fontSize;
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (small + large) / 2.0f;
        (fits(middle) ? small : large) = middle;
    }
    // Either a size that passed the test or the minimum, which is returned even if the text does
    // not fit at it.
    return small;
}

Typesetter CutToFit(const Typesetter& whole, const TextFormat& format, Vec2 box)
{
    const auto shortened = [&](int characters) {
        Typesetter cut(Shortened(whole.Text(), characters, format.overflow), format);
        cut.Set(whole.FontSize(), box.x, PANGO_WRAP_WORD_CHAR);
        return cut;
    };
    int few = 0;
    int tooMany = Unicode::CharacterCount(whole.Text().text);
    // few is taken to fit, and tooMany is known not to. With 10 characters of which 6 fit, the
    // tries are 5, 7 and 6, and 6 is the result. Each try lays out a new text, ellipsis included.
    // At 0 nothing but the ellipsis is left, if the format wants one.
    while (tooMany - few > 1) {
        const int middle = (few + tooMany) / 2;
        (shortened(middle).NeedsCutting(box) ? tooMany : few) = middle;
    }
    return shortened(few);
}

} // namespace

std::shared_ptr<const ShapedText> ShapedText::Shape(std::string_view markup, const TextFormat& format, Vec2 box)
{
    Typesetter typesetter(Read(markup, format), format);
    // The search leaves the lines at the last size it tried, with words unbroken, so they are set
    // again at the size found.
    typesetter.Set(FindFontSize(typesetter, format, box), box.x, PANGO_WRAP_WORD_CHAR);

    const auto shaped = std::make_shared<ShapedText>();
    // Asked before the cutting, so that a text which fits only because characters were dropped
    // still reports it.
    shaped->overflows = !typesetter.Text().text.empty() && !typesetter.Fits(box);
    if (format.overflow != TextOverflow::Overflow && typesetter.NeedsCutting(box)) {
        typesetter = CutToFit(typesetter, format, box);
    }
    typesetter.PlaceInto(*shaped, box);
    return shaped;
}

Vec2 ShapedText::Measure(std::string_view markup, const TextFormat& format, float width)
{
    Typesetter typesetter(Read(markup, format), format);
    // Takes the format's full font size; autoSize plays no part in measuring.
    typesetter.Set(format.fontSize, width, PANGO_WRAP_WORD_CHAR);
    return typesetter.Size();
}

Rect ShapedText::SpriteArea(const Sprite& sprite)
{
    const float width = SpriteHeight * sprite.PixelSize().x / sprite.PixelSize().y;
    return {SpriteMargin, (CapHeight - SpriteHeight) / 2.0f, width, SpriteHeight};
}

Rect ShapedText::CaretRect(std::size_t offset) const
{
    int line = 0;
    int x = 0;
    // The offset counts bytes in the text as shaped, after capitals and cutting, and one beyond
    // its end is taken as the end.
    pango_layout_index_to_line_x(layout.get(), static_cast<int>(std::min(offset, text.text.size())), FALSE, &line, &x);
    const Rect& area = lines[static_cast<std::size_t>(std::max(line, 0))];
    return {area.x + ToEms(x) * fontSize, area.y, 0.0f, area.height};
}

std::size_t ShapedText::CaretAt(Vec2 point) const
{
    int line = 0;
    // Lines go from top to bottom and y is a line's lower edge, so a gap between two lines belongs
    // to the lower one. Points above or below the text get the first or the last line.
    while (line + 1 < std::ssize(lines) && point.y < lines[line].y) {
        ++line;
    }
    int index = 0;
    int trailing = 0;
    const int x = ToUnits((point.x - lines[line].x) / fontSize);
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(layout.get(), line), x, &index, &trailing);
    // trailing counts characters, not bytes: index 4 with trailing 1 on a three-byte character
    // gives 7.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text.text.c_str() + index, trailing) - text.text.c_str());
}

} // namespace tarnwick
