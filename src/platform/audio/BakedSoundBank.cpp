/*
 * Stores the sounds and events in one binary file at build time and loads them back in place of
 * the content. Bake stamps each source file, reads the content and writes a header, the stamps,
 * the sounds and then the events; LoadBaked goes through the same order and compares the header
 * and stamps with the present state before it builds a bank. Whatever does not match or cannot be
 * read gives no bank, so that the events are read from the content. Writer and Reader must
 * therefore agree on each value and its place.
 */
#include "platform/audio/SoundBank.h"

#include "platform/content/BakedNumbers.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <bit>
#include <limits>

#include <sys/stat.h>

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Magic = "tarnwick sound bank 1\n";

// Passing an earlier result as the start chains the calls: hashing B from the hash of A gives the
// same as hashing A and B joined.
std::uint64_t HashOf(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL)
{
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and its
        // extended sign would alter the high bits too.
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
    }
    return hash;
}

/// The fields of an action and a take with their defaults, so that a bank baked by a build whose records differ is
/// never read as this one's.
std::uint64_t RecordsHash()
{
    // The magic is hashed first, then the action, then the take. Only names and defaults that show
    // in the JSON count; the order in VisitAction does not.
    return HashOf(ToJson(Sound::Take{}).Dump(), HashOf(ToJson(SoundAction{}).Dump(), HashOf(Magic)));
}

/// A file that the bank was made from: an event file by its resource path, or the baked sounds' index.
struct Stamp {
    std::string path;
    std::uint64_t size = 0;
    std::int64_t time = 0;
    std::uint64_t hash = 0;
};

// Takes the place of a resource path in the index's stamp, since the index lies in the baked
// folder and FileOfSource has to find it there.
constexpr std::string_view IndexSource = "";

std::optional<fs::path> FileOfSource(std::string_view path)
{
    if (path == IndexSource) {
        return Resources::BakedFolder() / SoundBank::BakedFolder / SoundBank::IndexFile;
    }
    if (Resources::IsDefined(path)) {
        // A resource defined in memory has no file to stamp: Bake reports it as an error, and
        // LoadBaked turns the bank down.
        return std::nullopt;
    }
    return Resources::FileOf(path);
}

/// Size and modification time in nanoseconds, or none when the file is missing.
std::optional<std::pair<std::uint64_t, std::int64_t>> StatOf(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // Widened before it is multiplied, so that the product is worked out in 64 bits. 5 s and 7 ns
    // become 5'000'000'007.
    const std::int64_t time = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return std::pair{static_cast<std::uint64_t>(status.st_size), time};
}

/// Whether the file is as it was: the same size and time, or else the same bytes.
bool IsUnchanged(const Stamp& stamp)
{
    const std::optional<fs::path> file = FileOfSource(stamp.path);
    const auto now = file ? StatOf(*file) : std::nullopt;
    // A different size settles it without reading the file.
    if (!now || now->first != stamp.size) {
        return false;
    }
    if (now->second == stamp.time) {
        return true;
    }
    // The time alone may differ, as after a fresh copy of the content, so the bytes decide. A file
    // that cannot be read counts as changed.
    try {
        return HashOf(Files::Read(*file)) == stamp.hash;
    } catch (const std::exception&) {
        return false;
    }
}

// Appends values to one string with no names or types between them; only the order tells Reader
// what comes next. Texts, lists and maps start with their size.
class Writer {
public:
    void Number(std::uint64_t value) { BakedNumbers::Append(out, value); }
    void Fixed(std::uint64_t value) { BakedNumbers::AppendFixed(out, value); }
    void operator()(const std::string& text)
    {
        Number(text.size());
        out.append(text);
    }
    // The bits are kept, not the decimal value, so that a float comes back exactly: 1.0 is written
    // as 1065353216.
    void operator()(float value) { Number(std::bit_cast<std::uint32_t>(value)); }
    void operator()(const Vec2& value)
    {
        (*this)(value.x);
        (*this)(value.y);
    }
    void operator()(bool value) { Number(value ? 1 : 0); }
    // By way of 32 bits, so that -1 becomes 4294967295. Widened straight to 64 bits it would be
    // larger than Narrow accepts.
    void operator()(int value) { Number(std::bit_cast<std::uint32_t>(value)); }
    void operator()(const std::vector<float>& values)
    {
        Number(values.size());
        for (const float value : values) {
            (*this)(value);
        }
    }
    void operator()(const OrderedMap<std::string, std::string>& map)
    {
        Number(map.size());
        for (const auto& [key, value] : map) {
            (*this)(key);
            (*this)(value);
        }
    }

