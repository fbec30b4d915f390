#pragma once

#include <filesystem>
#include <vector>

namespace tarnwick {

/// Makes a folder and everything in it immutable while it lives, as a read-only disk leaves them even for the
/// superuser.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const std::filesystem::path& folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    /// False where the file system cannot do it; a test then has nothing to try.
    bool IsFrozen() const { return m_isFrozen; }

private:
    bool Freeze(const std::filesystem::path& path, bool frozen);

    /// In the order in which they are thawed: a folder after what it holds.
    std::vector<std::filesystem::path> m_frozen;
    bool m_isFrozen = true;
};

} // namespace tarnwick
