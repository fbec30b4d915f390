/*
 * Sets the immutable flag on a folder and all it holds through Linux's inode flags, and clears it
 * on destruction from what was set. Setting it usually needs special rights, so a failure is noted
 * and not thrown.
 */
#include "support/ImmutableFolder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tarnwick {

ImmutableFolder::ImmutableFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    // What a folder holds first, so that it can still be reached.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // Freeze runs even after an earlier failure, so the rest is still frozen and recorded for
        // thawing.
        m_isFrozen &= Freeze(*entry, true);
    }
    m_isFrozen &= Freeze(folder, true);
}

ImmutableFolder::~ImmutableFolder()
{
    for (auto path = m_frozen.rbegin(); path != m_frozen.rend(); ++path) {
        Freeze(*path, false);
    }
}

bool ImmutableFolder::Freeze(const std::filesystem::path& path, bool frozen)
{
    // A symbolic link is refused, which counts as a failure, and a pipe does not hold up the
    // opening.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags are read first so that the others are written back unchanged.
    flags = frozen ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    close(descriptor);
    if (done && frozen) {
        m_frozen.push_back(path);
    }
    return done;
}

} // namespace tarnwick
