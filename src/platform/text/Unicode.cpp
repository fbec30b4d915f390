/*
 * Splits UTF-8 text into the characters that a reader sees, and changes or tests its letters.
 * `Boundaries` lists the byte offsets where characters start, and counts, prefixes and steps are
 * read from that list. It is built anew for each call, so a loop over a long text pays for the
 * whole text at each step.
 */
#include "platform/text/Unicode.h"

#include <algorithm>
#include <pango/pango.h>
#include <vector>

namespace tarnwick::Unicode {

namespace {

// Takes over a string that GLib allocated and frees it; null becomes an empty string.
std::string Adopt(gchar* text)
{
    std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

/// Where the characters start, and the end. Malformed bytes and what follows them belong to no character.
std::vector<std::size_t> Boundaries(std::string_view text)
{
    // One entry even here, so that callers may use `back()` and the count comes to 0.
    if (text.empty()) {
        return {0};
    }
    const char* end = nullptr;
    // The result is not needed: `end` is where the valid part stops.
    g_utf8_validate_len(text.data(), text.size(), &end);
    const auto length = static_cast<int>(end - text.data());
    // Pango fills one entry more than there are code points, for the position after the last.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(g_utf8_strlen(text.data(), length)) + 1);
    pango_get_log_attrs(text.data(), length, -1, nullptr, attributes.data(), static_cast<int>(attributes.size()));

    std::vector<std::size_t> offsets;
    const char* position = text.data();
    for (std::size_t i = 0; position < end; ++i, position = g_utf8_next_char(position)) {
        // An "e" with a combining accent is two code points in three bytes, but just one cursor
        // position: the offsets are 0 and 3.
        if (attributes[i].is_cursor_position) {
            offsets.push_back(static_cast<std::size_t>(position - text.data()));
        }
    }
    offsets.push_back(static_cast<std::size_t>(length));
    return offsets;
}

} // namespace

std::string MakeValid(std::string_view text)
{
    return text.empty() ? "" : Adopt(g_utf8_make_valid(text.data(), std::ssize(text)));
}

int CharacterCount(std::string_view text)
{
    return static_cast<int>(Boundaries(text).size()) - 1;
}

std::string_view Prefix(std::string_view text, int count)
{
    const std::vector<std::size_t> offsets = Boundaries(text);
    // A count below zero gives an empty prefix, and one too large the whole valid part.
    return text.substr(0, offsets[std::min(static_cast<std::size_t>(std::max(count, 0)), offsets.size() - 1)]);
}

std::size_t NextBoundary(std::string_view text, std::size_t offset)
{
    const std::vector<std::size_t> offsets = Boundaries(text);
    // From inside a character this leads to its end, and `PreviousBoundary` to its start.
    const auto next = std::ranges::upper_bound(offsets, offset);
    return next != offsets.end() ? *next : offsets.back();
}

std::size_t PreviousBoundary(std::string_view text, std::size_t offset)
{
    const std::vector<std::size_t> offsets = Boundaries(text);
    const auto current = std::ranges::lower_bound(offsets, offset);
    return current != offsets.begin() ? *std::prev(current) : 0;
}

std::string ToUpper(std::string_view text)
{
    // The length can change, as "ß" becomes "SS", so offsets into `text` don't fit the result.
    return Adopt(g_utf8_strup(MakeValid(text).c_str(), -1));
}

std::string ToLower(std::string_view text)
{
    return Adopt(g_utf8_strdown(MakeValid(text).c_str(), -1));
}

bool HasRightToLeftLetters(std::string_view text)
{
    const std::string valid = MakeValid(text);
    for (const char* position = valid.c_str(); *position != '\0'; position = g_utf8_next_char(position)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(position));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) {
            return true;
        }
    }
    return false;
}

} // namespace tarnwick::Unicode
