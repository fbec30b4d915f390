#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarnwick {

/// Whole-file reading and crash-safe writing. Failures throw std::filesystem::filesystem_error.
namespace Files {

std::string Read(const std::filesystem::path& file);

/// Writes, syncs and renames, so that `file` holds either its old or its new content whatever happens.
/// The temporary file is made in `stagingFolder` (by default beside `file`), which must be on the same file system.
void Replace(
    const std::filesystem::path& file, std::string_view content, const std::filesystem::path& stagingFolder = {});

/// Makes a small file in `folder` and deletes it again, which throws as a write there would where the folder cannot be
/// written. Nothing is kept, so nothing waits for the disk.
void CheckWritable(const std::filesystem::path& folder);

/// Puts the folder `prepared` in the place of `target` in one step, and deletes what was there.
void ReplaceFolder(const std::filesystem::path& target, const std::filesystem::path& prepared);

/// Renames `file` to `target` in one step, which must not exist yet and be on the same file system, and makes the
/// rename outlast a power cut.
void Move(const std::filesystem::path& file, const std::filesystem::path& target);

/// Deletes `entry`, a file or a folder with all it holds, when it is there. For the files whose removal is a step of a
/// change, such as a journal, so that a test can stop the process just before it.
void Remove(const std::filesystem::path& entry);

/// Renames a damaged file to a free name that ends in ".damaged", beside it or in `folder`, and returns that name.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::filesystem::path& folder = {});

/// Files under `folder` are deleted when the process ends, so writing them syncs nothing to the disk. Empty for none.
void SkipSyncsUnder(const std::filesystem::path& folder);
/// Whether a write to `file` must reach the disk before it counts as made: false under that folder.
bool MustSync(const std::filesystem::path& file);

enum class Change { Rename, Commit, Removal };

/// Runs before each rename and removal that these functions make, and before each change that a database commits, so
/// that a test can stop the process at every change to disk.
void SetBeforeChange(std::function<void()> hook);
/// The same, told which kind of change comes.
void WatchChanges(std::function<void(Change)> hook);
/// Runs that hook; for the changes that are made elsewhere.
void NoteChange(Change change = Change::Commit);

} // namespace Files

/// A new, empty folder that is deleted with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace tarnwick
