#pragma once

#include <filesystem>
#include <vector>

namespace tarnwick {

/// Writes interleaved samples as a 16-bit WAV file; throws when it cannot.
void WriteSoundFile(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate);

} // namespace tarnwick
