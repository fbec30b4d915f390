/*
 * Expands the content's documents ahead of time into one binary file, and at run time hands them
 * out from a memory mapping of it. `Bake` notes the resources that each document read, with the
 * size, time and hash of their files; `Find` gives a document only while all of these still match,
 * and otherwise returns nothing, so that the caller expands it. The catalogue of files and
 * families travels in the same file under checks of its own. `Baking::Finish` and
 * `Store::ReadIndex` must go through the fields in the same order. One `Store`, opened at first
 * use and kept under a lock, serves the process.
 */
#include "platform/content/BakedDocuments.h"

#include "platform/content/BakedNumbers.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Documents.h"
#include "platform/content/Resources.h"
#include "platform/core/JsonColumn.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick::BakedDocuments {
namespace {

namespace fs = std::filesystem;

/// Changes whenever the layout below or the way documents expand does.
constexpr std::string_view Magic = "TWDOCS02";
/// Between a table's path and the name of one of its columns baked apart.
constexpr char ColumnMark = '#';

// The values go into the file as single bytes, so their order is part of the layout. A bool is its
// tag alone, with nothing after it.
enum class Tag : std::uint8_t { Null, False, True, Integer, Real, String, Array, Object };

/// A file that documents are made from, as it was when they were baked.
struct Stamp {
    // Relative to the content folder, so that a stamp holds wherever that folder lies.
    std::string file;
    std::uint64_t size = 0;
    std::int64_t time = 0;
    // Compared only when the size agrees and the time does not.
    std::uint64_t hash = 0;
};

// FNV-1a. A `hash` passed in carries on from earlier bytes: `HashOf("b", HashOf("a"))` equals
// `HashOf("ab")`, which lets `HashOfList` hash many strings without joining them.
std::uint64_t HashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL)
{
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 could widen as a negative number and flip the upper
        // bits too, so that the hash would depend on whether `char` is signed.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

/// Size and modification time in nanoseconds, or none when the file (or folder) is missing.
std::optional<std::pair<std::uint64_t, std::int64_t>> StatOf(const fs::path& file, bool isFolder = false)
{
    struct stat status {};
    // `stat` follows symbolic links, so a link counts as what it points to. The wrong kind counts
    // as missing: a folder that has taken a file's name makes the file's stamp stale.
    if (::stat(file.c_str(), &status) != 0 || !(isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))) {
        return std::nullopt;
    }
    // One number for both parts, so that times compare in one step: 2 seconds and 5 nanoseconds
    // give 2'000'000'005.
    const std::int64_t time = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return std::pair{static_cast<std::uint64_t>(status.st_size), time};
}

/// Whether the file is as it was: the same size and time, or else the same bytes.
bool IsUnchanged(const fs::path& file, const Stamp& stamp)
{
    const auto now = StatOf(file);
    if (!now || now->first != stamp.size) {
        return false;
    }
    // The usual case, settled without reading the file.
    if (now->second == stamp.time) {
        return true;
    }
    try {
        // Copying content can change its times but not its bytes; the hash keeps the baked
        // documents in use then, at the price of reading the file.
        return HashOf(Files::Read(file)) == stamp.hash;
    } catch (const std::exception&) {
        // A file that cannot be read counts as changed, which leads to expanding or baking again
        // and not to an error here.
        return false;
    }
}

// Appends to one string and never goes back: each value carries its own tag, and lengths and
// counts stand before what they measure. `Size` taken before and after a value therefore gives its
// offset and length.
class Writer {
public:
    void Bytes(std::string_view bytes) { m_out.append(bytes); }
    void Number(std::uint64_t value) { BakedNumbers::Append(m_out, value); }
    void Fixed(std::uint64_t value) { BakedNumbers::AppendFixed(m_out, value); }
    // The length comes first and there is no terminator, so that a text may hold any byte, zero
    // included.
    void Text(std::string_view text)
    {
        Number(text.size());
        Bytes(text);
    }
    void Value(const Json& value)
    {
        switch (value.Type()) {
        case Json::Kind::Null:
            Put(Tag::Null);
            break;
        case Json::Kind::Bool:
            Put(value.AsBool() ? Tag::True : Tag::False);
            break;
        case Json::Kind::Integer: {
            Put(Tag::Integer);
            // Working on the unsigned form keeps the shift defined for negative numbers. The sign
            // ends up in the lowest bit: 1 becomes 2, -1 becomes 1 and -2 becomes 3.
            const auto integer = static_cast<std::uint64_t>(value.AsInt64());
            // Zigzag, so that small negative numbers stay short.
            Number((integer << 1) ^ (value.AsInt64() < 0 ? ~std::uint64_t{0} : 0));
            break;
        }
        case Json::Kind::Real:
            Put(Tag::Real);
            // The bit pattern and not a decimal text, so that the very same double comes back,
            // negative zero included.
            Fixed(std::bit_cast<std::uint64_t>(value.AsDouble()));
            break;
        case Json::Kind::String:
            Put(Tag::String);
            Text(value.AsString());
            break;
        case Json::Kind::Array:
            Put(Tag::Array);
            // The reader needs the count before the items, both to reserve room and to know where
            // the array ends.
            Number(value.Items().size());
            for (const Json& item : value.Items()) {
                Value(item);
            }
            break;
        case Json::Kind::Object:
            Put(Tag::Object);
            Number(value.Members().size());
            // Members are written in the order in which the object holds them, and are read back
            // in that order.
            for (const auto& [key, member] : value.Members()) {
                Text(key);
                Value(member);
            }
            break;
        }
    }
    std::size_t Size() const { return m_out.size(); }
    std::string& Out() { return m_out; }

private:
    void Put(Tag tag) { m_out.push_back(static_cast<char>(tag)); }

