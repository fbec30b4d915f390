/*
 * Shortens level paths and names by plain text replacement, without checking that the name has the
 * expected form.
 */
#include "model/level/LevelNameFormattingUtil.h"

#include "platform/core/Strings.h"

namespace tarnwick::LevelNameFormattingUtil {

std::string GetLevelNameFromLevelPath(std::string_view levelFilePath)
{
    const std::size_t slash = levelFilePath.rfind('/');
    return std::string(slash == std::string_view::npos ? levelFilePath : levelFilePath.substr(slash + 1));
}

// The prefix goes first, then the endings: "Level12.json" becomes "12.json" and then "12".
std::string GetMinimalLevelName(std::string_view levelName)
{
    return Strings::Replace(GetNameWithoutDotJson(Strings::Replace(levelName, "Level", "")), ".lua", "");
}

std::string GetNameWithoutDotJson(std::string_view levelName)
{
    return Strings::Replace(levelName, ".json", "");
}

} // namespace tarnwick::LevelNameFormattingUtil
