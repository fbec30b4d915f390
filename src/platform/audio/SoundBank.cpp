#include "platform/audio/SoundBank.h"

#include "platform/content/Documents.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace tarnwick {

namespace {

constexpr auto EventsFolder = "Audio/Events";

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

} // namespace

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
    SoundBank bank;
    try {
        const std::string index = Files::Read(Resources::BakedFolder() / BakedFolder / IndexFile);
        bank.m_sounds = FromJson<OrderedMap<std::string, Sound>>(Json::Parse(index));
    } catch (const std::exception& error) {
        Log::Warning("The baked sounds cannot be read: {}", error.what());
    }
    for (const std::string& path : Resources::List(EventsFolder)) {
        try {
            ForEachSoundEntry(Resources::LoadRawJson(path), "events", std::bind_front(&SoundBank::AddEvents, &bank));
        } catch (const std::exception& error) {
            Log::Error("{}: {}", path, error.what());
        }
    }
    return bank;
}

void SoundBank::AddEvents(const std::string& pattern, const Json& definition, const Json& defaults)
{
    std::vector<SoundAction> actions;
    for (const Json& action : definition.IsArray() ? definition.Items() : std::vector{definition}) {
        actions.push_back(ReadAction(action, defaults));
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
    for (const Json& pattern : groups.Items()) {
        const Json* tables = pattern.Find("each");
        for (const Json& row : tables != nullptr ? Documents::Combinations(*tables) : std::vector{Json::Object()}) {
            const Json defaults = Documents::Substitute(pattern.Get("defaults", Json::Object()), row);
            const Json entries = Documents::Substitute(pattern.At(listName), row);
            for (const Json::Member& entry : entries.Members()) {
                ReadAt(entry.first, [&] { visit(entry.first, entry.second, defaults); });
            }
        }
    }
}

} // namespace tarnwick