    std::string m_out;
};

/// Reads what `Writer` wrote. A damaged file throws `ContentError`.
class Reader : public BakedNumbers::Cursor {
public:
    Reader(const char* begin, const char* end)
        : Cursor(std::string_view(begin, static_cast<std::size_t>(end - begin)), "the baked documents are damaged")
    {
    }

    // A view into the bytes being read and not a copy: it holds only as long as the mapping or
    // buffer under the reader.
    std::string_view Text() { return Take(Number()); }
    // Reads one value and stops. Bytes left behind it are no error here; `Store::Find` asks for
    // `AtEnd` itself.
    Json Value()
    {
        Json value;
        ReadInto(value, 0);
        return value;
    }

private:
    /// Items and members are read where they are to stay, so that no value is moved into its place.
    void ReadInto(Json& value, int depth)
    {
        // The outermost value has depth 0, so 256 levels below it are read and the next is
        // refused. Without a limit, a damaged file could nest until the recursion ran out of
        // stack.
        constexpr int MaxDepth = 256;
        if (depth > MaxDepth) {
            Damaged();
        }
        switch (static_cast<Tag>(Byte())) {
        case Tag::Null:
            // Nothing to assign: `value` was made by default just before, in `Value` or by
            // `emplace_back`, and so is null already.
            return;
        case Tag::False:
            value = false;
            return;
        case Tag::True:
            value = true;
            return;
        case Tag::Integer: {
            const std::uint64_t zigzag = Number();
            // Undoes the writer's zigzag. The lowest bit becomes a mask of all zeros or all ones:
            // 3 gives 1 xor all ones, which is -2, and 2 gives 1 xor 0, which is 1.
            value = static_cast<std::int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
            return;
        }
        case Tag::Real:
            value = std::bit_cast<double>(Fixed());
            return;
        case Tag::String:
            value = Json(Text());
            return;
        case Tag::Array: {
            const std::uint64_t count = Count();
            value = Json::Array();
            std::vector<Json>& items = value.Items();
            // With the room reserved, no append moves the items that were read before it.
            items.reserve(count);
            for (std::uint64_t item = 0; item < count; ++item) {
                ReadInto(items.emplace_back(), depth + 1);
            }
            return;
        }
        case Tag::Object: {
            const std::uint64_t count = Count();
            value = Json::Object();
            std::vector<Json::Member>& members = value.Members();
            members.reserve(count);
            for (std::uint64_t member = 0; member < count; ++member) {
                const std::string_view key = Text();
                // Builds the key from its view and the value by default, both in place, and then
                // fills the value by recursion.
                ReadInto(
                    members.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second,
                    depth + 1);
            }
            return;
        }
        }
        // Each known tag has returned by now, so what comes here is a byte that is no tag.
        Damaged();
    }
};

/// A resource path that some document read while it expanded: the file that it was, or a family's member.
struct Source {
    // A view into the mapping, good for as long as the `Store` lives.
    std::string_view path;
    /// Into the stamps; none for a member.
    std::optional<std::size_t> stamp;
};

// Serves both sides. `Baking` leaves `path` empty and keeps the names in `m_paths`; in a `Store`,
// `path` is a view into the mapping.
struct Entry {
    std::string_view path;
    std::vector<std::uint32_t> sources;
    // From the first byte of the documents as baked; `ReadIndex` turns it into an offset from the
    // start of the file.
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// Once it is no longer `Unknown`, a verdict stays for the life of the `Store`. A file edited after
// that is looked at again only when the store has been opened anew, as after `Close`.
enum class Verdict : std::uint8_t { Unknown, Fresh, Stale };

/// The baked file, mapped into memory, and what is known of its sources.
class Store {
public:
    explicit Store(const fs::path& file);
    ~Store();
    // Two copies would both unmap the same memory.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool IsOpen() const { return m_data != nullptr; }
    std::optional<Json> Find(std::string_view path);
    std::vector<std::string> Paths() const;
    std::optional<CatalogueContents> Catalogue();

private:
    // A family as the baker left it. With `isBaked` false it has no members here, and they must be
    // worked out from the content.
    struct BakedFamily {
        std::string_view path;
        bool isBaked = false;
        std::vector<std::size_t> stamps;
        std::vector<std::string_view> members;
    };

