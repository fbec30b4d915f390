#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::LoadFilesUtil {

/// The JSON text of the level at a resource path, or else at a file path; a ".lua" file is converted.
/// Logs an error and gives nothing when it cannot be read.
std::optional<std::string> LoadResourceLevel(std::string_view levelFilePath);

} // namespace tarnwick::LoadFilesUtil
