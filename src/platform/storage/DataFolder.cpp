/*
 * Keeps the path of the data folder for the whole process and works out where it lies by default.
 * Changing it also closes the key-value store, whose data belongs to the folder.
 */
#include "platform/storage/DataFolder.h"

#include "platform/core/EngineLocal.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

#include <cstdlib>

namespace tarnwick {
namespace {

std::filesystem::path dataFolder;
EngineLocal<ScratchFolder> scratchFolder;

std::filesystem::path FromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

const std::filesystem::path& DataFolder::Path()
{
    return dataFolder;
}

void DataFolder::SetPath(const std::filesystem::path& folder, Lifetime lifetime)
{
    // Closed while the old path is still set, before anything points to the new folder.
    KeyValueStore::Close();
    dataFolder = folder;
    Files::SkipSyncsUnder(lifetime == Lifetime::ThrownAwayAtExit ? folder : std::filesystem::path());
    // A folder that cannot be made is reported by whoever first writes to it.
    std::error_code ignored;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ignored);
    }
}

std::filesystem::path DataFolder::DefaultFor(std::string_view application)
{
    const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one: with "data" there and HOME at
    // /home/player, the result lies under /home/player/.local/share.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local/share") / application;
}

const std::filesystem::path& DataFolder::PathOrScratch()
{
    return IsSet() ? dataFolder : scratchFolder->Path();
}

} // namespace tarnwick