    std::string out;
};

/// Reads what `Writer` wrote; a damaged file throws.
class Reader : public BakedNumbers::Cursor {
public:
    explicit Reader(std::string_view bytes)
        : Cursor(bytes, "the baked sound bank is damaged")
    {
    }

    void operator()(std::string& text) { text.assign(Take(Count())); }
    void operator()(float& value) { value = std::bit_cast<float>(Narrow()); }
    void operator()(Vec2& value)
    {
        (*this)(value.x);
        (*this)(value.y);
    }
    void operator()(bool& value) { value = Number() != 0; }
    void operator()(int& value) { value = std::bit_cast<int>(Narrow()); }
    void operator()(std::vector<float>& values)
    {
        values.resize(Count());
        for (float& value : values) {
            (*this)(value);
        }
    }
    void operator()(OrderedMap<std::string, std::string>& map)
    {
        const std::size_t count = Count();
        for (std::size_t i = 0; i < count; ++i) {
            // The key has to be read in a statement of its own, since it comes first in the file
            // and names the entry that the value is read into.
            std::string key;
            (*this)(key);
            (*this)(map[key]);
        }
    }

private:
    // For floats and ints, which Writer stores as 32 bits. A larger number can only come from
    // damage, and cutting it short would hide that.
    std::uint32_t Narrow()
    {
        const std::uint64_t value = Number();
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            Damaged();
        }
        return static_cast<std::uint32_t>(value);
    }
};

/// Each member of an action, in the order of the baked file.
template <class Action, class Visit>
void VisitAction(Action& action, Visit& visit)
{
    visit(action.play);
    visit(action.stop);
    visit(action.pause);
    visit(action.resume);
    visit(action.bus);
    visit(action.volume);
    visit(action.pitch);
    visit(action.delay);
    visit(action.loop);
    visit(action.spatial);
    visit(action.limit);
    visit(action.keepOldest);
    visit(action.gap);
    visit(action.fadeIn);
    visit(action.fadeOut);
    visit(action.markers);
    visit(action.switches);
    visit(action.mixParameter);
    visit(action.mixValue);
}

fs::path BankPath()
{
    return Resources::BakedFolder() / SoundBank::BakedFolder / SoundBank::BankFile;
}

/// The files that a bank is made from now, in the order that they are read: the baked sounds' index, then each event
/// file.
std::vector<std::string> SourcesNow()
{
    // Stamps are compared by position, so Bake and LoadBaked both take the list from here.
    std::vector<std::string> paths{std::string(IndexSource)};
    std::ranges::move(Resources::List(SoundBank::EventsFolder), std::back_inserter(paths));
    return paths;
}

} // namespace

