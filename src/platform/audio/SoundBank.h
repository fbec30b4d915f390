#pragma once

#include "platform/content/Fields.h"

#include <map>
#include <optional>

namespace tarnwick {

/// A baked sound: one or more takes, of which each playing picks one.
struct Sound {
    struct Take {
        void Describe(Fields& fields);

        bool operator==(const Take&) const = default;

        std::string file;
        float seconds = 0.0f;
    };

    bool operator==(const Sound&) const = default;

    void Describe(Fields& fields) { fields.Add("takes", takes); }

    std::vector<Take> takes;
};

/// One thing that an event does. docs/sound.md explains the keys.
struct SoundAction {
    void Describe(Fields& fields);
    bool operator==(const SoundAction&) const = default;

    std::string play;
    // The events to act on; a name that ends in "*" stands for all others that begin so.
    std::string stop;
    std::string pause;
    std::string resume;

    std::string bus;
    /// Decibels, and a factor: each a number or the range to draw one from.
    Vec2 volume{0.0f};
    Vec2 pitch{1.0f};
    float delay = 0.0f;
    bool loop = false;
    /// Heard from where its object is.
    bool spatial = false;
    int limit = 4;
    /// At the limit the oldest instance makes room, unless this is set.
    bool keepOldest = false;
    /// The least time between two starts.
    float gap = 0.0f;
    float fadeIn = 0.0f;
    float fadeOut = 0.08f;
    /// Seconds into the sound at which the receiver is notified.
    std::vector<float> markers;
    /// The sounds that replace `play` in a switch state.
    OrderedMap<std::string, std::string> switches;
    /// A global parameter that mixes this sound in: fully heard while the parameter is at `mixValue`, silent one or
    /// more away. Several mixes of one tune can so run together, one heard at a time.
    std::string mixParameter;
    float mixValue = 0.0f;
};

struct SoundEvent {
    std::string name;
    /// From 1.
    int index = 0;
    std::vector<SoundAction> actions;

    bool operator==(const SoundEvent&) const = default;
};

/// All events of content/Audio/Events/, and the sounds that the build baked.
class SoundBank {
public:
    static constexpr auto EventsFolder = "Audio/Events";
    static constexpr auto BakedFolder = "sounds";
    static constexpr auto IndexFile = "index.json";
    /// The whole bank as the build read it, beside the baked sounds.
    static constexpr auto BankFile = "bank.bin";

    /// What reading the events and the sounds' index found amiss, a line for each file left out.
    struct Problems {
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
    };

    /// The bank that the build baked, when none of the files it was made from has changed since and the content has
    /// no other event files; else it is read from them, a malformed file logged and left out.
    static SoundBank Load();
    /// Reads the events and the baked sounds' index, leaving out each malformed file.
    static SoundBank Read(Problems& problems);
    /// The bank that the build baked, under the conditions of `Load`; nothing, with a note in the log, otherwise.
    static std::optional<SoundBank> LoadBaked();
    /// Writes the bank as read now beside the baked sounds, with the sizes, times and hashes of the files it is made
    /// from; when a file is malformed, removes it instead and returns false, so that the game finds the fault itself.
    static bool Bake();

    bool operator==(const SoundBank&) const = default;

    const SoundEvent* FindEvent(std::string_view name) const { return m_events.Find(name); }
    const Sound* FindSound(std::string_view name) const { return m_sounds.Find(name); }
    const OrderedMap<std::string, SoundEvent>& Events() const { return m_events; }

private:
    struct ReadDefaults;

    void AddEvents(const std::string& pattern, const Json& definition, const Json& defaults, ReadDefaults& read);

    OrderedMap<std::string, SoundEvent> m_events;
    OrderedMap<std::string, Sound> m_sounds;
};

/// Walks a file of sounds or events: a list of groups, each with its `listName` object, and optionally "defaults" and
/// the "each" tables whose rows fill in the placeholders.
void ForEachSoundEntry(const Json& groups, std::string_view listName,
    const std::function<void(const std::string& name, const Json& definition, const Json& defaults)>& visit);

} // namespace tarnwick