    void ReadIndex();
    bool IsFresh(std::uint32_t source);
    bool IsStampFresh(std::size_t stamp);

    void* m_mapping = nullptr;
    std::size_t m_size = 0;
    // Null whenever the baked file is not to be used, even if it is mapped; `IsOpen` goes by this
    // and not by `m_mapping`.
    const char* m_data = nullptr;
    std::vector<Stamp> m_stamps;
    // One for each stamp, at the same index, so that a file shared by many documents is checked
    // once.
    std::vector<Verdict> m_stampVerdicts;
    std::vector<Source> m_sources;
    // One for each source, at the same index.
    std::vector<Verdict> m_sourceVerdicts;
    std::vector<Entry> m_entries;
    std::vector<std::pair<std::string_view, std::int64_t>> m_folders;
    std::vector<std::pair<std::string_view, std::string_view>> m_files;
    std::vector<BakedFamily> m_families;
};

Store::Store(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Info("There are no baked documents in {}; every document is expanded as it loads", file.string());
        return;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
        m_size = static_cast<std::size_t>(status.st_size);
        // The mapping outlives the descriptor, which can be closed at once. Pages are loaded when
        // they are touched, so documents that nobody asks for need not be read from the disk.
        m_mapping = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        // `mmap` reports failure with `MAP_FAILED`, which is not null; the checks below and the
        // destructor test for null.
        m_mapping = m_mapping == MAP_FAILED ? nullptr : m_mapping;
    }
    ::close(descriptor);
    try {
        // An empty file ends here too, since nothing was mapped for it.
        if (m_mapping == nullptr) {
            throw ContentError("it cannot be read");
        }
        m_data = static_cast<const char*>(m_mapping);
        ReadIndex();
    } catch (const std::exception& error) {
        Log::Warning("The baked documents in {} are not used, since {}: every document is expanded as it loads",
            file.string(), error.what());
        // A bad baked file costs speed and not the game. The mapping itself stays until the
        // destructor, since what `ReadIndex` had already filled still points into it.
        m_data = nullptr;
        m_entries.clear();
    }
}

// The paths in the index are views into the mapping, so none of them may be used once this has
// run. What leaves the store is therefore copied into strings first, as in `Paths` and
// `Catalogue`.
Store::~Store()
{
    if (m_mapping != nullptr) {
        ::munmap(m_mapping, m_size);
    }
}

// Reads the fields in the order in which `Baking::Finish` and `WriteCatalogue` put them down; a
// change to one needs the same change to the other and a new `Magic`. It throws on a fault, and so
// does `resize` when a damaged count is too large for the vector; the constructor catches both.
void Store::ReadIndex()
{
    // The length is tested first, since a shorter file has no bytes to compare with all of
    // `Magic`.
    if (m_size < Magic.size() || std::string_view(m_data, Magic.size()) != Magic) {
        throw ContentError("they were baked by another version of the game");
    }
    Reader reader(m_data + Magic.size(), m_data + m_size);
    reader.Fixed(); // The hash of the list of documents, for the baker.
    m_stamps.resize(reader.Number());
    for (Stamp& stamp : m_stamps) {
        stamp.file = reader.Text();
        stamp.size = reader.Number();
        stamp.time = static_cast<std::int64_t>(reader.Fixed());
        stamp.hash = reader.Fixed();
    }
    m_sources.resize(reader.Number());
    for (Source& source : m_sources) {
        source.path = reader.Text();
        // Stored one higher than the index, which leaves 0 to mean no stamp: 5 stands for the
        // stamp at index 4. With three stamps, 1 to 3 are valid.
        if (const std::uint64_t stamp = reader.Number(); stamp != 0) {
            if (stamp > m_stamps.size()) {
                throw ContentError("their index is damaged");
            }
            source.stamp = stamp - 1;
        }
    }
    m_entries.resize(reader.Number());
    for (Entry& entry : m_entries) {
        entry.path = reader.Text();
        entry.sources.resize(reader.Number());
        for (std::uint32_t& source : entry.sources) {
            source = static_cast<std::uint32_t>(reader.Number());
            // Indices are checked once, here, so that `IsFresh` and `IsStampFresh` can use them
            // unchecked.
            if (source >= m_sources.size()) {
                throw ContentError("their index is damaged");
            }
        }
        entry.offset = reader.Number();
        entry.length = reader.Number();
    }
    m_folders.resize(reader.Number());
    for (auto& [folder, time] : m_folders) {
        folder = reader.Text();
        time = static_cast<std::int64_t>(reader.Fixed());
    }
    m_files.resize(reader.Number());
    for (auto& [path, file] : m_files) {
        path = reader.Text();
        file = reader.Text();
    }
    m_families.resize(reader.Number());
    for (BakedFamily& family : m_families) {
        family.path = reader.Text();
        family.isBaked = reader.Number() != 0;
        family.stamps.resize(reader.Number());
        for (std::size_t& stamp : family.stamps) {
            stamp = reader.Number();
            if (stamp >= m_stamps.size()) {
                throw ContentError("their index is damaged");
            }
        }
        family.members.resize(reader.Number());
        for (std::string_view& member : family.members) {
            member = reader.Text();
        }
    }
    // The index ends here and the documents begin. Offsets were counted from this point because
    // the baker did not know the length of the index while it was adding documents.
    const auto dataStart = static_cast<std::uint64_t>(reader.At() - m_data);
    for (Entry& entry : m_entries) {
        entry.offset += dataStart;
        // The offset is tested first, so that the subtraction cannot go below zero. Adding offset
        // and length instead could wrap around for a huge length and pass.
        if (entry.offset > m_size || entry.length > m_size - entry.offset) {
            throw ContentError("their index is damaged");
        }
    }
    // `Find` searches by halves and `CheckBakedDocuments` does the same with `Paths`; in an
    // unsorted index both would miss entries that are there.
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::path)) {
        throw ContentError("their index is out of order");
    }
    m_stampVerdicts.assign(m_stamps.size(), Verdict::Unknown);
    m_sourceVerdicts.assign(m_sources.size(), Verdict::Unknown);
}