std::optional<SoundBank> SoundBank::LoadBaked()
{
    std::string bytes;
    try {
        bytes = Files::Read(BankPath());
    } catch (const std::exception&) {
        Log::Info("There is no baked sound bank in {}; the events are read from the content", BankPath().string());
        return std::nullopt;
    }
    try {
        Reader in(bytes);
        // Checked before the rest, whose layout is known only when both match. A file too short
        // for them ends in the catch below.
        if (in.Take(Magic.size()) != Magic || in.Fixed() != RecordsHash()) {
            Log::Info("The baked sound bank is of another build; the events are read from the content");
            return std::nullopt;
        }
        const std::vector<std::string> sources = SourcesNow();
        // Catches an added or removed event file; one renamed, with the count the same, shows in
        // the path comparison below.
        if (in.Count() != sources.size()) {
            Log::Info(
                "The sound events' files have changed since the build baked them; they are read from the content");
            return std::nullopt;
        }
        for (const std::string& source : sources) {
            Stamp stamp;
            in(stamp.path);
            stamp.size = in.Number();
            stamp.time = static_cast<std::int64_t>(in.Fixed());
            stamp.hash = in.Fixed();
            if (stamp.path != source) {
                Log::Info("The sound events' files have changed since the build baked them; they are read from the "
                          "content");
                return std::nullopt;
            }
            // Asked before IsUnchanged, which would find no file for it and have it reported as
            // changed.
            if (Resources::IsDefined(source)) {
                Log::Info("{} is defined in memory; the sound events are read from the content", source);
                return std::nullopt;
            }
            if (!IsUnchanged(stamp)) {
                Log::Warning(
                    "{} has changed since the build baked the sound bank; the events are read from the content",
                    source == IndexSource ? "The baked sounds' index" : source);
                return std::nullopt;
            }
        }
        SoundBank bank;
        const std::size_t soundCount = in.Count();
        for (std::size_t i = 0; i < soundCount; ++i) {
            std::string name;
            in(name);
            Sound& sound = bank.m_sounds[name];
            sound.takes.resize(in.Count());
            for (Sound::Take& take : sound.takes) {
                in(take.file);
                in(take.seconds);
            }
        }
        const std::size_t eventCount = in.Count();
        for (std::size_t i = 0; i < eventCount; ++i) {
            SoundEvent event;
            in(event.name);
            in(event.index);
            event.actions.resize(in.Count());
            for (SoundAction& action : event.actions) {
                VisitAction(action, in);
            }
            // The key is a copy, because the event that holds the name is itself moved into the
            // entry.
            std::string name = event.name;
            bank.m_events[std::move(name)] = std::move(event);
        }
        // Bytes left over mean that reading and writing disagreed somewhere, so the whole bank is
        // dropped, even though each value could be read.
        if (!in.AtEnd()) {
            in.Damaged();
        }
        return bank;
    } catch (const std::exception& error) {
        Log::Warning("{}: {}; the events are read from the content", BankPath().string(), error.what());
        return std::nullopt;
    }
}

bool SoundBank::Bake()
{
    Problems problems;
    const std::vector<std::string> sources = SourcesNow();
    std::vector<Stamp> stamps;
    for (const std::string& source : sources) {
        const std::optional<fs::path> file = FileOfSource(source);
        const auto status = file ? StatOf(*file) : std::nullopt;
        if (!status) {
            problems.errors.push_back(fmt::format("{} is no file", source));
            break;
        }
        // Stamped before Read goes through the content: a file edited in between then no longer
        // fits its stamp, and LoadBaked refuses the bank instead of taking it for current.
        stamps.push_back({source, status->first, status->second, HashOf(Files::Read(*file))});
    }
    const SoundBank bank = problems.errors.empty() ? Read(problems) : SoundBank{};
    // Warnings count as well as errors, since loading a finished bank would not bring them up
    // again.
    if (!problems.warnings.empty() || !problems.errors.empty()) {
        // The game then reads the events itself and reports what is amiss as it starts.
        std::error_code ignored;
        // An older bank must not stay behind; a failure to remove it is ignored, and the result is
        // false either way.
        fs::remove(BankPath(), ignored);
        return false;
    }
    Writer out;
    out.out.append(Magic);
    out.Fixed(RecordsHash());
    out.Number(stamps.size());
    for (const Stamp& stamp : stamps) {
        out(stamp.path);
        out.Number(stamp.size);
        // The cast keeps the bits, so a time before 1970, which is negative, comes back unchanged
        // in LoadBaked.
        out.Fixed(static_cast<std::uint64_t>(stamp.time));
        out.Fixed(stamp.hash);
    }
    // From here on the order of counts and values mirrors the loops in LoadBaked; a change to one
    // needs the same change in the other.
    out.Number(bank.m_sounds.size());
    for (const auto& [name, sound] : bank.m_sounds) {
        out(name);
        out.Number(sound.takes.size());
        for (const Sound::Take& take : sound.takes) {
            out(take.file);
            out(take.seconds);
        }
    }
    out.Number(bank.m_events.size());
    for (const auto& [name, event] : bank.m_events) {
        out(event.name);
        out(event.index);
        out.Number(event.actions.size());
        for (const SoundAction& action : event.actions) {
            VisitAction(action, out);
        }
    }
    // When there is no bank yet this stays empty, which differs from the output, as that starts
    // with the magic.
    std::string before;
    try {
        before = Files::Read(BankPath());
    } catch (const std::exception&) {
    }
    // An identical bank is left untouched, so that its modification time does not change when
    // nothing else has.
    if (before != out.out) {
        Files::Replace(BankPath(), out.out);
    }
    return true;
}

} // namespace tarnwick
