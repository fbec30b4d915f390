/*
 * Reads and writes whole sound files as interleaved floats. Each handle closes its file when it
 * leaves scope, also when an exception is thrown.
 */
#include "platform/audio/SoundFile.h"

#include "platform/audio/SndfileLibrary.h"

namespace tarnwick {

SoundSamples ReadSoundFile(const std::filesystem::path& file)
{
    SndfileHandle input(file.c_str());
    if (input.error() != SF_ERR_NO_ERROR) {
        throw std::runtime_error("cannot read " + file.string() + ": " + input.strError());
    }
    // The buffer holds a value for each channel of each frame: 100 stereo frames need 200.
    SoundSamples sound{std::vector<float>(static_cast<std::size_t>(input.frames() * input.channels())),
        input.channels(), input.samplerate()};
    // Counts frames, unlike the write below, which counts values.
    input.readf(sound.values.data(), input.frames());
    return sound;
}

void WriteSoundFile(const std::filesystem::path& file, const SoundSamples& sound)
{
    const std::vector<float>& samples = sound.values;
    SndfileHandle output(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, sound.channels, sound.rate);
    // Set before writing: without it, values beyond full scale would wrap round in 16 bits instead
    // of being limited.
    output.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (output.error() != SF_ERR_NO_ERROR || output.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + output.strError());
    }
}

} // namespace tarnwick
