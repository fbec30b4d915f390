/*
 * Finishes rendered sounds in place, whichever way they were made. The values of the channels
 * alternate in one buffer, so lengths are worked out in whole frames.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarnwick::sounds {

namespace {

constexpr float MaxPeak = 0.85f;
constexpr float Inaudible = 0.0005f;

} // namespace

std::size_t CountFor(const SoundSamples& sound, double seconds)
{
    // Rounded before the channels are multiplied in, so that a frame is never split. Negative
    // times count as 0.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sound.rate) * sound.channels);
}

void RemoveSubsonics(SoundSamples& sound)
{
    constexpr float CutOffRadiansPerSecond = 150.0f;
    std::vector<float>& values = sound.values;
    std::vector<float> drifts(static_cast<std::size_t>(sound.channels));
    for (std::size_t index = 0; index < values.size(); ++index) {
        // Each channel follows its own slow average and has it subtracted. 150 radians per second
        // is a cut-off near 24 hertz.
        float& drift = drifts[index % drifts.size()];
        values[index] -= drift;
        drift += values[index] * CutOffRadiansPerSecond / static_cast<float>(sound.rate);
    }
}

void WrapAt(SoundSamples& sound, double seconds)
{
    std::vector<float>& values = sound.values;
    const std::size_t count = CountFor(sound, seconds);
    for (std::size_t index = count; index < values.size(); ++index) {
        // The remainder lets a tail longer than the loop go round several times. The length must
        // come to at least one frame.
        values[index % count] += values[index];
    }
    values.resize(count);
}

void TrimSilentEnd(SoundSamples& sound)
{
    std::vector<float>& values = sound.values;
    const int channels = sound.channels;
    const auto last
        = std::find_if(values.rbegin(), values.rend(), [](float value) { return std::abs(value) > Inaudible; });
    // Rounds up to a whole frame: in stereo, 7 values up to the last audible one make 4 frames, so
    // 8 stay.
    const auto frames = (values.rend() - last + channels - 1) / channels;
    values.resize(static_cast<std::size_t>(frames * channels));
}

void Normalise(SoundSamples& sound, double windowSeconds, double decibels)
{
    std::vector<float>& values = sound.values;
    const std::size_t window = CountFor(sound, windowSeconds);
    double energy = 0.0;
    double loudest = 0.0;
    float peak = 0.0f;
    for (std::size_t index = 0; index < values.size(); ++index) {
        // A running sum over the window: the newest square enters and the one that drops out is
        // taken off.
        energy += std::pow(values[index], 2) - (index >= window ? std::pow(values[index - window], 2) : 0.0);
        loudest = std::max(loudest, energy);
        peak = std::max(peak, std::abs(values[index]));
    }
    // A value that is not a number never raises the peak, but it stays in the energy, so both are
    // tested.
    if (!(peak > 0.0f) || !std::isfinite(energy)) {
        throw std::runtime_error("it is silent, or its settings give no sound");
    }
    const double wanted = std::pow(10.0, decibels / 20.0) / std::sqrt(loudest / static_cast<double>(window));
    // At -15 decibels the wanted level is 0.178. A loudest stretch of 0.05 asks for a gain of
    // 3.56, but a peak of 0.5 limits it to 1.7.
    const float gain = std::min(static_cast<float>(wanted), MaxPeak / peak);
    for (float& value : values) {
        value *= gain;
    }
}

} // namespace tarnwick::sounds
