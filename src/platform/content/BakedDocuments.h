#pragma once

#include "platform/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Every document of the content folder in its expanded form, as the build bakes it: "extends", "with" and
/// "parameters" already laid out, in a compact form that is read without parsing text. Each document keeps the files
/// that it was made from, with their sizes, times and hashes, so that one made from a file that has changed since is
/// never used: it is expanded from the content again, with a note in the log. docs/content.md tells when they are made.
namespace tarnwick::BakedDocuments {

constexpr auto FileName = "documents.bin";

struct BakeResult {
    /// False when the file was up to date and left alone.
    bool written = false;
    std::size_t documents = 0;
    /// Documents that do not expand; the game meets the same errors when it loads them.
    std::vector<std::string> failed;
};

/// Expands every document of `content` into `baked`/documents.bin, unless that file is newer than this program and
/// every file it was made from, and the content holds the same documents. The documents in `tableFolders` are tables
/// whose rows are objects, each of whose columns is baked apart as well, for `FindColumn`.
BakeResult Bake(const std::filesystem::path& content, const std::filesystem::path& baked,
    const std::vector<std::string>& tableFolders = {});

/// The expanded document at a resource path, when the baked file holds it and none of the files it was made from has
/// changed. Each changed file is logged once.
std::optional<Json> Find(std::string_view path);
/// One column of a table in one of the baked table folders, as `ParseColumn` reads it from the document's text, under
/// the same conditions as `Find`; nothing for a column that no row has.
std::optional<Json> FindColumn(std::string_view path, std::string_view column);

/// The resource paths that the baked file holds, sorted; none when there is no usable file.
std::vector<std::string> Paths();

/// Forgets the open file, as when the folders change.
void Close();

/// What the content folder holds, as the catalogue of resources (Resources.h) has read it.
struct CatalogueContents {
    struct Family {
        std::string path;
        std::vector<std::string> members;
        /// Whether the family's file and its tables are as they were when the build baked them.
        bool isFresh = true;
    };

    /// Each resource path that is a file, with the file relative to the content folder.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<Family> families;
};

/// The catalogue as the build baked it, when no folder of the content has had a file added, removed or renamed since.
std::optional<CatalogueContents> Catalogue();

} // namespace tarnwick::BakedDocuments

namespace tarnwick::Resources {
/// What the catalogue holds now, for the baker. Defined in Resources.cpp.
BakedDocuments::CatalogueContents CurrentCatalogue();

} // namespace tarnwick::Resources