// The verdict is worked out at the first question and then kept, so that the warning appears once
// for a file however many documents were made from it.
bool Store::IsStampFresh(std::size_t stamp)
{
    if (m_stampVerdicts[stamp] == Verdict::Unknown) {
        const bool fresh = IsUnchanged(Resources::ContentFolder() / m_stamps[stamp].file, m_stamps[stamp]);
        m_stampVerdicts[stamp] = fresh ? Verdict::Fresh : Verdict::Stale;
        if (!fresh) {
            Log::Warning("{} has changed since the build baked the documents: those made from it are expanded as they "
                         "load, until the next build",
                m_stamps[stamp].file);
        }
    }
    return m_stampVerdicts[stamp] == Verdict::Fresh;
}

// Whether the path is defined in memory is asked at each call and not kept, since that can change
// while the game runs. The comparison with the files is made once.
bool Store::IsFresh(std::uint32_t index)
{
    const Source& source = m_sources[index];
    // A document defined in memory, or one that is now a file where it was a family's member, or the other way round.
    if (Resources::IsDefined(source.path)) {
        return false;
    }
    if (m_sourceVerdicts[index] == Verdict::Unknown) {
        const std::optional<fs::path> file = Resources::FileOf(source.path);
        bool fresh = false;
        if (source.stamp) {
            // The path must also lead to the same file as before: another file that now answers to
            // it makes the source stale, even if the old one has not changed.
            fresh = file && *file == Resources::ContentFolder() / m_stamps[*source.stamp].file
                && IsStampFresh(*source.stamp);
        } else {
            // A member has no file to compare, so it is enough that the path still exists and
            // still has no file of its own.
            fresh = !file && Resources::Exists(source.path);
        }
        m_sourceVerdicts[index] = fresh ? Verdict::Fresh : Verdict::Stale;
    }
    return m_sourceVerdicts[index] == Verdict::Fresh;
}

std::optional<Json> Store::Find(std::string_view path)
{
    // Gives the first entry that is not less than `path`, which for an unknown path is the one
    // after its place or the end; hence both tests below.
    const auto entry = std::ranges::lower_bound(m_entries, path, {}, &Entry::path);
    if (entry == m_entries.end() || entry->path != path) {
        return std::nullopt;
    }
    // Every source is looked at, so that each changed file is noted.
    bool fresh = true;
    for (const std::uint32_t source : entry->sources) {
        // The call stands before the `&&`: the other way round, the first stale source would keep
        // the rest from being looked at.
        fresh = IsFresh(source) && fresh;
    }
    if (!fresh) {
        return std::nullopt;
    }
    try {
        Reader reader(m_data + entry->offset, m_data + entry->offset + entry->length);
        Json document = reader.Value();
        // Bytes left over mean that the entry's length and its value disagree, which counts as
        // damage just as a value that cannot be read does.
        if (reader.AtEnd()) {
            return document;
        }
    } catch (const ContentError&) {
    }
    // Damage within one document costs only that document; the others stay in use.
    Log::Warning("The baked form of {} is damaged: it is expanded as it loads", path);
    return std::nullopt;
}

