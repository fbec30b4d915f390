#include "platform/content/Resources.h"

#include "platform/content/BakedDocuments.h"
#include "platform/content/Documents.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <typeindex>

namespace tarnwick::Resources {
namespace {

namespace fs = std::filesystem;

template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

constexpr std::string_view FamilySuffix = ".family";

struct FamilyMember {
    std::shared_ptr<const Json> document;
    Json parameters;
    /// The family's own path and the tables that it reads: what the member's document is made from.
    std::shared_ptr<const std::vector<std::string>> sources;
    /// The family's path. A member known only by name from the baked catalogue has no document until its family is
    /// read.
    std::string family;
};

/// What the content folder holds. It is read once a process.
struct Catalogue {
    fs::path content;
    fs::path baked;
    bool isRead = false;
    /// Each resource that is a file, with the file relative to the content folder: the full path is made when a file
    /// is opened, since most of them never are.
    ByPath<std::string> files;
    ByPath<FamilyMember> familyMembers;
};

struct Caches {
    ByPath<std::string> defined;
    ByPath<Json> raw;
    ByPath<Json> expanded;
    std::map<std::type_index, ByPath<Asset<void>>> assets;
};

EngineLocal<Caches> caches;
thread_local ReadRecord* reading = nullptr;
bool usesBakedDocuments = true;

/// Beside the executable lie the baked files of a build, whose content is two folders up; else the game is installed.
void FindFolders(Catalogue& catalogue)
{
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share" / "tarnwick";
    const bool isInstalled = fs::exists(installed / "content");
    catalogue.content = isInstalled ? installed / "content" : programs.parent_path().parent_path() / "content";
    catalogue.baked = isInstalled ? installed / "baked" : programs / "baked";
}

Catalogue& Folders()
{
    // Never taken apart: a process that ends need not free its list of files one by one.
    static Catalogue& catalogue = *new Catalogue;
    if (catalogue.content.empty()) {
        FindFolders(catalogue);
    }
    return catalogue;
}

/// Runs `load`, turning any error into one that names the resource.
template <class Load>
auto Naming(std::string_view path, Load load)
{
    try {
        return load();
    } catch (const std::runtime_error& error) {
        const std::string prefix = fmt::format("{}: ", path);
        throw ContentError(std::string_view(error.what()).starts_with(prefix) ? error.what() : prefix + error.what());
    }
}

/// The parameters that a member's name uses, with the others' values filled into theirs as a member's document has
/// them (see `MemberParameters`): every member is named as the game starts, but few are read.
Json NamingParameters(std::string_view nameText, const Json& parameters)
{
    Json used = Json::Object();
    for (std::size_t open = 0; (open = nameText.find("${", open)) != std::string_view::npos; open += 2) {
        const std::size_t close = nameText.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view key = nameText.substr(open + 2, close - open - 2);
        if (const Json* value = parameters.Find(key)) {
            used[key] = *value;
        }
    }
    return Documents::Substitute(used, parameters);
}

/// A row's values may themselves use the other parameters.
Json MemberParameters(const FamilyMember& member)
{
    return Documents::Substitute(member.parameters, member.parameters);
}

void AddFamily(Catalogue& catalogue, const std::string& path)
{
    ReadRecord record;
    const Json& family = LoadRawJson(path);
    const auto document = std::make_shared<const Json>(family.At("document"));
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::string& nameText = family.At("name").AsString();
    const std::vector<Json> rows = Documents::Combinations(family.At("each"));
    const auto sources = std::make_shared<const std::vector<std::string>>(record.Paths());
    for (const Json& row : rows) {
        Json parameters = family.Get("defaults", Json::Object());
        for (const auto& [name, value] : row.Members()) {
            parameters[name] = value;
        }
        const std::string name = folder + Documents::SubstituteText(nameText, NamingParameters(nameText, parameters));
        const auto [member, isNew]
            = catalogue.familyMembers.try_emplace(name, document, std::move(parameters), sources, path);
        if (!isNew) {
            if (member->second.document != nullptr || member->second.family != path) {
                throw ContentError(fmt::format("\"{}\" is defined twice", name));
            }
            member->second = {document, std::move(parameters), sources, path};
        }
    }
}

void AddFamilies(Catalogue& catalogue, const std::vector<std::string>& families)
{
    for (const std::string& family : families) {
        try {
            Naming(family, [&] { AddFamily(catalogue, family); });
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

/// Takes the catalogue that the build baked, its families' members by name only where their files are unchanged.
bool ReadBakedCatalogue(Catalogue& catalogue)
{
    std::optional<BakedDocuments::CatalogueContents> baked = BakedDocuments::Catalogue();
    if (!baked) {
        return false;
    }
    // The baked list is in the catalogue's order, so each file goes in at its end.
    for (auto& [path, file] : baked->files) {
        catalogue.files.insert_or_assign(catalogue.files.end(), std::move(path), std::move(file));
    }
    std::vector<std::string> changed;
    for (BakedDocuments::CatalogueContents::Family& family : baked->families) {
        if (!family.isFresh) {
            changed.push_back(std::move(family.path));
            continue;
        }
        for (std::string& member : family.members) {
            catalogue.familyMembers.try_emplace(std::move(member), nullptr, Json(), nullptr, family.path);
        }
    }
    AddFamilies(catalogue, changed);
    return true;
}

/// The member with its document, its family read if it was not yet.
const FamilyMember& Complete(Catalogue& catalogue, ByPath<FamilyMember>::iterator member)
{
    if (member->second.document == nullptr) {
        AddFamilies(catalogue, {member->second.family});
    }
    if (member->second.document == nullptr) {
        throw ContentError(fmt::format("the family {} no longer makes it", member->second.family));
    }
    return member->second;
}

Catalogue& TheCatalogue()
{
    Catalogue& catalogue = Folders();
    if (std::exchange(catalogue.isRead, true)) {
        return catalogue;
    }
    if (usesBakedDocuments && ReadBakedCatalogue(catalogue)) {
        return catalogue;
    }
    std::error_code missingFolder;
    const std::size_t folderLength
        = catalogue.content.native().size() + (catalogue.content.native().ends_with('/') ? 0 : 1);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(catalogue.content, missingFolder)) {
        // The walk gives each file as the folder's path followed by its own, so its name is cut out of the text.
        const std::string& file = entry.path().native();
        const std::size_t dot = file.rfind('.');
        const std::size_t slash = file.rfind('/');
        if (dot == std::string::npos || dot < folderLength || (slash != std::string::npos && dot <= slash + 1)) {
            continue;
        }
        const std::string_view extension = std::string_view(file).substr(dot);
        if (extension == ".json" || extension == ".lua" || extension == ".txt") {
            catalogue.files.insert_or_assign(file.substr(folderLength, dot - folderLength), file.substr(folderLength));
        }
    }
    std::vector<std::string> families;
    for (const auto& entry : catalogue.files) {
        if (entry.first.ends_with(FamilySuffix)) {
            families.push_back(entry.first);
        }
    }
    AddFamilies(catalogue, families);
    return catalogue;
}

Json MemberDocument(const FamilyMember& member)
{
    const Json parameters = MemberParameters(member);
    Json document = Documents::Substitute(*member.document, parameters);
    if (const Json* patch = parameters.Find("patch")) {
        Documents::Merge(document, *patch);
    }
    return document;
}

/// Counts a read in the innermost record.
void Note(std::string_view path)
{
    if (reading == nullptr) {
        return;
    }
    reading->Add(path);
    Catalogue& catalogue = TheCatalogue();
    if (const auto member = catalogue.familyMembers.find(path); member != catalogue.familyMembers.end()) {
        for (const std::string& source : *Complete(catalogue, member).sources) {
            reading->Add(source);
        }
    }
}

/// The cached value, made by `load` the first time. `load` may use the cache itself.
template <class T, class Load>
const T& Remember(ByPath<T>& cache, std::string_view path, Load load)
{
    const auto known = cache.find(path);
    return known != cache.end() ? known->second
                                : cache.try_emplace(std::string(path), Naming(path, load)).first->second;
}

} // namespace

void SetFolders(const fs::path& content, const fs::path& baked)
{
    Folders() = {content, baked};
    BakedDocuments::Close();
}

const fs::path& ContentFolder()
{
    return Folders().content;
}

const fs::path& BakedFolder()
{
    return Folders().baked;
}

bool Exists(std::string_view path)
{
    const Catalogue& catalogue = TheCatalogue();
    return catalogue.files.contains(path) || catalogue.familyMembers.contains(path) || caches->defined.contains(path);
}

std::vector<std::string> List(std::string_view folder)
{
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    // Each source is in order already, so only paths from more than one need sorting and each once.
    std::vector<std::string> paths;
    int sources = 0;
    const auto collect = [&](const auto& entries) {
        const std::size_t before = paths.size();
        for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
             ++entry) {
            if (!entry->first.ends_with(FamilySuffix)) {
                paths.push_back(entry->first);
            }
        }
        sources += paths.size() > before ? 1 : 0;
    };
    collect(TheCatalogue().files);
    collect(TheCatalogue().familyMembers);
    collect(caches->defined);
    if (sources > 1) {
        std::ranges::sort(paths);
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    }
    return paths;
}

std::optional<std::string> LoadText(std::string_view path)
{
    Catalogue& catalogue = TheCatalogue();
    if (const auto defined = caches->defined.find(path); defined != caches->defined.end()) {
        return defined->second;
    }
    if (const auto file = catalogue.files.find(path); file != catalogue.files.end()) {
        std::ostringstream text;
        text << std::ifstream(catalogue.content / file->second, std::ios::binary).rdbuf();
        return text.str();
    }
    if (const auto member = catalogue.familyMembers.find(path); member != catalogue.familyMembers.end()) {
        return MemberDocument(Complete(catalogue, member)).Dump();
    }
    return std::nullopt;
}

const Json& LoadRawJson(std::string_view path)
{
    Note(path);
    return Remember(caches->raw, path, [path] {
        const std::optional<std::string> text = LoadText(path);
        if (!text) {
            throw ContentError("there is no such resource");
        }
        return Json::Parse(*text);
    });
}

const Json& LoadJson(std::string_view path)
{
    Note(path);
    return Remember(caches->expanded, path, [path] {
        if (usesBakedDocuments && !caches->defined.contains(path)) {
            if (std::optional<Json> baked = BakedDocuments::Find(path)) {
                return std::move(*baked);
            }
        }
        return Documents::Expand(LoadRawJson(path));
    });
}

fs::path LocateFile(std::string_view relativePath)
{
    const fs::path relative = fs::path(relativePath).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw ContentError(fmt::format("{}: the path leaves the content folder", relativePath));
    }
    for (const fs::path& folder : {ContentFolder(), BakedFolder()}) {
        if (std::error_code ignored; fs::exists(folder / relative, ignored)) {
            return folder / relative;
        }
    }
    throw ContentError(fmt::format("{}: there is no such file", relativePath));
}

void Define(std::string_view path, std::string_view text)
{
    const std::string key(path);
    caches->defined[key] = text;
    caches->raw.erase(key);
    caches->expanded.erase(key);
    for (auto& [type, assets] : caches->assets) {
        assets.erase(key);
    }
}

bool IsDefined(std::string_view path)
{
    return caches->defined.contains(path);
}

std::optional<fs::path> FileOf(std::string_view path)
{
    const Catalogue& catalogue = TheCatalogue();
    const auto file = catalogue.files.find(path);
    if (file == catalogue.files.end() || caches->defined.contains(path)) {
        return std::nullopt;
    }
    return catalogue.content / file->second;
}

void UseBakedDocuments(bool use)
{
    usesBakedDocuments = use;
}

BakedDocuments::CatalogueContents CurrentCatalogue()
{
    const Catalogue& catalogue = TheCatalogue();
    BakedDocuments::CatalogueContents contents;
    for (const auto& [path, file] : catalogue.files) {
        contents.files.emplace_back(path, file);
    }
    std::map<std::string, std::vector<std::string>> families;
    for (const auto& [path, member] : catalogue.familyMembers) {
        families[member.family].push_back(path);
    }
    for (auto& [path, members] : families) {
        contents.families.push_back({path, std::move(members)});
    }
    return contents;
}

ReadRecord::ReadRecord()
    : m_outer(std::exchange(reading, this))
{
}

ReadRecord::~ReadRecord()
{
    reading = m_outer;
}

void ReadRecord::Add(std::string_view path)
{
    if (!m_paths.contains(path)) {
        m_paths.emplace(path);
    }
}

Asset<void> Cached(const std::type_info& type, std::string_view path, const std::function<Asset<void>()>& load)
{
    return Remember(caches->assets[type], path, load);
}

} // namespace tarnwick::Resources
