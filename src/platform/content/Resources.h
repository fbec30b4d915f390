#pragma once

#include "platform/core/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>

namespace tarnwick {

/// Missing or malformed content. The message names the file and the key.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Shared, unchanging content: a sprite, a clip, a configuration. `LoadAsset` (Fields.h) gives one.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> LoadAsset(std::string_view path);

/// The game's files by resource path: "Levels/Meadow/First" is content/Levels/Meadow/First.json.
/// Paths have no extension and cannot leave the content folder.
namespace Resources {

/// `baked` holds what the build makes of the content. Without this call both are found from the executable.
void SetFolders(const std::filesystem::path& content, const std::filesystem::path& baked);
const std::filesystem::path& ContentFolder();
const std::filesystem::path& BakedFolder();

/// Whether a document or a member of a family has that path.
bool Exists(std::string_view path);
/// The paths in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder);
/// The file as it is written; nothing when it is missing.
std::optional<std::string> LoadText(std::string_view path);
/// The document with its parameters filled in and its "extends" resolved. Throws `ContentError`.
const Json& LoadJson(std::string_view path);
/// The document as it is written, parsed. Throws `ContentError`.
const Json& LoadRawJson(std::string_view path);
/// A file that is no document (a clip, a shader, an atlas), by its path with extension, in the content folder or else
/// the baked one. Throws `ContentError` when it is missing.
std::filesystem::path LocateFile(std::string_view relativePath);

/// Adds or replaces a document until the engine stops; for tests and tools.
void Define(std::string_view path, std::string_view text);
bool IsDefined(std::string_view path);

/// The file that holds the document at a resource path; none for a member of a family or a defined document.
std::optional<std::filesystem::path> FileOf(std::string_view path);

/// Whether `LoadJson` takes a document from those that the build baked (BakedDocuments.h) when it can; it does unless
/// told otherwise.
void UseBakedDocuments(bool use);

/// The resource paths of the documents read while it lives, on this thread, with those that a family's members are
/// made from: what a document's expansion depends on. Records nest; a read counts in the innermost.
class ReadRecord {
public:
    ReadRecord();
    ~ReadRecord();
    ReadRecord(const ReadRecord&) = delete;
    ReadRecord& operator=(const ReadRecord&) = delete;

    void Add(std::string_view path);
    /// Sorted.
    std::vector<std::string> Paths() const { return {m_paths.begin(), m_paths.end()}; }

private:
    std::set<std::string, std::less<>> m_paths;
    ReadRecord* m_outer;
};

/// The asset of that type and path, made by `load` the first time.
Asset<void> Cached(const std::type_info& type, std::string_view path, const std::function<Asset<void>()>& load);

} // namespace Resources

} // namespace tarnwick