// Folders and families are judged apart. One folder with another time discards the whole
// catalogue, since files may have come or gone; a changed table only marks the families that were
// made from it as not fresh.
std::optional<CatalogueContents> Store::Catalogue()
{
    for (const auto& [folder, time] : m_folders) {
        const auto now = StatOf(Resources::ContentFolder() / folder, true);
        // Any difference counts, older or newer. The time alone is compared and the folder's size
        // is left aside.
        if (!now || now->second != time) {
            // An installed game's folders are younger than its build: this is no fault.
            Log::Info("The content's folder \"{}\" is not as it was when the build baked the documents: the content's "
                      "folders are read again",
                folder);
            return std::nullopt;
        }
    }
    CatalogueContents contents;
    contents.files.reserve(m_files.size());
    for (const auto& [path, file] : m_files) {
        // Copied from the mapping into strings, so that the result outlives the store.
        contents.files.emplace_back(path, file);
    }
    for (const BakedFamily& baked : m_families) {
        CatalogueContents::Family& family = contents.families.emplace_back();
        family.path = baked.path;
        family.isFresh = baked.isBaked;
        for (const std::size_t stamp : baked.stamps) {
            family.isFresh = IsStampFresh(stamp) && family.isFresh;
        }
        // A family that is not fresh is still listed, but with no members: an empty list says
        // nothing until `isFresh` has been looked at.
        if (family.isFresh) {
            family.members.assign(baked.members.begin(), baked.members.end());
        }
    }
    return contents;
}

// In the order of the index, which is sorted, and without checking freshness: an entry listed here
// may still be refused by `Find`. Columns are among them, under the paths that `ColumnPath` makes.
std::vector<std::string> Store::Paths() const
{
    std::vector<std::string> paths;
    paths.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        paths.emplace_back(entry.path);
    }
    return paths;
}

struct Opened {
    /// Recursive: checking a document's sources may read the catalogue, whose families load tables.
    std::recursive_mutex mutex;
    // The baked folder that `store` was opened from, kept to notice when the game is pointed at
    // another.
    fs::path folder;
    std::unique_ptr<Store> store;
};

Opened& Open()
{
    // Never taken apart: a process that ends need not free the documents' index one by one.
    static Opened& opened = *new Opened;
    return opened;
}

// The caller must hold the mutex and may use the result only while it does. A store that could not
// be opened is kept all the same, so that the file is not tried, and its message not logged, at
// each question.
Store* StoreOf(Opened& opened)
{
    if (!opened.store || opened.folder != Resources::BakedFolder()) {
        opened.folder = Resources::BakedFolder();
        opened.store = std::make_unique<Store>(opened.folder / FileName);
    }
    return opened.store->IsOpen() ? opened.store.get() : nullptr;
}

/// The documents of the content folder: every JSON file and every member of a family.
std::vector<std::string> DocumentPaths()
{
    std::vector<std::string> documents;
    for (std::string& path : Resources::List("")) {
        const std::optional<fs::path> file = Resources::FileOf(path);
        // A path without a file is a family's member. Among the files only JSON counts, which
        // leaves out the `.family` files themselves.
        if (!file || file->extension() == ".json") {
            documents.push_back(std::move(path));
        }
    }
    return documents;
}

// Starts from `Magic`, so that a new layout changes the hash even when the list is the same. The
// order of the paths counts.
std::uint64_t HashOfList(const std::vector<std::string>& paths)
{
    std::uint64_t hash = HashOf(Magic);
    for (const std::string& path : paths) {
        // The line break before each path keeps the borders in the hash: without it, "ab", "c" and
        // "a", "bc" would come out the same.
        hash = HashOf(path, HashOf("\n", hash));
    }
    return hash;
}

/// Every folder of the content, the content folder itself first, with its modification time, which changes whenever a
/// file in it is added, removed or renamed.
std::vector<std::pair<std::string, std::int64_t>> FolderTimes(const fs::path& content)
{
    std::vector<std::pair<std::string, std::int64_t>> folders;
    folders.emplace_back("", StatOf(content, true).value_or(std::pair<std::uint64_t, std::int64_t>{0, 0}).second);
    std::error_code failed;
    // With the error code, a content folder that cannot be opened gives an empty walk, and only
    // the entry for the folder itself remains.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content, failed)) {
        if (entry.is_directory()) {
            const auto now = StatOf(entry.path(), true);
            folders.emplace_back(entry.path().lexically_relative(content).string(), now ? now->second : 0);
        }
    }
    // The walk has no fixed order, and these times go into the hash of the list: unsorted, the
    // same content could give another hash at the next build. The empty name of the content folder
    // stays in front.
    std::ranges::sort(folders);
    return folders;
}

