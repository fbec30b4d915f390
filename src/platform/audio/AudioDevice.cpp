#include "platform/audio/AudioDevice.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.hh>

namespace tarnwick {

namespace {

/// The speakers stand at 30 degrees; a little less leaves something in the far ear.
constexpr float FullPanRadians = 24.0f * Deg2Rad;
/// A sound longer than this in memory, a piece of music or a loop, is let go once nothing plays it and read again
/// when it next starts, so that a sitting does not come to hold every piece it has played. Shorter ones come again
/// and again, and are kept.
constexpr ALint MostBytesKept = 1 << 20;

ALint StateOf(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

ALuint LoadBuffer(const std::filesystem::path& file)
{
    SndfileHandle input(file.c_str());
    if (input.error() != SF_ERR_NO_ERROR || input.channels() > 2) {
        Log::Warning("The sound {} cannot be read", file.string());
        return 0;
    }
    std::vector<short> samples(static_cast<std::size_t>(input.frames() * input.channels()));
    input.readf(samples.data(), input.frames());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, input.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
        static_cast<ALsizei>(samples.size() * sizeof(short)), input.samplerate());
    return buffer;
}

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(const Handles& handles, bool isLoopback)
    : m_handles(std::make_unique<Handles>(handles))
    , m_isLoopback(isLoopback)
{
}

AudioDevice::~AudioDevice()
{
    alDeleteSources(static_cast<ALsizei>(m_channels.size()), m_channels.data());
    for (const auto& [file, buffer] : m_buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_handles->context);
    alcCloseDevice(m_handles->device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    return Open({alcOpenDevice(nullptr)}, {}, false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    return Open({alcLoopbackOpenDeviceSOFT(nullptr)},
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate},
        true);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(Handles handles, std::vector<int> attributes, bool isLoopback)
{
    auto& [device, context] = handles;
    if (device == nullptr) {
        return nullptr;
    }
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context = alcCreateContext(device, attributes.data());
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(handles, isLoopback));
}

bool AudioDevice::IsConnected() const
{
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(m_handles->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

AudioDevice::Channel AudioDevice::Start(
    const std::filesystem::path& file, bool loop, float offsetSeconds, const Controls& controls)
{
    const ALuint buffer = BufferOf(file);
    Channel channel = 0;
    if (buffer != 0) {
        alGenSources(1, &channel);
    }
    if (channel == 0) {
        return 0;
    }
    m_channels.push_back(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(channel, AL_MAX_GAIN, 4.0f);
    alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    Adjust(channel, controls);
    return channel;
}

void AudioDevice::Adjust(Channel channel, const Controls& controls)
{
    const float bearing = Clamp(controls.pan, -1.0f, 1.0f) * FullPanRadians;
    alSource3f(channel, AL_POSITION, std::sin(bearing), 0.0f, -std::cos(bearing));
    alSourcef(channel, AL_GAIN, controls.gain);
    alSourcef(channel, AL_PITCH, controls.pitch);
    const ALint state = StateOf(channel);
    if (controls.paused && state == AL_PLAYING) {
        alSourcePause(channel);
    } else if (!controls.paused && (state == AL_PAUSED || state == AL_INITIAL)) {
        alSourcePlay(channel);
    }
}

void AudioDevice::Release(Channel channel)
{
    ALint buffer = 0;
    alGetSourcei(channel, AL_BUFFER, &buffer);
    alDeleteSources(1, &channel);
    std::erase(m_channels, channel);
    LetGoIfLong(static_cast<unsigned>(buffer));
}

void AudioDevice::LetGoIfLong(unsigned buffer)
{
    if (buffer == 0) {
        return;
    }
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    if (bytes <= MostBytesKept) {
        return;
    }
    for (const Channel channel : m_channels) {
        ALint playing = 0;
        alGetSourcei(channel, AL_BUFFER, &playing);
        if (static_cast<unsigned>(playing) == buffer) {
            return;
        }
    }
    std::erase_if(m_buffers, [buffer](const auto& entry) { return entry.second == buffer; });
    alDeleteBuffers(1, &buffer);
}

void AudioDevice::Render(int frames, std::vector<float>& samples)
{
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_handles->device, samples.data() + start, frames);
}

unsigned AudioDevice::BufferOf(const std::filesystem::path& file)
{
    const auto [entry, isNew] = m_buffers.try_emplace(file);
    if (isNew) {
        entry->second = LoadBuffer(file);
    }
    return entry->second;
}

} // namespace tarnwick
