#pragma once

#include "platform/core/Json.h"

#include <array>
#include <filesystem>

namespace tarnwick {

namespace StringExt {

std::string Join(std::string_view delimiter, const std::vector<std::string>& items);
/// By characters, not bytes; the second half gets the odd one.
std::array<std::string, 2> SplitInTwo(std::string_view text);

} // namespace StringExt

namespace StringUtils {

int CountLines(std::string_view text);
/// In lower-case hexadecimal.
std::string MD5(std::string_view text);

} // namespace StringUtils

namespace TextUtil {
void CopyToClipboard(const std::string& text);
}

namespace JsonExport {
/// Replaces the file; throws when it cannot. `ToJson` makes the document from any field type.
void Export(const Json& toExport, const std::filesystem::path& path, bool prettyPrint);
} // namespace JsonExport

} // namespace tarnwick
