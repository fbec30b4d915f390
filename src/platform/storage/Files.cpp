/*
 * Reads and writes whole files through POSIX descriptors and puts changes in place by renaming.
 * Replace, ReplaceFolder and Move keep one order: run the hook, rename, then sync the parent
 * folder where MustSync asks for it. The hook and the folder exempt from syncing are shared by the
 * whole process and stay until they are set again.
 */
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Reads errno, so call it straight after the failed call, before anything else can change it.
[[noreturn]] void ThrowLastError(const char* what, const fs::path& path)
{
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Owns one descriptor. A copy would close the same descriptor twice, hence none can be made.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : m_path(path)
        , m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        // Throwing here skips the destructor, so a negative descriptor is never closed.
        if (m_descriptor < 0) {
            ThrowLastError("cannot open", path);
        }
    }
    ~OpenFile() { close(m_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll()
    {
        std::string content;
        std::array<char, 16384> buffer;
        // Zero is the end of the file and ends the loop; -1 enters the body, where an interrupted
        // read is tried again.
        while (const ssize_t count = read(m_descriptor, buffer.data(), buffer.size())) {
            if (count > 0) {
                content.append(buffer.data(), static_cast<size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError("cannot read", m_path);
            }
        }
        return content;
    }

    void WriteAll(std::string_view content)
    {
        while (!content.empty()) {
            // May take less than it is given: if 4 of 10 bytes are written, the next round offers
            // the other 6.
            const ssize_t count = write(m_descriptor, content.data(), content.size());
            if (count >= 0) {
                content.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                ThrowLastError("cannot write", m_path);
            }
        }
    }

    void Sync()
    {
        // EINVAL comes from files that do not support syncing, and is accepted.
        if (fsync(m_descriptor) != 0 && errno != EINVAL) {
            ThrowLastError("cannot sync", m_path);
        }
    }

private:
    fs::path m_path;
    int m_descriptor;
};

std::function<void(Files::Change)> beforeChange;
// Absolute, normalised and without a trailing separator, as MustSync compares it part by part.
fs::path unsyncedFolder;

void BeforeChange(Files::Change change = Files::Change::Rename)
{
    if (beforeChange) {
        beforeChange(change);
    }
}

/// Makes a rename of `entry` outlast a power cut.
void SyncFolderOf(const fs::path& entry)
{
    // A bare name such as "a.json" has no parent path to open until it is made absolute.
    OpenFile(fs::absolute(entry).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace

std::string Files::Read(const fs::path& file)
{
    return OpenFile(file, O_RDONLY).ReadAll();
}

void Files::Replace(const fs::path& file, std::string_view content, const fs::path& stagingFolder)
{
    const fs::path folder = stagingFolder.empty() ? file.parent_path() : stagingFolder;
    const fs::path staged = folder / (file.filename().string() + ".new");
    try {
        OpenFile output(staged, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll(content);
        // The content must reach the disk before the rename does, or a power cut could leave the
        // new name on incomplete data.
        if (MustSync(file)) {
            output.Sync();
        }
        BeforeChange();
        fs::rename(staged, file);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        // The error code keeps a failed clean-up from replacing the exception that is passed on.
        fs::remove(staged, ignored);
        throw;
    }
    // The rename is already made here, so a failure to sync throws although `file` has its new
    // content.
    if (MustSync(file)) {
        SyncFolderOf(file);
    }
}

void Files::CheckWritable(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    {
        OpenFile output(probe, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll("1");
    }
    fs::remove(probe);
}

void Files::ReplaceFolder(const fs::path& target, const fs::path& prepared)
{
    BeforeChange();
    if (!fs::exists(target)) {
        fs::rename(prepared, target);
    } else if (renameat2(AT_FDCWD, prepared.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        // Some file systems cannot exchange. There the folder is missing for a moment, but never half written.
        const fs::path old = prepared.string() + ".old";
        // A folder left by an interrupted run would make the next rename fail, since a folder
        // cannot replace one that is not empty.
        fs::remove_all(old);
        fs::rename(target, old);
        fs::rename(prepared, target);
        fs::remove_all(old);
    }
    if (MustSync(target)) {
        SyncFolderOf(target);
    }
    // After an exchange this name holds the former content of `target`. After plain renames it no
    // longer exists, and nothing is deleted.
    fs::remove_all(prepared);
}

bool Files::MustSync(const fs::path& file)
{
    if (unsyncedFolder.empty()) {
        return true;
    }
    const fs::path path = fs::absolute(file).lexically_normal();
    // Compares whole parts, not letters: with "/tmp/a" exempt, "/tmp/a/x" matches to the end and
    // gives false, while "/tmp/ab/x" differs at "ab" and gives true.
    const auto [end, _] = std::mismatch(unsyncedFolder.begin(), unsyncedFolder.end(), path.begin(), path.end());
    return end != unsyncedFolder.end();
}

void Files::SkipSyncsUnder(const fs::path& folder)
{
    unsyncedFolder = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
    // A trailing separator would leave an empty last part that no file below the folder has.
    if (!unsyncedFolder.empty() && !unsyncedFolder.has_filename()) {
        unsyncedFolder = unsyncedFolder.parent_path();
    }
}

fs::path Files::SetAside(const fs::path& file, const fs::path& folder)
{
    const fs::path stem = folder.empty() ? file : folder / file.filename();
    if (!folder.empty()) {
        fs::create_directories(folder);
    }
    fs::path aside = stem.string() + ".damaged";
    // A rename would silently replace an existing file, so a free name is sought: "x.damaged",
    // then "x.damaged2", "x.damaged3".
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged{}", stem.string(), number);
    }
    BeforeChange();
    fs::rename(file, aside);
    return aside;
}

void Files::Move(const fs::path& file, const fs::path& target)
{
    BeforeChange();
    fs::rename(file, target);
    if (MustSync(target)) {
        SyncFolderOf(target);
    }
}

void Files::Remove(const fs::path& entry)
{
    std::error_code missing;
    // Looks at a link itself, so one that leads nowhere still counts as there and is deleted.
    if (!fs::exists(fs::symlink_status(entry, missing))) {
        return;
    }
    BeforeChange(Change::Removal);
    fs::remove_all(entry);
}

void Files::NoteChange(Change change)
{
    BeforeChange(change);
}

void Files::SetBeforeChange(std::function<void()> hook)
{
    // An empty hook must not be wrapped: the lambda would count as set and throw when called.
    if (hook) {
        beforeChange = [hook = std::move(hook)](Change) { hook(); };
    } else {
        beforeChange = {};
    }
}

// Uses the same slot as SetBeforeChange, so the later call of the two replaces the earlier hook.
void Files::WatchChanges(std::function<void(Change)> hook)
{
    beforeChange = std::move(hook);
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "tarnwick-XXXXXX").string();
    // Writes the chosen name over the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        ThrowLastError("cannot create", pattern);
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

} // namespace tarnwick
