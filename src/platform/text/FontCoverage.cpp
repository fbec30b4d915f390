/*
 * Asks Pango which characters no font can draw, testing the whole text first and single characters
 * only when something is missing.
 */
#include "platform/text/FontCoverage.h"

#include "platform/text/Typeface.h"
#include "platform/text/Unicode.h"

namespace tarnwick {

std::u32string MissingCharacters(std::string_view text)
{
    const std::shared_ptr<PangoLayout> layout = Typeface::Instance().NewLayout(false);
    const auto lacksGlyphs = [&](const char* start, std::ptrdiff_t length) {
        pango_layout_set_text(layout.get(), start, static_cast<int>(length));
        return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
    };
    // The GLib calls below step through and decode UTF-8 without checking it, so it must be valid.
    const std::string valid = Unicode::MakeValid(text);
    std::u32string missing;
    if (lacksGlyphs(valid.c_str(), std::ssize(valid))) {
        for (const char* character = valid.c_str(); *character != '\0'; character = g_utf8_next_char(character)) {
            if (lacksGlyphs(character, g_utf8_next_char(character) - character)) {
                // Kept in text order, and a repeated character is added again.
                missing += g_utf8_get_char(character);
            }
        }
    }
    return missing;
}

} // namespace tarnwick
