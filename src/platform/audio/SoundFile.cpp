#include "platform/audio/SoundFile.h"

#include <sndfile.hh>

namespace tarnwick {

void WriteSoundFile(const std::filesystem::path& file, const std::vector<float>& samples, int channels, int rate)
{
    SndfileHandle output(file.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, rate);
    output.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (output.error() != SF_ERR_NO_ERROR || output.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + output.strError());
    }
}

} // namespace tarnwick