/// Whether the baked file was made by this program from the same documents, none of whose files has changed since.
bool IsUpToDate(const fs::path& file, std::uint64_t listHash)
{
    std::error_code failed;
    const auto bakedAt = fs::last_write_time(file, failed);
    // `/proc/self/exe` is the running program, so that a rebuilt baker bakes again. If this call
    // succeeds, it clears an error of the call before; a missing baked file is still caught, since
    // its time is then the least there is and so older than the program.
    const auto programAt = fs::last_write_time("/proc/self/exe", failed);
    if (failed || bakedAt < programAt) {
        return false;
    }
    try {
        const std::string bytes = Files::Read(file);
        if (!bytes.starts_with(Magic)) {
            return false;
        }
        Reader reader(bytes.data() + Magic.size(), bytes.data() + bytes.size());
        // The list's hash stands right after `Magic`, so that added, removed or renamed documents
        // are found before any stamp is compared.
        if (reader.Fixed() != listHash) {
            return false;
        }
        const std::uint64_t count = reader.Number();
        for (std::uint64_t index = 0; index < count; ++index) {
            Stamp stamp;
            stamp.file = reader.Text();
            stamp.size = reader.Number();
            stamp.time = static_cast<std::int64_t>(reader.Fixed());
            stamp.hash = reader.Fixed();
            // Stops at the first changed file, since one is enough to bake everything again.
            if (!IsUnchanged(Resources::ContentFolder() / stamp.file, stamp)) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        // A baked file that is damaged or cannot be read is simply written anew.
        return false;
    }
}

/// Writes the index and the documents: stamps, sources, entries and then each document's bytes.
class Baking {
public:
    // Documents must come in the order of their paths: the entries are written as they were added,
    // and `ReadIndex` refuses an index that is out of order.
    void Add(const std::string& path, const Json& document, const std::vector<std::string>& sources)
    {
        Entry& entry = m_entries.emplace_back();
        m_paths.push_back(path);
        for (const std::string& source : sources) {
            entry.sources.push_back(SourceIndex(source));
        }
        entry.offset = m_data.Size();
        m_data.Value(document);
        entry.length = m_data.Size() - entry.offset;
    }

    // Moves the finished bytes out, so it is to be called once, after all documents and the
    // catalogue have been added. The index goes first and `m_data` last, which is where the reader
    // starts counting offsets.
    std::string Finish(std::uint64_t listHash)
    {
        Writer index;
        index.Bytes(Magic);
        index.Fixed(listHash);
        index.Number(m_stamps.size());
        for (const Stamp& stamp : m_stamps) {
            index.Text(stamp.file);
            index.Number(stamp.size);
            index.Fixed(static_cast<std::uint64_t>(stamp.time));
            index.Fixed(stamp.hash);
        }
        index.Number(m_sources.size());
        for (const auto& [path, stamp] : m_sources) {
            index.Text(path);
            index.Number(stamp ? *stamp + 1 : 0);
        }
        index.Number(m_entries.size());
        for (std::size_t at = 0; at < m_entries.size(); ++at) {
            index.Text(m_paths[at]);
            index.Number(m_entries[at].sources.size());
            for (const std::uint32_t source : m_entries[at].sources) {
                index.Number(source);
            }
            index.Number(m_entries[at].offset);
            index.Number(m_entries[at].length);
        }
        WriteCatalogue(index);
        index.Bytes(m_data.Out());
        return std::move(index.Out());
    }

    /// The folders with their times, the files and the families with the files that make their members.
    void AddCatalogue(const CatalogueContents& contents, std::vector<std::pair<std::string, std::int64_t>> folders)
    {
        m_folders = std::move(folders);
        m_files = contents.files;
        // Keys and pointers refer into `contents`, which outlives this map.
        std::map<std::string_view, const CatalogueContents::Family*> members;
        for (const CatalogueContents::Family& family : contents.families) {
            members.emplace(family.path, &family);
        }
        for (const auto& [path, file] : contents.files) {
            if (!path.ends_with(".family")) {
                continue;
            }
            Family& family = m_families.emplace_back();
            family.path = path;
            try {
                Resources::ReadRecord record;
                // The combinations are dropped: the call is made for the reads that `record`
                // notes, which are the files that decide the family's members.
                Documents::Combinations(Resources::LoadRawJson(path).At("each"));
                for (const std::string& source : record.Paths()) {
                    const std::optional<fs::path> sourceFile = Resources::FileOf(source);
                    if (!sourceFile) {
                        // A table that is itself a family's member has no file to stamp, so its
                        // changes could not be noticed; such a family is left unbaked.
                        throw ContentError("a table is no file");
                    }
                    family.stamps.push_back(StampOf(*sourceFile));
                }
                family.isBaked = members.contains(path);
            } catch (const std::runtime_error&) {
                // On any such failure `isBaked` is still false, so the family is written without
                // stamps or members and `Catalogue` reports it as not fresh.
                family.stamps.clear();
            }
            if (family.isBaked) {
                family.members = members.at(path)->members;
            }
        }
    }

private:
    struct Family {
        std::string path;
        bool isBaked = false;
        std::vector<std::size_t> stamps;
        std::vector<std::string> members;
    };

    void WriteCatalogue(Writer& index) const
    {
        index.Number(m_folders.size());
        for (const auto& [folder, time] : m_folders) {
            index.Text(folder);
            index.Fixed(static_cast<std::uint64_t>(time));
        }
        index.Number(m_files.size());
        for (const auto& [path, file] : m_files) {
            index.Text(path);
            index.Text(file);
        }
        index.Number(m_families.size());
        for (const Family& family : m_families) {
            index.Text(family.path);
            index.Number(family.isBaked ? 1 : 0);
            index.Number(family.stamps.size());
            for (const std::size_t stamp : family.stamps) {
                index.Number(stamp);
            }
            index.Number(family.members.size());
            for (const std::string& member : family.members) {
                index.Text(member);
            }
        }
    }

    // Each path is listed once, however many documents read it; the number of sources so far
    // becomes the index of a new one.
    std::uint32_t SourceIndex(const std::string& path)
    {
        const auto [known, isNew] = m_sourceIndex.try_emplace(path, static_cast<std::uint32_t>(m_sources.size()));
        if (isNew) {
            std::optional<std::size_t> stamp;
            if (const std::optional<fs::path> file = Resources::FileOf(path)) {
                stamp = StampOf(*file);
            }
            m_sources.emplace_back(path, stamp);
        }
        return known->second;
    }

    // Shares one stamp among all paths and families that lead to the same file, so that the file
    // is hashed only once. Throws when the file is gone.
    std::size_t StampOf(const fs::path& file)
    {
        const std::string relative = file.lexically_relative(Resources::ContentFolder()).string();
        const auto [known, isNew] = m_stampIndex.try_emplace(relative, m_stamps.size());
        if (isNew) {
            const auto now = StatOf(file);
            if (!now) {
                throw ContentError(fmt::format("{} cannot be read", file.string()));
            }
            m_stamps.push_back({relative, now->first, now->second, HashOf(Files::Read(file))});
        }
        return known->second;
    }

    std::vector<Stamp> m_stamps;
    std::map<std::string, std::size_t, std::less<>> m_stampIndex;
    std::vector<std::pair<std::string, std::optional<std::size_t>>> m_sources;
    std::map<std::string, std::uint32_t, std::less<>> m_sourceIndex;
    std::vector<Entry> m_entries;
    // The name of the entry at the same index in `m_entries`.
    std::vector<std::string> m_paths;
    Writer m_data;
    std::vector<std::pair<std::string, std::int64_t>> m_folders;
    std::vector<std::pair<std::string, std::string>> m_files;
    std::vector<Family> m_families;
};

/// A document or a table's column as it is baked, with the resources it was made from.
struct Baked {
    std::string path;
    Json document;
    std::vector<std::string> sources;
};

/// The path under which a table's column is baked: no resource path holds the mark.
std::string ColumnPath(std::string_view path, std::string_view column)
{
    return fmt::format("{}{}{}", path, ColumnMark, column);
}

bool IsInFolders(std::string_view path, const std::vector<std::string>& folders)
{
    // The slash keeps whole names apart: the folder "items" takes in "items/a" but not "items2/a".
    return std::ranges::any_of(folders, [path](const std::string& folder) { return path.starts_with(folder + "/"); });
}

/// Each column that a row of the table has, read from the document's text as `ParseColumn` reads it; none when that
/// finds fault with the text, which the game then meets as it reads the column.
void AddColumns(
    const std::string& path, const Json& table, const std::vector<std::string>& sources, std::vector<Baked>& entries)
{
    if (!table.IsObject()) {
        return;
    }
    std::vector<std::string> columns;
    // Rows need not have the same columns, so the names are gathered over all of them, in the
    // order in which they first appear.
    for (const auto& [key, row] : table.Members()) {
        if (!row.IsObject()) {
            continue;
        }
        for (const auto& [column, value] : row.Members()) {
            if (std::ranges::find(columns, column) == columns.end()) {
                columns.push_back(column);
            }
        }
    }
    const std::optional<std::string> text = Resources::LoadText(path);
    // Gathered apart from `entries`, so that a fault in one column leaves out all of this table's
    // columns and not just the later ones.
    std::vector<Baked> baked;
    try {
        for (const std::string& column : columns) {
            baked.push_back({ColumnPath(path, column), ParseColumn(text.value_or("{}"), column), sources});
        }
    } catch (const std::runtime_error&) {
        return;
    }
    std::ranges::move(baked, std::back_inserter(entries));
}

/// Every baked document is what the content expands to now, and every document of the content is baked.
void CheckBakedDocuments()
{
    const std::vector<std::string> baked = Paths();
    if (baked.empty()) {
        Log::Warning("There are no baked documents to check: build the content target");
        return;
    }
    for (const std::string& path : baked) {
        try {
            if (const std::size_t mark = path.find(ColumnMark); mark != std::string::npos) {
                const std::string table = path.substr(0, mark);
                const std::optional<Json> found = Find(path);
                // Nothing found means that a source has changed or the entry is damaged, which
                // `Find` has dealt with; only a column that the game would really be given is
                // compared.
                if (found && *found != ParseColumn(Resources::LoadText(table).value_or("{}"), path.substr(mark + 1))) {
                    Log::Error("{}: the baked column differs from what the content holds", path);
                }
                continue;
            }
            const std::optional<Json> found = Find(path);
            // Expands from the raw JSON, to compare with what `Find` would hand out.
            if (found && *found != Documents::Expand(Resources::LoadRawJson(path))) {
                Log::Error("{}: the baked document differs from what the content expands to", path);
            }
        } catch (const std::runtime_error&) {
            // The templates' and the other checks report a document that does not expand.
        }
    }
    for (const std::string& path : DocumentPaths()) {
        // Searching by halves works because `Paths` keeps the sorted order of the index.
        if (!std::ranges::binary_search(baked, path)) {
            Log::Warning("{} is not among the baked documents: build the content target", path);
        }
    }
}

const ContentCheck checkBakedDocuments("baked", CheckBakedDocuments);

} // namespace

