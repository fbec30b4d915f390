#include "platform/audio/AudioDevice.h"

#include "platform/audio/OpenAlLibrary.h"
#include "platform/audio/SndfileLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

#include <array>
#include <cmath>
#include <dlfcn.h>

extern "C" {
static void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
}

namespace tarnwick {

namespace {

/// Without a sound card ALSA writes a line of its own for each device that the sound library tries; the game's one
/// warning says all that matters. ALSA is loaded here first and kept loaded, so that its handler is the one in force
/// when the sound library loads it.
void SilenceAlsaMessages()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) {
        return;
    }
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&IgnoreAlsaMessage);
    }
}

/// The speakers stand at 30 degrees; a little less leaves something in the far ear.
constexpr float FullPanRadians = 24.0f * Deg2Rad;
/// A sound longer than this in memory, as the music and the long loops are, is read a little at a time as it plays,
/// so that it holds a few small buffers instead of the whole of it. Shorter ones come again and again, and are kept
/// whole.
constexpr sf_count_t MostBytesKept = 1 << 20;
/// A long sound's buffers queued on its channel, each of this many frames: 1.5 s at 44.1 kHz in all, so that a slow
/// frame does not leave it without. As stereo, 256 kB.
constexpr int StreamBuffers = 4;
constexpr sf_count_t StreamFrames = 16384;
/// A loopback renders this many frames at a time, and reads on in the long sounds in between.
constexpr int RenderStep = 1024;

