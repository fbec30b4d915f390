/*
 * Turns the mixer's settings and live state into a gain for a bus. Parameters, snapshot
 * transitions and presets are only recorded when set; Advance moves the blend and the preset
 * weights on, and Gain works everything out afresh as it climbs from a bus to its parents. A
 * parameter therefore counts at the next Gain, while a preset waits for Advance.
 */
#include "platform/audio/AudioMixer.h"

#include <numeric>

namespace tarnwick {

namespace {

constexpr float SilentDecibels = -80.0f;

float LevelOf(const AudioMixer::Levels& levels, std::string_view key)
{
    const float* level = levels.Find(key);
    return level != nullptr ? *level : 0.0f;
}

} // namespace

float DecibelsToGain(float decibels)
{
    return decibels <= SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::Bus::Describe(Fields& fields)
{
    fields.Add("parent", parent);
    fields.Add("parameter", parameter);
    fields.Add("volume", volume);
}

void AudioMixer::Describe(Fields& fields)
{
    fields.Add("name", m_name);
    fields.Add("buses", m_buses);
    fields.Add("snapshots", m_snapshots);
    fields.Add("presets", m_presets);
    fields.Add("presetFadeSeconds", m_presetFadeSeconds);
}

float AudioMixer::Gain(std::string_view name) const
{
    float gain = 1.0f;
    // Counted, so that a ring of parents cannot hang the game.
    for (std::size_t depth = 0; depth < m_buses.size() && HasBus(name); ++depth) {
        const Bus& bus = *m_buses.Find(name);
        // The cut to silence is made bus by bus: a sum of -80 dB here gives 0 for whatever feeds
        // in, while -50 dB on each of two buses still leaves 0.00001.
        gain *= DecibelsToGain(bus.volume + GetFloat(bus.parameter) + SnapshotLevel(name));
        for (const auto& [preset, state] : m_presetStates) {
            // Presets fade in gain, not in decibels: -20 dB at half weight gives 1 + (0.1 - 1) *
            // 0.5 = 0.55.
            gain *= Lerp(1.0f, DecibelsToGain(LevelOf(m_presets.at(preset), name)), state.weight);
        }
        name = bus.parent;
    }
    return gain;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    // A bus that exposes nothing has an empty parameter, so an empty name would match it and shift
    // all such buses together.
    const bool isExposed = !parameter.empty()
        && std::ranges::any_of(m_buses, [parameter](const auto& entry) { return entry.second.parameter == parameter; });
    if (isExposed) {
        m_parameters[std::string(parameter)] = decibels;
    }
    return isExposed;
}

float AudioMixer::GetFloat(std::string_view parameter) const
{
    return LevelOf(m_parameters, parameter);
}

std::vector<std::string> AudioMixer::LeafBuses() const
{
    std::vector<std::string> names;
    for (const auto& [name, bus] : m_buses) {
        const bool feedsNone
            = std::ranges::none_of(m_buses, [&](const auto& other) { return other.second.parent == name; });
        if (feedsNone) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> AudioMixer::Snapshots() const
{
    std::vector<std::string> names;
    for (const auto& [name, levels] : m_snapshots) {
        names.push_back(name);
    }
    return names;
}

void AudioMixer::TransitionTo(
    const std::vector<std::string>& snapshots, const std::vector<float>& weights, float seconds)
{
    const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without weight there is no mean, and the blend under way goes on.
    if (totalWeight <= 0.0f) {
        return;
    }
    for (const auto& [bus, settings] : m_buses) {
        float sum = 0.0f;
        for (std::size_t index = 0; index < snapshots.size(); ++index) {
            sum += weights.at(index) * LevelOf(m_snapshots.at(snapshots[index]), bus);
        }
        // Taken before this bus's entries and the clock change, so that a transition begun halfway
        // through another starts from the level reached. Weights 1 and 3 on 0 and -20 dB aim at
        // -60 / 4 = -15 dB.
        const float current = SnapshotLevel(bus);
        m_blendFrom[bus] = current;
        m_blendTo[bus] = sum / totalWeight;
    }
    m_blendSeconds = seconds;
    m_blendElapsed = 0.0f;
}

bool AudioMixer::IsPresetActive(std::string_view name) const
{
    const PresetState* state = m_presetStates.Find(name);
    return state != nullptr && state->active;
}

void AudioMixer::SetPresetActive(std::string_view name, bool active)
{
    if (HasPreset(name)) {
        m_presetStates[std::string(name)].active = active;
    }
}

void AudioMixer::Advance(float seconds)
{
    m_blendElapsed = std::min(m_blendElapsed + seconds, m_blendSeconds);
    const float presetStep = m_presetFadeSeconds > 0.0f ? seconds / m_presetFadeSeconds : 1.0f;
    for (auto& [name, state] : m_presetStates) {
        state.weight = MoveTowards(state.weight, state.active ? 1.0f : 0.0f, presetStep);
    }
}

float AudioMixer::SnapshotLevel(std::string_view bus) const
{
    // A transition of 0 seconds is complete at once. Before the first one both maps are empty,
    // which gives 0 dB.
    const float progress = m_blendSeconds > 0.0f ? m_blendElapsed / m_blendSeconds : 1.0f;
    return Lerp(LevelOf(m_blendFrom, bus), LevelOf(m_blendTo, bus), progress);
}

} // namespace tarnwick