BakeResult Bake(const fs::path& content, const fs::path& baked, const std::vector<std::string>& tableFolders)
{
    Resources::SetFolders(content, baked);
    // The documents must be expanded from the content itself and not from an earlier baked file.
    // It is not switched on again here.
    Resources::UseBakedDocuments(false);
    const fs::path file = baked / FileName;
    const std::vector<std::string> documents = DocumentPaths();
    const CatalogueContents catalogue = Resources::CurrentCatalogue();
    std::vector<std::pair<std::string, std::int64_t>> folders = FolderTimes(content);
    // All that makes the baked file out of date without changing a stamped file goes into this
    // list: documents that come or go, other table folders, other content files and changed folder
    // times.
    std::vector<std::string> listed = documents;
    for (const std::string& folder : tableFolders) {
        listed.push_back("columns of " + folder);
    }
    for (const auto& [path, contentFile] : catalogue.files) {
        listed.push_back(contentFile);
    }
    for (const auto& [folder, time] : folders) {
        listed.push_back(fmt::format("{}/{}", folder, time));
    }
    const std::uint64_t listHash = HashOfList(listed);
    BakeResult result;
    if (IsUpToDate(file, listHash)) {
        return result;
    }
    // The index is sorted by path, and a table's columns sort among the documents by the paths that name them.
    std::vector<Baked> entries;
    for (const std::string& path : documents) {
        try {
            Resources::ReadRecord record;
            Json expanded = Documents::Expand(Resources::LoadRawJson(path));
            std::vector<std::string> sources = record.Paths();
            // Must come before the push below, which moves `expanded` and `sources` away.
            if (IsInFolders(path, tableFolders)) {
                AddColumns(path, expanded, sources, entries);
            }
            entries.push_back({path, std::move(expanded), std::move(sources)});
            ++result.documents;
        } catch (const std::runtime_error& error) {
            // A document that does not expand is left out and reported, and the rest are baked all
            // the same.
            result.failed.push_back(error.what());
        }
    }
    // Needed even if the documents came sorted: `AddColumns` has put "t#a" ahead of its table "t",
    // while in order "t" comes first.
    std::ranges::sort(entries, {}, &Baked::path);
    Baking baking;
    for (const Baked& entry : entries) {
        baking.Add(entry.path, entry.document, entry.sources);
    }
    baking.AddCatalogue(catalogue, std::move(folders));
    fs::create_directories(baked);
    Files::Replace(file, baking.Finish(listHash));
    result.written = true;
    return result;
}

