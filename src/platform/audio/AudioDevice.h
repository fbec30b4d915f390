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

    /// A file that cannot be read is silent, after one warning. A long one, let go when no channel plays it any more,
    /// is read again when it next starts.
    Channel Start(const std::filesystem::path& file, bool loop, float offsetSeconds, const Controls& controls);
    void Adjust(Channel channel, const Controls& controls);
    void Release(Channel channel);

    /// Of a loopback: appends that many frames of the mix, left and right in turn.
    void Render(int frames, std::vector<float>& samples);

private:
    struct Handles;

    AudioDevice(const Handles& handles, bool isLoopback);
    static std::unique_ptr<AudioDevice> Open(Handles handles, std::vector<int> attributes, bool isLoopback);
    unsigned BufferOf(const std::filesystem::path& file);
    /// Frees a long sound's buffer that no channel plays any more.
    void LetGoIfLong(unsigned buffer);

    std::unique_ptr<Handles> m_handles;
    bool m_isLoopback;
    std::map<std::filesystem::path, unsigned> m_buffers;
    std::vector<Channel> m_channels;
};

} // namespace tarnwick
