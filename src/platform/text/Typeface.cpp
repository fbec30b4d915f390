/*
 * Sets text through Pango at one em and keeps its glyphs as distance fields on texture pages. A
 * font that Pango chose for a layout goes through `FaceOf`, whose face is the key for its glyphs
 * and whose factor brings them back to size. `GlyphOf` bakes one missing glyph and `Prepare`
 * several, both through `Draw`, `FieldOf` and `Place`. `Draw` and `Place` stay on the calling
 * thread, because `Place` moves the shared position on the page; `FieldOf` touches no member and
 * can run on other threads. The faces, glyphs and pages are kept once made, so pointers to them
 * stay good.
 */
#include "platform/text/Typeface.h"

#include "platform/core/SharedWork.h"
#include "platform/render/BitmapCanvas.h"
#include "platform/text/DistanceField.h"
#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>

namespace tarnwick {

namespace {

// Has to be the name that leads the family lists: `IsFallback` compares with it, and a mismatch
// would thin the main face too.
constexpr std::string_view MainFamily = "Quicksand";
/// Latin letters and digits stay in the main face. The Japanese rounded face comes before the CJK faces, whose Han
/// characters would otherwise take their Japanese forms in Chinese.
constexpr const char* Families = "Quicksand, Noto Sans Arabic, Noto Sans, MotoyaLMaru, Noto Sans CJK JP, Sans";

struct LanguageFamilies {
    std::string_view prefix;
    const char* families;
};

/// Chinese and Korean take the shapes of their own region; the Han characters differ between them.
constexpr LanguageFamilies OwnFamilies[] = {
    {"ko", "Quicksand, Noto Sans CJK KR, Noto Sans, Sans"},
    {"zh-TW", "Quicksand, Noto Sans CJK TC, Noto Sans, Sans"},
    {"zh-HK", "Quicksand, Noto Sans CJK TC, Noto Sans, Sans"},
    {"zh", "Quicksand, Noto Sans CJK SC, Noto Sans, Sans"},
};

const char* FamiliesOf(std::string_view language)
{
    // The first match wins, so a longer prefix stands before a shorter one: "zh-TW" gets the TC
    // face, and "zh-CN" passes on to "zh" and gets SC. With "ja" or an empty tag nothing matches,
    // and the context's own families stay.
    for (const auto& [prefix, families] : OwnFamilies) {
        if (language.starts_with(prefix)) {
            return families;
        }
    }
    return nullptr;
}
/// In ems. The fallbacks' bold is heavier than Quicksand's, and dense characters would clog.
constexpr float FallbackThinning = 0.017f;
constexpr int PageSize = 1024;
// Along each axis, so a glyph's area of 44 by 54 pixels is drawn as 132 by 162.
constexpr int Oversampling = 3;
// 48 * 0.25 = 12 pixels on each side, so ink of 20 by 30 pixels takes 44 by 54 on the page.
constexpr int FieldMargin = static_cast<int>(Typeface::Em * Typeface::FieldReach);

/// Without hinting, so that a layout is the same at every scale and on every machine.
std::shared_ptr<PangoContext> MakeContext(PangoDirection direction)
{
    auto context = AdoptObject(pango_font_map_create_context(Fonts::Map()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, Families);
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in device units, so the screen's resolution has no part in it; Pango
    // counts in 1024ths, which makes this 48 * 1024.
    pango_font_description_set_absolute_size(font, Typeface::Em * PANGO_SCALE);
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);

    // Rounding to whole pixels at this em would show as uneven gaps once the text is scaled up.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // Pango would otherwise take the language of the machine's locale, which can change the fonts
    // it picks.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    pango_context_set_base_dir(context.get(), direction);
    return context;
}

bool IsFallback(PangoFont* face)
{
    PangoFontDescription* description = pango_font_describe(face);
    const char* family = pango_font_description_get_family(description);
    // The name belongs to the description, so it is compared before that is freed. A face without
    // a name counts as a fallback.
    const bool isMain = family != nullptr && family == MainFamily;
    pango_font_description_free(description);
    return !isMain;
}

Bitmap DrawEnlarged(PangoFont* face, PangoGlyph glyph, Vec2i corner, Vec2i size)
{
    Bitmap picture(size.x * Oversampling, size.y * Oversampling);
    PangoGlyphInfo info{};
    info.glyph = glyph;
    int cluster = 0;
    PangoGlyphString glyphs{1, &info, &cluster, 1};
    {
        const BitmapCanvas canvas(picture);
        cairo_scale(canvas.Context(), Oversampling, Oversampling);
        // Moves the pen so that `corner` falls on the bitmap's first pixel. The scale is already
        // set, so these are glyph pixels: a corner of (-10, -47) puts the pen at (10, 47), which
        // is (30, 141) in the bitmap.
        cairo_move_to(canvas.Context(), -corner.x, -corner.y);
        pango_cairo_show_glyph_string(canvas.Context(), face, &glyphs);
    }
    return picture;
}

} // namespace

Typeface& Typeface::Instance()
{
    static Typeface typeface;
    return typeface;
}

Typeface::Typeface()
    : m_leftToRight(MakeContext(PANGO_DIRECTION_LTR))
    , m_rightToLeft(MakeContext(PANGO_DIRECTION_RTL))
{
}

std::shared_ptr<PangoLayout> Typeface::NewLayout(bool rightToLeft, std::string_view language) const
{
    PangoContext* context = rightToLeft ? m_rightToLeft.get() : m_leftToRight.get();
    auto layout = AdoptObject(pango_layout_new(context));
    // With the automatic direction on, a paragraph follows its first letters with a direction;
    // off, the right-to-left base holds even where it starts with Latin letters.
    pango_layout_set_auto_dir(layout.get(), !rightToLeft);
    if (const char* families = FamiliesOf(language)) {
        // A copy, because the context's description serves the other layouts as well. Replacing
        // just the family keeps the bold weight and the em.
        PangoFontDescription* font = pango_font_description_copy(pango_context_get_font_description(context));
        pango_font_description_set_family(font, families);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
    }
    return layout;
}

Typeface::Face Typeface::FaceOf(PangoFont* font)
{
    PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
    // A font that Pango set at 72 pixels gives 72 / 48 = 1.5.
    const float scale = static_cast<float>(pango_font_description_get_size(description)) / (Em * PANGO_SCALE);
    pango_font_description_set_absolute_size(description, Em * PANGO_SCALE);
    // Written after the size was replaced, so one face met at 36 and at 72 pixels has one name,
    // one entry and one set of glyphs.
    char* name = pango_font_description_to_string(description);

    std::shared_ptr<PangoFont>& face = m_faces[name];
    if (!face) {
        face = AdoptObject(pango_context_load_font(m_leftToRight.get(), description));
    }
    g_free(name);
    pango_font_description_free(description);
    return {face.get(), scale};
}

const Typeface::Glyph& Typeface::GlyphOf(PangoFont* face, PangoGlyph glyph)
{
    // The entry is in the map before the digits are baked, so a digit asked for here is not drawn
    // twice. Adding to a `std::map` leaves references to its entries valid, so the one returned
    // holds.
    const auto [entry, isNew] = m_glyphs.try_emplace({face, glyph});
    if (isNew) {
        entry->second = Bake(face, glyph);
        BakeDigitsWith(face, glyph);
    }
    return entry->second;
}

// Scores and counters show every digit sooner or later, often a new one in each frame while a count runs up, so a
// face's first digit brings all its digits into the atlas; a level's score shows its first as the level loads.
void Typeface::BakeDigitsWith(PangoFont* face, PangoGlyph glyph)
{
    // A face's list is missing until its first glyph comes, then holds its digits, and is empty
    // once they are drawn. The empty list stays, so that the font is not asked again.
    auto [digits, isNewFace] = m_digits.try_emplace(face);
    if (isNewFace) {
        hb_font_t* font = pango_font_get_hb_font(face);
        for (hb_codepoint_t digit = '0'; digit <= '9'; ++digit) {
            hb_codepoint_t digitGlyph = 0;
            if (font != nullptr && hb_font_get_nominal_glyph(font, digit, &digitGlyph) != 0) {
                digits->second.push_back(digitGlyph);
            }
        }
    }
    if (std::ranges::find(digits->second, glyph) == digits->second.end()) {
        return;
    }
    // When "7" comes first, the other nine are drawn here, and "7" itself is passed over as
    // already in the map.
    for (const PangoGlyph digit : std::exchange(digits->second, {})) {
        if (const auto [entry, isNew] = m_glyphs.try_emplace({face, digit}); isNew) {
            entry->second = Bake(face, digit);
        }
    }
}

void Typeface::Prepare(std::span<const GlyphKey> glyphs)
{
    std::vector<GlyphKey> missing;
    for (const GlyphKey& glyph : glyphs) {
        // A glyph may occur many times in a text, so repeats within the request are dropped as
        // well.
        if (!m_glyphs.contains(glyph) && std::ranges::find(missing, glyph) == missing.end()) {
            missing.push_back(glyph);
        }
    }
    // A single glyph has nothing to share out and is left for `GlyphOf` to bake, so a caller can't
    // take it that a glyph is in the atlas after this.
    if (missing.size() < 2) {
        return;
    }
    // Pango and Cairo draw on this thread; the fields, most of a glyph's cost, are worked out on every core, and
    // the glyphs take their places on the page in the order asked, as one by one.
    std::vector<Drawing> drawings;
    drawings.reserve(missing.size());
    for (const auto& [face, glyph] : missing) {
        drawings.push_back(Draw(face, glyph));
    }
    std::vector<Bitmap> fields(drawings.size());
    // Call `i` reads its own drawing and writes its own field, so no lock is needed.
    ShareOut(drawings.size(), HelpersFor(drawings.size(), 2), [&](std::size_t i) { fields[i] = FieldOf(drawings[i]); });
    for (std::size_t i = 0; i < missing.size(); ++i) {
        m_glyphs.try_emplace(missing[i], Place(drawings[i], fields[i]));
    }
    // Waits until the glyphs are all in the map; earlier, a digit still to come in `missing` would
    // be baked here and take a second place.
    for (const auto& [face, glyph] : missing) {
        BakeDigitsWith(face, glyph);
    }
}

Typeface::Drawing Typeface::Draw(PangoFont* face, PangoGlyph glyph)
{
    PangoRectangle ink;
    pango_font_get_glyph_extents(face, glyph, &ink, nullptr);
    // Rounds outwards to whole pixels, so that no edge of the ink is cut off.
    pango_extents_to_pixels(&ink, nullptr);
    Drawing drawing;
    drawing.corner = Vec2i(ink.x, ink.y) - FieldMargin;
    drawing.size = Vec2i(ink.width, ink.height) + 2 * FieldMargin;
    // A glyph too large for a page is treated like one without ink: the zero size makes `FieldOf`
    // return an empty bitmap and `Place` a glyph without a page.
    if (ink.width <= 0 || ink.height <= 0 || drawing.size.x > PageSize || drawing.size.y > PageSize) {
        drawing.size = {};
        return drawing;
    }
    // For a fallback 0.017 * 48, about 0.8 pixels.
    drawing.thinning = IsFallback(face) ? FallbackThinning * Em : 0.0f;
    drawing.enlarged = DrawEnlarged(face, glyph, drawing.corner, drawing.size);
    return drawing;
}

Bitmap Typeface::FieldOf(const Drawing& drawing)
{
    return drawing.size == Vec2i() ? Bitmap()
                                   : MakeDistanceField(drawing.enlarged, Oversampling, FieldMargin, drawing.thinning);
}

Typeface::Glyph Typeface::Place(const Drawing& drawing, const Bitmap& field)
{
    if (drawing.size == Vec2i()) {
        return {};
    }
    const Vec2i size = drawing.size;
    const Vec2i place = Allocate(size);
    // `Allocate` places on the last page and adds new ones at the end, so `back()` is the page
    // that `place` refers to.
    Bitmap& page = m_pages.back()->EditPixels(place.y, size.y);
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&field.At(0, y), size.x, &page.At(place.x, place.y + y));
    }

    // Turns a rectangle whose rows count downwards into one that counts upwards from `originY`. A
    // corner at y = -47 with a height of 54 spans -7 to 47 pixels round the baseline, and in the
    // texture a place at y = 0 spans 970 to 1024, the top edge.
    const auto upright = [size](Vec2i topLeft, int originY, float unit) {
        const Vec2 min(topLeft.x, originY - topLeft.y - size.y);
        return Rect::FromMinMax(min / unit, (min + Vec2(size)) / unit);
    };
    return {m_pages.back().get(), upright(drawing.corner, 0, Em), upright(place, PageSize, PageSize)};
}

Typeface::Glyph Typeface::Bake(PangoFont* face, PangoGlyph glyph)
{
    const Drawing drawing = Draw(face, glyph);
    return Place(drawing, FieldOf(drawing));
}

Vec2i Typeface::Allocate(Vec2i size)
{
    // Glyphs stand side by side on shelves. At x = 1000 a width of 44 would reach 1044, so a new
    // shelf starts below the tallest glyph of this one.
    if (m_nextPlace.x + size.x > PageSize) {
        m_nextPlace = {0, m_nextPlace.y + m_shelfHeight};
        m_shelfHeight = 0;
    }
    // Tested after the shelf, since a new shelf can be what runs off the page. The size must fit
    // an empty page, which `Draw` sees to.
    if (m_pages.empty() || m_nextPlace.y + size.y > PageSize) {
        m_pages.push_back(std::make_shared<Texture>(Vec2i(PageSize)));
        m_nextPlace = {0, 0};
        m_shelfHeight = 0;
    }
    const Vec2i place = m_nextPlace;
    m_nextPlace.x += size.x;
    m_shelfHeight = std::max(m_shelfHeight, size.y);
    return place;
}

} // namespace tarnwick