std::optional<Json> Find(std::string_view path)
{
    // The lock is held until the document has been read, since the bytes belong to a store that
    // `Close` could otherwise unmap meanwhile.
    Opened& opened = Open();
    const std::scoped_lock lock(opened.mutex);
    Store* store = StoreOf(opened);
    return store != nullptr ? store->Find(path) : std::nullopt;
}

std::optional<Json> FindColumn(std::string_view path, std::string_view column)
{
    // A column has the sources of its whole table, so a change to any of them makes all the
    // table's columns stale together.
    return Find(ColumnPath(path, column));
}

std::vector<std::string> Paths()
{
    Opened& opened = Open();
    const std::scoped_lock lock(opened.mutex);
    Store* store = StoreOf(opened);
    // An empty list means either that there is no usable baked file or that it holds no documents.
    return store != nullptr ? store->Paths() : std::vector<std::string>{};
}

std::optional<CatalogueContents> Catalogue()
{
    Opened& opened = Open();
    const std::scoped_lock lock(opened.mutex);
    Store* store = StoreOf(opened);
    return store != nullptr ? store->Catalogue() : std::nullopt;
}

void Close()
{
    Opened& opened = Open();
    const std::scoped_lock lock(opened.mutex);
    // Unmaps the file and forgets all verdicts. The next question opens it again and checks the
    // sources afresh.
    opened.store.reset();
}

} // namespace tarnwick::BakedDocuments
