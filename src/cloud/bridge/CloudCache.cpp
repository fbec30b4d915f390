#include "cloud/bridge/CloudCache.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* RootFolder = "CloudKitBridge";
constexpr std::array DatabaseFolders{"public", "private", "shared"};
constexpr const char* ZonesFolder = "Zones";
constexpr const char* DeletedZonesFolder = "DeletedZones";
constexpr const char* UnsentZonesFolder = "UnsentZones";
constexpr const char* CloudTimesFolder = "CloudTimes";
constexpr const char* StagingFolder = "Staging";
constexpr const char* JournalFolder = "Journal";
constexpr const char* UnsentStepsFolder = "UnsentSteps";
/// Marks the damaged copy of a document that was mended by undoing the unsent steps that wrote it.
constexpr const char* MendedSuffix = ".mended";
constexpr const char* DamagedFolder = "Damaged";
constexpr const char* RefillFolder = "Refill";
constexpr const char* DeletedDocumentsFolder = "DeletedDocuments";
constexpr const char* CorruptedFile = "corrupted";
constexpr const char* UserIdFile = "user_id";
constexpr const char* LastSyncFile = "last_sync";
constexpr const char* LastOperationFile = "last_operation";
constexpr std::string_view EscapedSlash = "____";
/// Leaves room in a file name for the suffix of a staged file.
constexpr size_t LongestName = 240;

std::string FileNameOf(std::string_view documentName)
{
    return Strings::Replace(documentName, "/", EscapedSlash);
}

bool IsPlainComponent(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.size() <= LongestName
        && name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string NumberText(double number)
{
    return fmt::format("{}", number);
}

double ParseNumber(std::string_view text, const fs::path& file)
{
    const std::optional<double> number = Strings::ParseNumber(Strings::Trim(text));
    if (!number || !std::isfinite(*number)) {
        throw std::runtime_error(fmt::format("{} holds no valid time", file.string()));
    }
    return *number;
}

double ReadNumber(const fs::path& file)
{
    return ParseNumber(Files::Read(file), file);
}

std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
    return line;
}

/// A document from the text of its file, whose path names it.
SavedGame ParseDocument(const fs::path& file, const std::string& text)
{
    std::string_view rest = text;
    const double date = ParseNumber(TakeLine(rest), file);
    if (rest.empty()) {
        throw std::runtime_error(fmt::format("{} is cut off", file.string()));
    }
    return {Strings::Replace(file.filename().string(), EscapedSlash, "/"), date, std::string(TakeLine(rest))};
}

SavedGame ReadDocument(const fs::path& file)
{
    return ParseDocument(file, Files::Read(file));
}

std::string DocumentText(const SavedGame& document)
{
    // A document from elsewhere may be spread over lines; in JSON a line break is only white space.
    return fmt::format("{}\n{}\n", document.modificationDate,
        Strings::Replace(Strings::Replace(document.content, "\r", " "), "\n", " "));
}

/// A journal's entry: a document's file as it was before the step, or none when there was none.
struct JournalEntry {
    std::string fileName;
    std::optional<std::string> text;
};

/// Each entry is a line "<length of the name> <length of the text, or -1 for none>", then the name and the text.
std::string JournalText(const std::vector<JournalEntry>& entries)
{
    std::string text;
    for (const JournalEntry& entry : entries) {
        const long long length = entry.text ? static_cast<long long>(entry.text->size()) : -1;
        text += fmt::format("{} {}\n{}{}", entry.fileName.size(), length, entry.fileName, entry.text.value_or(""));
    }
    return text;
}

