#pragma once

#include <string>
#include <string_view>

/// The names under which a level is shown, logged and recorded.
namespace tarnwick::LevelNameFormattingUtil {

/// What follows the last "/".
std::string GetLevelNameFromLevelPath(std::string_view levelFilePath);
/// Without "Level", ".json" and ".lua".
std::string GetMinimalLevelName(std::string_view levelName);
std::string GetNameWithoutDotJson(std::string_view levelName);

} // namespace tarnwick::LevelNameFormattingUtil
