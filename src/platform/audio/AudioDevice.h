#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace tarnwick {

/// The machine's sound output, or a loopback that renders into memory. There is one at a time.
class AudioDevice {
public:
    static constexpr int LoopbackRate = 44100;

    /// One playing file; 0 is none.
    using Channel = unsigned;

    struct Controls {
        float gain = 1.0f;
        float pitch = 1.0f;
        /// -1 is left, 1 right. A stereo file keeps its own image.
        float pan = 0.0f;
        bool paused = false;
    };

    /// Null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsConnected() const;
    bool IsLoopback() const { return m_isLoopback; }

    /// A file that cannot be read is silent, after one warning. A short one is read whole once and kept; a long one,
    /// over 1 MB in memory, as the music and the long loops are, is read a little at a time as it plays, and is read
    /// again from the file when it next starts.
    Channel Start(const std::filesystem::path& file, bool loop, float offsetSeconds, const Controls& controls);
    void Adjust(Channel channel, const Controls& controls);
    void Release(Channel channel);

    /// Reads on in each long sound as far as it has played, and goes on with one whose reading fell behind. Called
    /// every frame for the machine's output; a loopback does it as it renders.
    void Refill();

    /// Of a loopback: appends that many frames of the mix, left and right in turn.
    void Render(int frames, std::vector<float>& samples);

private:
    struct Handles;
    struct Stream;
    /// What is known of a file: its buffer when it is short, and whether it is long. Neither when it cannot be read.
    struct Sound {
        unsigned buffer = 0;
        bool isLong = false;
    };

    AudioDevice(const Handles& handles, bool isLoopback);
    static std::unique_ptr<AudioDevice> Open(Handles handles, std::vector<int> attributes, bool isLoopback);
    Sound SoundOf(const std::filesystem::path& file);
    /// Opens a long file at the offset for a new stream; null when it cannot be read now.
    std::unique_ptr<Stream> OpenStream(const std::filesystem::path& file, bool loop, float offsetSeconds);
    /// Refills the buffers that the channel has played, and plays it on if its queue ran dry.
    void Refill(Channel channel, Stream& stream);

    std::unique_ptr<Handles> m_handles;
    bool m_isLoopback;
    std::map<std::filesystem::path, Sound> m_sounds;
    std::vector<Channel> m_channels;
    std::map<Channel, std::unique_ptr<Stream>> m_streams;
    /// Where a stretch of a long file is read into before it goes to its buffer.
    std::vector<short> m_readSpace;
};

} // namespace tarnwick
