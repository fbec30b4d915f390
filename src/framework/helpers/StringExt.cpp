/*
 * Offers small text helpers that mostly pass straight to the platform's string, encoding,
 * clipboard and file calls; only the split and the line count compute something here.
 */
#include "framework/helpers/StringExt.h"

#include "platform/core/Strings.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/window/Desktop.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr int ExportIndent = 4;

bool StartsCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

} // namespace

std::string StringExt::Join(std::string_view delimiter, const std::vector<std::string>& items)
{
    return Strings::Join(items, delimiter);
}

std::array<std::string, 2> StringExt::SplitInTwo(std::string_view text)
{
    auto firstHalf = std::ranges::count_if(text, StartsCharacter) / 2;
    // The counter drops only at first bytes, so no character is cut: "abc" starts it at 1, skips
    // "a" and splits into "a" and "bc".
    const auto middle
        = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && firstHalf-- == 0; });
    return {std::string(text.begin(), middle), std::string(middle, text.end())};
}

int StringUtils::CountLines(std::string_view text)
{
    // Empty text has one line, and "a\n" has two.
    return static_cast<int>(std::ranges::count(text, '\n')) + 1;
}

std::string StringUtils::MD5(std::string_view text)
{
    return Encoding::Md5Hex(text);
}

void TextUtil::CopyToClipboard(const std::string& text)
{
    Desktop::SetClipboardText(text);
}

void JsonExport::Export(const Json& toExport, const std::filesystem::path& path, bool prettyPrint)
{
    Files::Replace(path, toExport.Dump(prettyPrint ? ExportIndent : -1));
}

} // namespace tarnwick