std::vector<JournalEntry> ReadJournal(const fs::path& file)
{
    const std::string text = Files::Read(file);
    std::string_view rest = text;
    std::vector<JournalEntry> entries;
    while (!rest.empty()) {
        const std::vector<std::string> lengths = Strings::Split(TakeLine(rest), ' ');
        const std::optional<long long> nameLength
            = lengths.size() == 2 ? Strings::ParseInteger(lengths[0]) : std::nullopt;
        const std::optional<long long> textLength
            = lengths.size() == 2 ? Strings::ParseInteger(lengths[1]) : std::nullopt;
        const long long textSize = textLength.value_or(0) < 0 ? 0 : textLength.value_or(0);
        if (!nameLength || !textLength || *nameLength < 1 || *textLength < -1
            || static_cast<unsigned long long>(*nameLength + textSize) > rest.size()) {
            throw std::runtime_error(fmt::format("{} is no journal", file.string()));
        }
        JournalEntry entry{std::string(rest.substr(0, static_cast<size_t>(*nameLength))), std::nullopt};
        rest.remove_prefix(static_cast<size_t>(*nameLength));
        if (*textLength >= 0) {
            entry.text = std::string(rest.substr(0, static_cast<size_t>(textSize)));
            rest.remove_prefix(static_cast<size_t>(textSize));
        }
        if (!IsPlainComponent(entry.fileName)) {
            throw std::runtime_error(fmt::format("{} names no document", file.string()));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

EngineLocal<int> setAsideCount;
EngineLocal<int> unsentSetAsideCount;
EngineLocal<bool> anyReadOnly;

/// In name order, so that no run depends on the file system's.
std::vector<fs::path> Entries(const fs::path& folder, fs::file_type type)
{
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.status().type() == type) {
            entries.push_back(entry.path());
        }
    }
    std::ranges::sort(entries);
    return entries;
}

} // namespace

CloudCache::CloudCache(VuzDatabaseType databaseType)
    : m_root(DataFolder::PathOrScratch() / RootFolder / DatabaseFolders.at(static_cast<size_t>(databaseType)))
{
}

bool CloudCache::IsValidZoneName(std::string_view name)
{
    return IsPlainComponent(name) && name != UserIdFile;
}

bool CloudCache::IsValidDocumentName(std::string_view name)
{
    return IsPlainComponent(FileNameOf(name)) && name != LastSyncFile && name != LastOperationFile;
}

void CloudCache::Open()
{
    m_isReadOnly = false;
    try {
        for (const char* folder : {ZonesFolder, DeletedZonesFolder, UnsentZonesFolder, CloudTimesFolder, StagingFolder,
                 RefillFolder, JournalFolder, UnsentStepsFolder}) {
            fs::create_directories(m_root / folder);
        }
        Files::CheckWritable(m_root / StagingFolder);
    } catch (const fs::filesystem_error& error) {
        const std::error_code cause = error.code();
        const bool isRefused = cause == std::errc::read_only_file_system || cause == std::errc::permission_denied
            || cause == std::errc::operation_not_permitted;
        if (!isRefused || !fs::is_directory(m_root / ZonesFolder)) {
            throw;
        }
        Log::Warning("The cache can be read but not written, so nothing is kept in it: {}", error.what());
        m_isReadOnly = true;
        *anyReadOnly = true;
        return;
    }
    RollBackUnfinishedSteps();
    if (fs::exists(m_root / CorruptedFile)) {
        Wipe();
    }
}

bool CloudCache::WasAnyReadOnly()
{
    return *anyReadOnly;
}

/// Keeps the zones that hold changes the cloud has not confirmed, which are their only copy.
void CloudCache::Wipe()
{
    for (const fs::path& folder : Entries(m_root / ZonesFolder, fs::file_type::directory)) {
        const std::string zone = folder.filename().string();
        if (!HasUnsentChanges(zone)) {
            RemoveZone(zone);
            fs::remove(m_root / RefillFolder / zone);
        }
    }
    for (const char* folder : {DeletedZonesFolder, CloudTimesFolder}) {
        fs::remove_all(m_root / folder);
        fs::create_directory(m_root / folder);
    }
    fs::remove(m_root / CorruptedFile);
}