ALint StateOf(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

ALenum FormatOf(const SndfileHandle& input)
{
    return input.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

bool IsReadable(const SndfileHandle& input)
{
    return input.error() == SF_ERR_NO_ERROR && input.channels() > 0 && input.channels() <= 2;
}

ALuint LoadBuffer(SndfileHandle& input)
{
    std::vector<short> samples(static_cast<std::size_t>(input.frames() * input.channels()));
    input.readf(samples.data(), input.frames());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, FormatOf(input), samples.data(), static_cast<ALsizei>(samples.size() * sizeof(short)),
        input.samplerate());
    return buffer;
}

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

/// A long file read a stretch at a time into buffers that its channel plays in turn.
struct AudioDevice::Stream {
    SndfileHandle input;
    bool loop = false;
    bool paused = false;
    float startFraction = 0.0f;
    std::array<ALuint, StreamBuffers> buffers{};

    Stream(const std::filesystem::path& file, bool loops)
        : input(file.c_str())
        , loop(loops)
    {
        alGenBuffers(StreamBuffers, buffers.data());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    /// Its channel is gone first, which lets go of the buffers.
    ~Stream() { alDeleteBuffers(StreamBuffers, buffers.data()); }

    /// Reads the next stretch into the buffer, from the start again at the end of a loop; false at the end of the rest.
    bool Fill(ALuint buffer, std::vector<short>& space)
    {
        const int channels = input.channels();
        sf_count_t frames = 0;
        bool rewound = false;
        while (frames < StreamFrames) {
            const sf_count_t read = input.readf(space.data() + frames * channels, StreamFrames - frames);
            if (read > 0) {
                frames += read;
                rewound = false;
            } else if (!loop || rewound || input.seek(0, SEEK_SET) != 0) {
                break;
            } else {
                rewound = true;
            }
        }
        if (frames == 0) {
            return false;
        }
        alBufferData(buffer, FormatOf(input), space.data(), static_cast<ALsizei>(frames * channels * sizeof(short)),
            input.samplerate());
        return true;
    }
};

AudioDevice::AudioDevice(const Handles& handles, bool isLoopback)
    : m_handles(std::make_unique<Handles>(handles))
    , m_isLoopback(isLoopback)
    , m_readSpace(static_cast<std::size_t>(2 * StreamFrames))
{
}

AudioDevice::~AudioDevice()
{
    alDeleteSources(static_cast<ALsizei>(m_channels.size()), m_channels.data());
    m_streams.clear();
    for (const auto& [file, sound] : m_sounds) {
        alDeleteBuffers(1, &sound.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_handles->context);
    alcCloseDevice(m_handles->device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault()
{
    SilenceAlsaMessages();
    // The sound library's own report of each device it could not open, unless someone asks for it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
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
    const Sound sound = SoundOf(file);
    Channel channel = 0;
    if (sound.buffer != 0 || sound.isLong) {
        alGenSources(1, &channel);
    }
    if (channel == 0) {
        return 0;
    }
    if (sound.isLong) {
        std::unique_ptr<Stream> stream = OpenStream(file, loop, offsetSeconds);
        if (!stream) {
            Log::Warning("The sound {} cannot be read", file.string());
            m_sounds[file] = {};
            alDeleteSources(1, &channel);
            return 0;
        }
        for (const ALuint buffer : stream->buffers) {
            if (stream->Fill(buffer, m_readSpace)) {
                alSourceQueueBuffers(channel, 1, &buffer);
            }
        }
        // What falls between two frames, as a whole one starts from it too.
        alSourcef(channel, AL_SAMPLE_OFFSET, stream->startFraction);
        m_streams.emplace(channel, std::move(stream));
    } else {
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(sound.buffer));
        alSourcei(channel, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    }
    m_channels.push_back(channel);
    alSourcef(channel, AL_MAX_GAIN, 4.0f);
    Adjust(channel, controls);
    return channel;
}

std::unique_ptr<AudioDevice::Stream> AudioDevice::OpenStream(
    const std::filesystem::path& file, bool loop, float offsetSeconds)
{
    auto stream = std::make_unique<Stream>(file, loop);
    SndfileHandle& input = stream->input;
    if (!IsReadable(input) || input.frames() == 0) {
        return nullptr;
    }
    const sf_count_t frames = input.frames();
    const double position = std::max(static_cast<double>(offsetSeconds), 0.0) * input.samplerate();
    auto start = static_cast<sf_count_t>(position);
    stream->startFraction = static_cast<float>(position - static_cast<double>(start));
    start = loop ? start % frames : std::min(start, frames);
    if (input.seek(start, SEEK_SET) != start) {
        return nullptr;
    }
    return stream;
}

void AudioDevice::Adjust(Channel channel, const Controls& controls)
{
    const float bearing = Clamp(controls.pan, -1.0f, 1.0f) * FullPanRadians;
    alSource3f(channel, AL_POSITION, std::sin(bearing), 0.0f, -std::cos(bearing));
    alSourcef(channel, AL_GAIN, controls.gain);
    alSourcef(channel, AL_PITCH, controls.pitch);
    if (const auto stream = m_streams.find(channel); stream != m_streams.end()) {
        stream->second->paused = controls.paused;
    }
    const ALint state = StateOf(channel);
    if (controls.paused && state == AL_PLAYING) {
        alSourcePause(channel);
    } else if (!controls.paused && (state == AL_PAUSED || state == AL_INITIAL)) {
        alSourcePlay(channel);
    }
}

void AudioDevice::Release(Channel channel)
{
    alDeleteSources(1, &channel);
    std::erase(m_channels, channel);
    m_streams.erase(channel);
}

void AudioDevice::Refill()
{
    for (const auto& [channel, stream] : m_streams) {
        Refill(channel, *stream);
    }
}

void AudioDevice::Refill(Channel channel, Stream& stream)
{
    ALint played = 0;
    alGetSourcei(channel, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel, 1, &buffer);
        if (stream.Fill(buffer, m_readSpace)) {
            alSourceQueueBuffers(channel, 1, &buffer);
        }
    }
    // A channel whose queue ran dry has stopped; it goes on unless the file has come to its end.
    ALint queued = 0;
    alGetSourcei(channel, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 && !stream.paused && StateOf(channel) == AL_STOPPED) {
        alSourcePlay(channel);
    }
}

void AudioDevice::Render(int frames, std::vector<float>& samples)
{
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += RenderStep) {
        Refill();
        alcRenderSamplesSOFT(m_handles->device, samples.data() + start + 2 * static_cast<std::size_t>(done),
            std::min(RenderStep, frames - done));
    }
}

AudioDevice::Sound AudioDevice::SoundOf(const std::filesystem::path& file)
{
    const auto [entry, isNew] = m_sounds.try_emplace(file);
    if (isNew) {
        SndfileHandle input(file.c_str());
        if (!IsReadable(input)) {
            Log::Warning("The sound {} cannot be read", file.string());
        } else if (input.frames() * input.channels() * static_cast<sf_count_t>(sizeof(short)) > MostBytesKept) {
            entry->second.isLong = true;
        } else {
            entry->second.buffer = LoadBuffer(input);
        }
    }
    return entry->second;
}

} // namespace tarnwick
