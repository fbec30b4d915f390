#include "platform/audio/SoundBank.h"

#include "platform/content/Documents.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <optional>
#include <span>

namespace tarnwick {

namespace {

/// "Gate/{Open,Close}" stands for two names.
std::vector<std::string> ExpandAlternatives(const std::string& pattern)
{
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        return {pattern};
    }
    std::vector<std::string> names;
    for (const std::string& choice : Strings::Split(pattern.substr(open + 1, close - open - 1), ',')) {
        std::ranges::move(ExpandAlternatives(pattern.substr(0, open) + choice + pattern.substr(close + 1)),
            std::back_inserter(names));
    }
    return names;
}

SoundAction ReadAction(const Json& definition, Json settings)
{
    Documents::Merge(settings, definition.IsString() ? Json::Object({{"play", definition}}) : definition);
    return FromJson<SoundAction>(settings);
}

/// Whether reading the action over its defaults, read on their own, gives what reading it merged into them gives: a
/// merge would lay an object over theirs member by member, and a null takes a member out.
bool ReadsOverDefaults(const Json& definition)
{
    return definition.IsString()
        || (definition.IsObject() && std::ranges::none_of(definition.Members(), [](const Json::Member& member) {
               return member.second.IsObject() || member.second.IsNull();
           }));
}

} // namespace

/// The defaults of the entries read last, and the action that they make on their own, if they make one: most groups
/// give many entries the same defaults, which are then read once.
struct SoundBank::ReadDefaults {
    Json defaults;
    std::optional<SoundAction> action;
};

void Sound::Take::Describe(Fields& fields)
{
    fields.Add("file", file);
    fields.Add("seconds", seconds);
}

void SoundAction::Describe(Fields& fields)
{
    fields.Add("play", play);
    fields.Add("stop", stop);
    fields.Add("pause", pause);
    fields.Add("resume", resume);
    fields.Add("bus", bus);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("delay", delay);
    fields.Add("loop", loop);
    fields.Add("spatial", spatial);
    fields.Add("limit", limit);
    fields.Add("keepOldest", keepOldest);
    fields.Add("gap", gap);
    fields.Add("fadeIn", fadeIn);
    fields.Add("fadeOut", fadeOut);
    fields.Add("markers", markers);
    fields.Add("switches", switches);
    fields.Add("mixParameter", mixParameter);
    fields.Add("mixValue", mixValue);
}

SoundBank SoundBank::Load()
{
    if (std::optional<SoundBank> baked = LoadBaked()) {
        return std::move(*baked);
    }
    Problems problems;
    SoundBank bank = Read(problems);
    for (const std::string& warning : problems.warnings) {
        Log::Warning("{}", warning);
    }
    for (const std::string& error : problems.errors) {
        Log::Error("{}", error);
    }
    return bank;
}

SoundBank SoundBank::Read(Problems& problems)
{
    SoundBank bank;
    try {
        const std::string index = Files::Read(Resources::BakedFolder() / BakedFolder / IndexFile);
        bank.m_sounds = FromJson<OrderedMap<std::string, Sound>>(Json::Parse(index));
    } catch (const std::exception& error) {
        problems.warnings.push_back(fmt::format("The baked sounds cannot be read: {}", error.what()));
    }
    for (const std::string& path : Resources::List(EventsFolder)) {
        try {
            ReadDefaults read;
            ForEachSoundEntry(Resources::LoadRawJson(path), "events",
                [&](const std::string& pattern, const Json& definition, const Json& defaults) {
                    bank.AddEvents(pattern, definition, defaults, read);
                });
        } catch (const std::exception& error) {
            problems.errors.push_back(fmt::format("{}: {}", path, error.what()));
        }
    }
    return bank;
}

void SoundBank::AddEvents(const std::string& pattern, const Json& definition, const Json& defaults, ReadDefaults& read)
{
    if (read.defaults != defaults) {
        read = {defaults, std::nullopt};
        try {
            read.action = FromJson<SoundAction>(defaults);
        } catch (const std::exception&) {
            // Each action is then read merged into them, which finds the error where an action does not mend it.
        }
    }
    const std::span<const Json> definitions
        = definition.IsArray() ? std::span<const Json>(definition.Items()) : std::span<const Json>(&definition, 1);
    std::vector<SoundAction> actions;
    actions.reserve(definitions.size());
    for (const Json& action : definitions) {
        std::optional<SoundAction> laid;
        if (read.action && ReadsOverDefaults(action)) {
            try {
                SoundAction over = *read.action;
                if (action.IsString()) {
                    over.play = action.AsString();
                } else {
                    ReadContext context;
                    FieldTraits<SoundAction>::Read(over, action, context);
                }
                laid = std::move(over);
            } catch (const std::exception&) {
                // Read merged below, which gives the error as the whole action has it.
            }
        }
        actions.push_back(laid ? std::move(*laid) : ReadAction(action, defaults));
    }
    const std::vector<std::string> names = ExpandAlternatives(pattern);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const SoundEvent* known = m_events.Find(names[i]);
        const int index = known != nullptr ? known->index : static_cast<int>(m_events.size()) + 1;
        // The last of the names takes the actions; the others copy them.
        std::vector<SoundAction> own = i + 1 < names.size() ? actions : std::move(actions);
        m_events[names[i]] = {names[i], index, std::move(own)};
    }
}

void ForEachSoundEntry(const Json& groups, std::string_view listName,
    const std::function<void(const std::string&, const Json&, const Json&)>& visit)
{
    const Json noDefaults = Json::Object();
    for (const Json& pattern : groups.Items()) {
        const Json* tables = pattern.Find("each");
        const Json* given = pattern.Find("defaults");
        const Json& groupDefaults = given != nullptr && !given->IsNull() ? *given : noDefaults;
        for (const Json& row : tables != nullptr ? Documents::Combinations(*tables) : std::vector{Json::Object()}) {
            // A row that fills in nothing, as the one row of a group without tables does, leaves the group as it is.
            const bool fillsIn = !row.IsObject() || !row.Members().empty();
            const Json filledDefaults = fillsIn ? Documents::Substitute(groupDefaults, row) : Json();
            const Json filledEntries = fillsIn ? Documents::Substitute(pattern.At(listName), row) : Json();
            const Json& defaults = fillsIn ? filledDefaults : groupDefaults;
            const Json& entries = fillsIn ? filledEntries : pattern.At(listName);
            for (const Json::Member& entry : entries.Members()) {
                ReadAt(entry.first, [&] { visit(entry.first, entry.second, defaults); });
            }
        }
    }
}

} // namespace tarnwick