void CloudCache::SetAside(const fs::path& file, const std::string& zone)
{
    try {
        const std::string name = file.filename().string();
        const bool heldUnsent
            = IsValidZoneName(zone) && HasUnsentChanges(zone) && name != LastSyncFile && name != LastOperationFile;
        const fs::path aside = Files::SetAside(file, m_root / DamagedFolder / zone);
        ++*setAsideCount;
        *unsentSetAsideCount += heldUnsent ? 1 : 0;
        Log::Warning("{} is damaged and has been set aside as {}", file.string(), aside.string());
        if (IsValidZoneName(zone)) {
            Write(m_root / RefillFolder / zone, "1");
        }
    } catch (const fs::filesystem_error& error) {
        Log::Warning("{} is damaged and cannot be set aside: {}", file.string(), error.what());
    }
}

bool CloudCache::SetAsideDocument(const std::string& zone, const std::string& name, bool isOnlyCopy)
{
    if (SetAsideDamagedDocument(zone, ZoneFolder(zone) / FileNameOf(name))) {
        return true;
    }
    *unsentSetAsideCount += isOnlyCopy ? 1 : 0;
    return false;
}

bool CloudCache::SetAsideDamagedDocument(const std::string& zone, const fs::path& file)
{
    try {
        if (!m_isReadOnly && UndoUnsentStepsThatWrote(zone, file)) {
            return true;
        }
    } catch (const std::exception& error) {
        Log::Warning("The steps that wrote {} cannot be undone: {}", file.string(), error.what());
    }
    SetAside(file, zone);
    return false;
}

std::vector<std::string> CloudCache::SetAsideDocuments(const std::string& zone) const
{
    constexpr std::string_view Suffix = ".damaged";
    std::vector<std::string> names;
    std::error_code unreadable;
    for (const fs::directory_entry& entry :
        fs::directory_iterator(m_root / DamagedFolder / ZoneFolder(zone).filename(), unreadable)) {
        const std::string file = entry.path().filename().string();
        // The first copy set aside has the plain suffix; the cloud's damaged copies are not the cache's, and a mended
        // document is as it was before the steps that the store never had.
        if (!file.ends_with(Suffix) || file.ends_with(".cloud.damaged") || file.ends_with(".mended.damaged")) {
            continue;
        }
        const std::string name
            = Strings::Replace(std::string_view(file).substr(0, file.size() - Suffix.size()), EscapedSlash, "/");
        if (name != LastSyncFile && name != LastOperationFile) {
            names.push_back(name);
        }
    }
    return names;
}

void CloudCache::KeepDamagedCloudCopy(const std::string& zone, const SavedGame& cloudCopy)
{
    const fs::path staged = m_root / StagingFolder / (FileNameOf(cloudCopy.name) + ".cloud");
    Write(staged, DocumentText(cloudCopy));
    const fs::path aside = Files::SetAside(staged, m_root / DamagedFolder / ZoneFolder(zone).filename());
    Log::Warning("The cloud's damaged copy of {} has been kept as {}", cloudCopy.name, aside.string());
}

bool CloudCache::NeedsRefill(const std::string& zone) const
{
    std::error_code unreadable;
    return fs::exists(m_root / RefillFolder / zone, unreadable) || unreadable;
}

void CloudCache::SetNeedsRefill(const std::string& zone)
{
    Write(m_root / RefillFolder / zone, "1");
}

void CloudCache::SetRefilled(const std::string& zone)
{
    fs::remove(m_root / RefillFolder / zone);
}

int CloudCache::SetAsideCount()
{
    return *setAsideCount;
}

int CloudCache::UnsentSetAsideCount()
{
    return *unsentSetAsideCount;
}

void CloudCache::MarkCorrupted()
{
    try {
        Write(m_root / CorruptedFile, "1");
    } catch (const fs::filesystem_error&) {
        // The damage is met, and reported, again at the next start.
    }
}

void CloudCache::BindToUser(const std::string& userId, bool cloudIsEmpty)
{
    const fs::path file = m_root / ZonesFolder / UserIdFile;
    if (IsBoundTo(userId) && !cloudIsEmpty) {
        return;
    }
    if (cloudIsEmpty) {
        // The progress is this device's only copy: all of it is sent, and merged with whatever the cloud gets first.
        for (const fs::path& folder : Entries(m_root / ZonesFolder, fs::file_type::directory)) {
            SetUnsentChanges(folder.filename().string(), true);
            Write(m_root / RefillFolder / folder.filename(), "1");
        }
        Log::Info("The cloud holds nothing for user {}, so the whole cache is sent to it", userId);
    } else {
        if (fs::exists(file)) {
            SetAside(file, {});
        }
        // What was played before anybody had signed in, or never confirmed, belongs to the user who signs in now.
        Write(m_root / CorruptedFile, "1");
        Wipe();
    }
    Write(file, userId);
}

