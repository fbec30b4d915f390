#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::art {

struct SheetOptions {
    std::vector<std::string> prefixes;
    double zoom = 1;
    std::string background = "#a9d3e0";
};

/// Brings the baked art up to date, drawing only what changed. Returns the errors; sound sprites are baked regardless.
std::vector<std::string> BakeArt(const std::filesystem::path& contentFolder, const std::filesystem::path& bakedFolder);

/// Lays the chosen sprites out with their names in one picture. Returns the errors.
std::vector<std::string> WriteContactSheet(
    const std::filesystem::path& contentFolder, const std::filesystem::path& picture, const SheetOptions& options);

} // namespace tarnwick::art
