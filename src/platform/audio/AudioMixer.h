#pragma once

#include "platform/content/Fields.h"

namespace tarnwick {

/// A tree of buses. A bus's level in decibels is the sum of its exposed parameter, the blended snapshots and the
/// active presets, and of those of its parents. Changes take real time.
class AudioMixer {
public:
    /// Decibels by bus.
    using Levels = OrderedMap<std::string, float>;

    struct Bus {
        void Describe(Fields& fields);

        std::string parent;
        std::string parameter;
        float volume = 0.0f;
    };

    void Describe(Fields& fields);

    const std::string& Name() const { return m_name; }
    bool HasBus(std::string_view bus) const { return m_buses.contains(bus); }
    /// The buses that no other feeds into, which are those that sounds play on, in the order of the settings.
    std::vector<std::string> LeafBuses() const;
    /// As a factor; 0 for what is too quiet to hear.
    float Gain(std::string_view bus) const;

    /// False for a parameter that no bus exposes.
    bool SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;
    void ClearFloat(std::string_view parameter) { m_parameters.erase(std::string(parameter)); }

    std::vector<std::string> Snapshots() const;
    bool HasSnapshot(std::string_view name) const { return m_snapshots.contains(name); }
    /// Moves to the weighted mean of the snapshots, which must exist.
    void TransitionTo(const std::vector<std::string>& snapshots, const std::vector<float>& weights, float seconds);

    bool HasPreset(std::string_view name) const { return m_presets.contains(name); }
    bool IsPresetActive(std::string_view name) const;
    /// An unknown preset is ignored.
    void SetPresetActive(std::string_view name, bool active);

    void Advance(float seconds);

private:
    struct PresetState {
        bool active = false;
        float weight = 0.0f;
    };

    float SnapshotLevel(std::string_view bus) const;

    std::string m_name;
    OrderedMap<std::string, Bus> m_buses;
    OrderedMap<std::string, Levels> m_snapshots;
    OrderedMap<std::string, Levels> m_presets;
    float m_presetFadeSeconds = 0.2f;

    OrderedMap<std::string, float> m_parameters;
    OrderedMap<std::string, PresetState> m_presetStates;
    Levels m_blendFrom;
    Levels m_blendTo;
    float m_blendSeconds = 0.0f;
    float m_blendElapsed = 0.0f;
};

/// 0 from -80 dB down.
float DecibelsToGain(float decibels);

} // namespace tarnwick