std::optional<std::string> CloudCache::BoundUserId() const
{
    const fs::path file = m_root / ZonesFolder / UserIdFile;
    constexpr size_t LongestId = 128;
    const auto isIdCharacter
        = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
    try {
        const std::string id = fs::exists(file) ? Files::Read(file) : "";
        if (!id.empty() && id.size() <= LongestId && std::ranges::all_of(id, isIdCharacter)) {
            return id;
        }
    } catch (const fs::filesystem_error&) {
        // An id that cannot be read names no account.
    }
    return std::nullopt;
}

bool CloudCache::IsBoundTo(const std::string& userId) const
{
    const fs::path file = m_root / ZonesFolder / UserIdFile;
    try {
        return fs::exists(file) && Files::Read(file) == userId;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

double CloudCache::ReadTime(const fs::path& folder, const char* name, double fallback)
{
    const fs::path file = folder / name;
    if (!fs::exists(file)) {
        return fallback;
    }
    try {
        return ReadNumber(file);
    } catch (const std::exception&) {
        SetAside(file, folder.filename().string());
        return 0;
    }
}

std::vector<CachedZoneInfo> CloudCache::ReadZones()
{
    std::vector<CachedZoneInfo> zones;
    for (const fs::path& folder : Entries(m_root / ZonesFolder, fs::file_type::directory)) {
        const double lastOperation = ReadTime(folder, LastOperationFile, 0);
        // Without its time of synchronisation the zone counts as changed on both sides, so that the two are merged.
        const double lastSync = ReadTime(folder, LastSyncFile, 0);
        zones.push_back({{folder.filename().string(), lastOperation}, lastSync});
    }
    return zones;
}

SavedGames CloudCache::ReadDocuments(const std::string& zone)
{
    SavedGames documents;
    for (bool mended = true; mended;) {
        mended = false;
        documents.clear();
        for (const fs::path& file : Entries(ZoneFolder(zone), fs::file_type::regular)) {
            if (file.filename() == LastSyncFile || file.filename() == LastOperationFile) {
                continue;
            }
            try {
                documents.push_back(ReadDocument(file));
            } catch (const std::exception&) {
                // An undone step may have given other documents back too: they are read again.
                mended = SetAsideDamagedDocument(zone, file);
                if (mended) {
                    break;
                }
            }
        }
    }
    if (m_isReadOnly) {
        UndoUnfinishedStepInMemory(zone, documents);
    }
    return documents;
}

/// A folder that cannot be written cannot play a cut-short step's journal back: what the journal holds is read in
/// place of what the step wrote, so the half-written step is neither played nor sent to the store.
void CloudCache::UndoUnfinishedStepInMemory(const std::string& zone, SavedGames& documents) const
{
    const fs::path journal = m_root / JournalFolder / zone;
    std::error_code unreadable;
    if (!fs::is_regular_file(journal, unreadable)) {
        return;
    }
    std::vector<JournalEntry> entries;
    try {
        entries = ReadJournal(journal);
    } catch (const std::exception& error) {
        Log::Warning("A save of zone {} was cut short and cannot be undone: {}", zone, error.what());
        return;
    }
    const fs::path folder = ZoneFolder(zone);
    for (const JournalEntry& entry : entries) {
        if (entry.fileName == LastSyncFile || entry.fileName == LastOperationFile) {
            continue;
        }
        const std::string name = Strings::Replace(entry.fileName, EscapedSlash, "/");
        std::erase_if(documents, [&](const SavedGame& document) { return document.name == name; });
        if (entry.text) {
            try {
                documents.push_back(ParseDocument(folder / entry.fileName, *entry.text));
            } catch (const std::exception& error) {
                Log::Warning("A document of a cut-short save of zone {} cannot be read back: {}", zone, error.what());
            }
        }
    }
    Log::Warning("A save of zone {} was cut short, and what it had written is read as it was before", zone);
}

void CloudCache::CreateZone(const std::string& zone)
{
    if (!fs::exists(ZoneFolder(zone))) {
        WriteZone({{zone, 0}, 0}, {});
    }
}

void CloudCache::WriteZone(const CachedZoneInfo& zone, const SavedGames& documents)
{
    const fs::path target = ZoneFolder(zone.BridgedZoneInfo.name);
    // What the steps wrote is in the zone written whole; their journals would undo it into what neither side holds.
    Files::Remove(m_root / UnsentStepsFolder / zone.BridgedZoneInfo.name);
    const fs::path staged = m_root / StagingFolder / ZonesFolder;
    fs::remove_all(staged);
    fs::create_directories(staged);
    for (const SavedGame& document : documents) {
        Write(staged / FileNameOf(document.name), DocumentText(document));
    }
    Write(staged / LastSyncFile, NumberText(zone.LastSync));
    Write(staged / LastOperationFile, NumberText(zone.BridgedZoneInfo.modificationDate));
    Files::ReplaceFolder(target, staged);
}

void CloudCache::RemoveZone(const std::string& zone)
{
    fs::remove_all(m_root / DeletedDocumentsFolder / zone);
    const fs::path discarded = m_root / StagingFolder / ZonesFolder;
    if (fs::exists(ZoneFolder(zone))) {
        fs::remove_all(discarded);
        fs::rename(ZoneFolder(zone), discarded);
        fs::remove_all(discarded);
    }
    SetUnsentChanges(zone, false);
    fs::remove(m_root / CloudTimesFolder / zone);
}

void CloudCache::SetLastSync(const std::string& zone, double time)
{
    Write(ZoneFolder(zone) / LastSyncFile, NumberText(time));
}

void CloudCache::SetSynchronized(const std::string& zone, double time)
{
    SetLastSync(zone, time);
    Write(ZoneFolder(zone) / LastOperationFile, NumberText(time));
    fs::remove_all(m_root / DeletedDocumentsFolder / zone);
}

void CloudCache::WriteDocument(const std::string& zone, const SavedGame& document)
{
    const fs::path file = ZoneFolder(zone) / FileNameOf(document.name);
    SetUnsentChanges(zone, true);
    fs::remove(m_root / DeletedDocumentsFolder / zone / FileNameOf(document.name));
    Write(file, DocumentText(document));
    Write(ZoneFolder(zone) / LastOperationFile, NumberText(document.modificationDate));
}

void CloudCache::WriteDocuments(const std::string& zone, const SavedGames& documents)
{
    if (documents.size() == 1) {
        WriteDocument(zone, documents.front());
        return;
    }
    if (documents.empty()) {
        return;
    }
    const fs::path folder = ZoneFolder(zone);
    std::vector<JournalEntry> before;
    for (const SavedGame& document : documents) {
        const std::string fileName = FileNameOf(document.name);
        const fs::path file = folder / fileName;
        before.push_back({fileName, fs::exists(file) ? std::optional(Files::Read(file)) : std::nullopt});
    }
    Write(m_root / JournalFolder / zone, JournalText(before));
    try {
        SetUnsentChanges(zone, true);
        double latest = 0;
        for (const SavedGame& document : documents) {
            Write(folder / FileNameOf(document.name), DocumentText(document));
            latest = std::max(latest, document.modificationDate);
        }
        for (const SavedGame& document : documents) {
            fs::remove(m_root / DeletedDocumentsFolder / zone / FileNameOf(document.name));
        }
        Write(folder / LastOperationFile, NumberText(latest));
        KeepUnsentStep(zone);
    } catch (const std::exception&) {
        try {
            RollBack(zone);
        } catch (const std::exception& failure) {
            Log::Warning(
                "The step of zone {} cannot be undone now, and is at the next start: {}", zone, failure.what());
        }
        throw;
    }
}

void CloudCache::RollBack(const std::string& zone)
{
    const fs::path journal = m_root / JournalFolder / zone;
    std::vector<JournalEntry> entries;
    try {
        entries = ReadJournal(journal);
    } catch (const std::runtime_error&) {
        // Written whole or not at all, so only damage from outside makes it unreadable; it cannot be played back.
        SetAside(journal, zone);
        return;
    }
    const fs::path folder = ZoneFolder(zone);
    for (const JournalEntry& entry : entries) {
        if (entry.text) {
            Write(folder / entry.fileName, *entry.text);
        } else {
            fs::remove(folder / entry.fileName);
        }
    }
    Log::Warning("A save of zone {} was cut short, and what it had written is undone", zone);
    Files::Remove(journal);
}

void CloudCache::RollBackUnfinishedSteps()
{
    for (const fs::path& journal : Entries(m_root / JournalFolder, fs::file_type::regular)) {
        const std::string zone = journal.filename().string();
        if (!IsValidZoneName(zone) || !fs::is_directory(ZoneFolder(zone))) {
            Files::Remove(journal);
            continue;
        }
        RollBack(zone);
    }
}

/// The step's journal stays, under a number that follows every other of the zone's, until the cloud has confirmed the
/// zone: a document of the step that is damaged meanwhile is then mended from it, with the rest of the step.
void CloudCache::KeepUnsentStep(const std::string& zone)
{
    const fs::path folder = m_root / UnsentStepsFolder / zone;
    fs::create_directories(folder);
    long long next = 1;
    for (const fs::path& step : Entries(folder, fs::file_type::regular)) {
        next = std::max(next, Strings::ParseInteger(step.filename().string()).value_or(0) + 1);
    }
    Files::Move(m_root / JournalFolder / zone, folder / fmt::format("{:08}", next));
}

/// The cloud never held the steps that the journals of `UnsentSteps/<zone>` undo, so its copy of a damaged document
/// lacks them while the zone's other documents hold them: taken alone, it would pay a claim again or lose what it
/// paid. So the last of them that wrote the document is undone, with every later one that wrote what an undone one
/// wrote, newest first: each document is given back as it was before the first of them, and no step is kept in part.
bool CloudCache::UndoUnsentStepsThatWrote(const std::string& zone, const fs::path& file)
{
    const fs::path stepsFolder = m_root / UnsentStepsFolder / zone;
    std::error_code missing;
    if (!fs::is_directory(stepsFolder, missing)) {
        return false;
    }
    struct Step {
        fs::path path;
        std::vector<JournalEntry> entries;
    };
    std::vector<Step> steps;
    for (const fs::path& path : Entries(stepsFolder, fs::file_type::regular)) {
        steps.push_back({path, ReadJournal(path)});
    }
    const std::string fileName = file.filename().string();
    const auto wrote = [](const Step& step, const std::string& name) {
        return std::ranges::count(step.entries, name, &JournalEntry::fileName) > 0;
    };
    const auto last
        = std::ranges::find_if(steps.rbegin(), steps.rend(), [&](const Step& step) { return wrote(step, fileName); });
    if (last == steps.rend()) {
        return false;
    }
    const size_t first = static_cast<size_t>(steps.rend() - last) - 1;
    std::vector<const Step*> undone;
    std::set<std::string> touched;
    for (size_t index = first; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (index == first
            || std::ranges::any_of(touched, [&](const std::string& name) { return wrote(step, name); })) {
            undone.push_back(&step);
            for (const JournalEntry& entry : step.entries) {
                touched.insert(entry.fileName);
            }
        }
    }

    // What each document held before the first undone step that wrote it.
    std::map<std::string, std::optional<std::string>> restored;
    for (auto step = undone.rbegin(); step != undone.rend(); ++step) {
        for (const JournalEntry& entry : (*step)->entries) {
            restored[entry.fileName] = entry.text;
        }
    }
    const fs::path folder = ZoneFolder(zone);
    // Kept apart from the documents set aside for good: what the undone steps wrote is all that it held of its own.
    const fs::path staged = m_root / StagingFolder / (fileName + MendedSuffix);
    Write(staged, Files::Read(file));
    const fs::path aside = Files::SetAside(staged, m_root / DamagedFolder / zone);
    ++*setAsideCount;
    ++*unsentSetAsideCount;
    Write(m_root / RefillFolder / zone, "1");

    // The mend is a step of its own: cut short, it is played back at the next Open.
    std::vector<JournalEntry> now;
    for (const auto& [name, _] : restored) {
        const fs::path current = folder / name;
        now.push_back({name, fs::exists(current) ? std::optional(Files::Read(current)) : std::nullopt});
    }
    Write(m_root / JournalFolder / zone, JournalText(now));
    try {
        for (const auto& [name, text] : restored) {
            if (text) {
                Write(folder / name, *text);
            } else {
                fs::remove(folder / name);
            }
        }
    } catch (const std::exception&) {
        RollBack(zone);
        throw;
    }
    // The journal goes first: cut short after it, the steps that are kept undo only what they undid already.
    Files::Remove(m_root / JournalFolder / zone);
    for (const Step* step : undone) {
        Files::Remove(step->path);
    }
    Log::Warning("{} is damaged and has been set aside as {}; the {} unsent step(s) that wrote it are undone",
        file.string(), aside.string(), undone.size());
    return true;
}

void CloudCache::DeleteDocument(const std::string& zone, const SavedGame& document)
{
    SetUnsentChanges(zone, true);
    fs::create_directories(m_root / DeletedDocumentsFolder / zone);
    Write(m_root / DeletedDocumentsFolder / zone / FileNameOf(document.name), "1");
    fs::remove(ZoneFolder(zone) / FileNameOf(document.name));
    Write(ZoneFolder(zone) / LastOperationFile, NumberText(document.modificationDate));
}

bool CloudCache::HasUnsentChanges(const std::string& zone) const
{
    std::error_code unreadable;
    return fs::exists(m_root / UnsentZonesFolder / zone, unreadable) || unreadable;
}

bool CloudCache::WasDeleted(const std::string& zone, const std::string& name) const
{
    std::error_code unreadable;
    return fs::exists(m_root / DeletedDocumentsFolder / zone / FileNameOf(name), unreadable) && !unreadable;
}

void CloudCache::SetUnsentChanges(const std::string& zone, bool unsent)
{
    if (!unsent) {
        Files::Remove(m_root / UnsentZonesFolder / zone);
        // The cloud holds every step now, and its copies mend what is damaged.
        Files::Remove(m_root / UnsentStepsFolder / zone);
    } else if (!HasUnsentChanges(zone)) {
        Write(m_root / UnsentZonesFolder / zone, "1");
    }
}

std::optional<double> CloudCache::KnownCloudTime(const std::string& zone) const
{
    try {
        return ReadNumber(m_root / CloudTimesFolder / zone);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void CloudCache::NoteCloudTime(const std::string& zone, double time)
{
    try {
        Write(m_root / CloudTimesFolder / zone, NumberText(time));
    } catch (const fs::filesystem_error& error) {
        Log::Warning("Could not note the cloud's time of {}: {}", zone, error.what());
    }
}

std::vector<std::string> CloudCache::DeletedZones() const
{
    std::vector<std::string> names;
    for (const fs::path& folder : Entries(m_root / DeletedZonesFolder, fs::file_type::directory)) {
        names.push_back(folder.filename().string());
    }
    return names;
}

void CloudCache::SetZoneDeleted(const std::string& zone, bool deleted)
{
    if (deleted) {
        fs::create_directories(m_root / DeletedZonesFolder / zone);
    } else {
        fs::remove_all(m_root / DeletedZonesFolder / zone);
    }
}

void CloudCache::Write(const fs::path& file, std::string_view text)
{
    Files::Replace(file, text, m_root / StagingFolder);
}

fs::path CloudCache::ZoneFolder(const std::string& zone) const
{
    if (!IsValidZoneName(zone)) {
        throw std::invalid_argument(fmt::format("'{}' is no zone name", zone));
    }
    return m_root / ZonesFolder / zone;
}

} // namespace tarnwick
