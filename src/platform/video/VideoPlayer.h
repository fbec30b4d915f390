#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class VideoDecoder;

/// Plays the pictures of a video file into a render texture, on the engine's unscaled clock. Show the texture with a
/// raw image or a material. Sound belongs in a sound event beside it.
class VideoPlayer final : public Component {
public:
    Event<> PrepareCompleted;
    /// The end was reached, looping or not.
    Event<> LoopPointReached;
    /// The file is missing or cannot be played; also logged as a warning.
    Event<std::string> ErrorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    /// "url", "playOnAwake", "loop" and "playbackSpeed".
    void Describe(Fields& fields) override;

    /// A path in the content folder with its extension, such as "Videos/Logo.webm". Setting it stops the player.
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string_view url);
    bool IsLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    /// Made on first use unless one was set. It takes the size of the video.
    const RenderTextureRef& TargetTexture();
    void SetTargetTexture(RenderTextureRef target) { m_target = std::move(target); }

    /// Opens the file in the next frame and shows its first picture.
    void Prepare();
    /// Prepares first if need be.
    void Play();
    void Pause();
    /// Closes the file.
    void Stop();

    bool IsPrepared() const { return m_decoder != nullptr; }
    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return IsPrepared() && !m_playing; }
    /// In seconds.
    double Position() const { return m_position; }
    double Length() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Open();
    /// True when it reached the end.
    bool Advance();
    void ShowPosition();
    void Fail(const std::string& message);

    std::string m_url;
    bool m_playOnAwake = false;
    bool m_loop = false;
    float m_playbackSpeed = 1.0f;
    RenderTextureRef m_target;
    std::unique_ptr<VideoDecoder> m_decoder;
    bool m_wantsToOpen = false;
    bool m_wantsToRewind = false;
    bool m_playing = false;
    double m_position = 0.0;
};

} // namespace tarnwick
