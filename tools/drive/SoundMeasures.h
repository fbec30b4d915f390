#pragma once

#include "platform/audio/SoundFile.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick {

/// What a stretch of sound measures. Levels are in decibels of full scale, and -120 stands for silence.
struct SoundMeasure {
    double seconds = 0.0;
    double peak = -120.0;
    double rms = -120.0;
    /// Of the loudest window of the length asked for.
    double loudest = -120.0;
    /// The mean of the samples, as a share of full scale.
    double offset = 0.0;
    /// Samples at full scale or beyond.
    int clipped = 0;
};

/// How far off centre a baked take may lie, as a share of full scale.
constexpr double MostTakeOffset = 0.005;

/// The limits of the sample steps that count as a click.
struct ClickLimits {
    /// How far a step must stand out of the steps before and after it.
    double contrast = 8.0;
    /// The least step that can be heard as a click in a quiet room.
    double least = 0.004;
};

double ToDecibels(double level);
SoundMeasure MeasureSound(const SoundSamples& sound, double windowSeconds);
/// Seconds at which the waveform steps, heard as a click: a sharp bend that stands out of the samples on both
/// sides of it. Before the start and after the end lies silence, or the other end of a loop.
std::vector<double> FindClicks(const SoundSamples& sound, bool loops, const ClickLimits& limits = {});
/// How much louder a loop gets across its seam, in decibels, when that stands out of how its level moves inside it;
/// 0 when the seam changes the level no more than the rest does, as where a tune's last rest meets its downbeat.
double SeamJump(const SoundSamples& loop);
/// The part of a sound in [from, to) seconds.
SoundSamples Excerpt(const SoundSamples& sound, double from, double to);

/// Waveform, spectrogram, and a lane a bus with its voices; clicks are marked in red.
void DrawSound(const SoundSamples& sound, const std::vector<HeardVoice>& voices, const std::filesystem::path& picture);
/// A plain-text account of the mix and of each event heard in it, read from the baked takes that it played.
std::string DescribeSound(const SoundSamples& sound, const std::vector<HeardVoice>& voices);

} // namespace tarnwick
