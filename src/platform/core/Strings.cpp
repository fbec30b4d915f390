/*
 * Small text helpers that work byte by byte, without regard to the locale. Those that return a
 * `std::string` build a new one, while `Trim` returns a view into its argument, which must outlive
 * it.
 */
#include "platform/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace tarnwick::Strings {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (char& letter : shifted) {
        // Only the 26 ASCII letters move, so bytes of multi-byte characters pass unchanged.
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return shifted;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12px" stops at the 'p' and gives nothing, as do an
    // empty text, a leading blank or '+', and a value out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

bool Contains(std::string_view text, std::string_view piece)
{
    return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Blanks);
    // The search from the back cannot fail here, since a character that is not blank was found.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string joined;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, not its content, so equal or empty pieces still
        // get their separators.
        joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return joined;
}

std::optional<long long> ParseInteger(std::string_view text)
{
    return ParseWhole<long long>(text);
}

std::optional<double> ParseNumber(std::string_view text)
{
    return ParseWhole<double>(text);
}

} // namespace tarnwick::Strings
