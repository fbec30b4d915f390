#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <pango/pango.h>
#include <set>
#include <span>

namespace tarnwick {

/// Shares the ownership of one of Pango's objects.
template <class T>
std::shared_ptr<T> AdoptObject(T* object)
{
    return std::shared_ptr<T>(object, g_object_unref);
}

/// The game's one typeface with its fallbacks, and the pictures of its glyphs. Text is always set at one em size and
/// scaled, and glyphs are distance fields, so one picture serves every size, outline and shadow.
class Typeface {
public:
    /// In pixels.
    static constexpr float Em = 48.0f;
    /// How far outside a glyph its field reaches, in ems.
    static constexpr float FieldReach = 0.25f;

    struct Glyph {
        const Texture* page = nullptr; ///< Null for one without ink.
        Rect area; ///< In ems from the pen, the field's margin included.
        Rect uv;
    };

    /// A font that Pango chose, as the same face at the standard em and a factor.
    struct Face {
        PangoFont* font;
        float scale;
    };

    static Typeface& Instance();

    /// A layout in the fonts of the language's script; `language` is a tag such as "ko-KR", or empty.
    std::shared_ptr<PangoLayout> NewLayout(bool rightToLeft, std::string_view language = {}) const;
    Face FaceOf(PangoFont* font);
    using GlyphKey = std::pair<PangoFont*, PangoGlyph>;

    /// Draws the glyph into the atlas the first time.
    const Glyph& GlyphOf(PangoFont* face, PangoGlyph glyph);
    /// Draws the glyphs that are new into the atlas, several at once, in the places that asking for each in this
    /// order would give them.
    void Prepare(std::span<const GlyphKey> glyphs);

private:
    /// A glyph drawn enlarged, of which its field is made; without ink its size is zero.
    struct Drawing {
        Vec2i corner;
        Vec2i size;
        float thinning = 0.0f;
        Bitmap enlarged;
    };

    Typeface();
    Glyph Bake(PangoFont* face, PangoGlyph glyph);
    /// Where the glyph is one of the face's digits, and the first, draws the others too.
    void BakeDigitsWith(PangoFont* face, PangoGlyph glyph);
    Drawing Draw(PangoFont* face, PangoGlyph glyph);
    static Bitmap FieldOf(const Drawing& drawing);
    Glyph Place(const Drawing& drawing, const Bitmap& field);
    /// Returns the top left corner of a free area on the last page.
    Vec2i Allocate(Vec2i size);

    std::shared_ptr<PangoContext> m_leftToRight;
    std::shared_ptr<PangoContext> m_rightToLeft;
    std::map<std::string, std::shared_ptr<PangoFont>> m_faces;
    std::map<GlyphKey, Glyph> m_glyphs;
    /// The glyphs of each face's digits, until one of them is drawn.
    std::map<PangoFont*, std::vector<PangoGlyph>> m_digits;
    std::vector<std::shared_ptr<Texture>> m_pages;
    Vec2i m_nextPlace;
    int m_shelfHeight = 0;
};

} // namespace tarnwick
