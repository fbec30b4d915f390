#pragma once

#include <filesystem>
#include <vector>

namespace tarnwick {

/// Interleaved samples of a sound, as read from or written to a file.
struct SoundSamples {
    std::vector<float> values;
    int channels = 1;
    int rate = 44100;
};

/// Throws when the file cannot be read.
SoundSamples ReadSoundFile(const std::filesystem::path& file);

/// Writes interleaved samples as a 16-bit WAV file; throws when it cannot.
void WriteSoundFile(const std::filesystem::path& file, const SoundSamples& sound);

} // namespace tarnwick
