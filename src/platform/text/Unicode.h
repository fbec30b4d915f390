#pragma once

#include <string>
#include <string_view>

/// UTF-8 text by characters as a reader sees them: a letter with its accents is one. Offsets are in bytes.
namespace tarnwick::Unicode {

/// Replaces malformed bytes.
std::string MakeValid(std::string_view text);
int CharacterCount(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);
/// The start of the next or previous character; these stop at the text's ends.
std::size_t NextBoundary(std::string_view text, std::size_t offset);
std::size_t PreviousBoundary(std::string_view text, std::size_t offset);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Whether the text holds letters of a script that is written from right to left.
bool HasRightToLeftLetters(std::string_view text);

} // namespace tarnwick::Unicode
