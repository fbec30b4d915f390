#include "model/level/LoadFilesUtil.h"

#include "model/level/LevelNameFormattingUtil.h"
#include "model/level/LevelSerialization.h"
#include "model/level/LuaToJsonUtil.h"
#include "platform/Engine.h"
#include "platform/storage/Files.h"

namespace tarnwick::LoadFilesUtil {

namespace {

std::optional<std::string> ReadResource(std::string_view path)
{
    try {
        const bool hasExtension = path.ends_with(".lua") || path.ends_with(".json");
        return Resources::LoadText(hasExtension ? path.substr(0, path.rfind('.')) : path);
    } catch (const std::exception& error) {
        Log::Error("Invalid asset file, level could not be loaded. Not found or not text asset.{}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFile(std::string_view path)
{
    Log::Info("Trying to read the file contents and create a text asset anyway "
              "(.lua files arenot recognized as text assets for example).");
    try {
        if (std::filesystem::file_size(path) > LevelSerialization::MaxTextSize) {
            throw LevelFormatError(fmt::format("{} is too large", path));
        }
        return Files::Read(path);
    } catch (const std::exception& error) {
        Log::Error("Reading the file failed. {}", error.what());
        return std::nullopt;
    }
}

/// The converted text of tables that do not convert into a level would be refused later as "not JSON", which a file of
/// tables is not meant to be: the fault is told as one of the tables, at its line.
std::string ConvertTables(std::string_view tables)
{
    std::string json = LuaToJsonUtil::Convert(tables, false);
    try {
        Json::Parse(json);
    } catch (const std::runtime_error& error) {
        throw LevelFormatError(fmt::format("the tables do not read as a level: {}", error.what()));
    }
    return json;
}

} // namespace

std::optional<std::string> LoadResourceLevel(std::string_view levelFilePath)
{
    Log::Info("Loading level from Resources: {}", LevelNameFormattingUtil::GetLevelNameFromLevelPath(levelFilePath));
    std::optional<std::string> text = ReadResource(levelFilePath);
    if (!text) {
        text = ReadFile(levelFilePath);
    }
    if (!text || !levelFilePath.ends_with(".lua")) {
        return text;
    }
    try {
        return ConvertTables(*text);
    } catch (const LevelFormatError& error) {
        Log::Error("{}: {}", levelFilePath, error.what());
        return std::nullopt;
    }
}

} // namespace tarnwick::LoadFilesUtil
