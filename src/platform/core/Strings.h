#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::Strings {

bool Contains(std::string_view text, std::string_view piece);
/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// The whole text as a number, whatever the process's locale.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

} // namespace tarnwick::Strings
