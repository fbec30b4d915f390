#pragma once

#include <filesystem>

namespace tarnwick {

/// The folder that holds the player's data. While none is set, the stores that live in it keep their data in memory.
class DataFolder {
public:
    /// Empty while no folder is set.
    static const std::filesystem::path& Path();
    static bool IsSet() { return !Path().empty(); }

    /// Whether the folder outlives the process.
    enum class Lifetime { Kept, ThrownAwayAtExit };

    /// Makes `folder` the data folder, creating it if it can, and reopens the key-value store in it.
    /// An empty path unsets the folder and gives a fresh store in memory. The writes to a folder that is thrown away
    /// at exit, as a driver's throw-away profile is, never wait for the disk.
    static void SetPath(const std::filesystem::path& folder, Lifetime lifetime = Lifetime::Kept);

    /// The user's folder for an application: under $XDG_DATA_HOME, else under ~/.local/share.
    static std::filesystem::path DefaultFor(std::string_view application);

    /// The data folder or, while none is set, a temporary one that lasts until the engine stops.
    static const std::filesystem::path& PathOrScratch();
};

} // namespace tarnwick
