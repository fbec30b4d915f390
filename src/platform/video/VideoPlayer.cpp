/*
 * Drives a VideoDecoder from the frame loop and puts its pictures into a render texture. Play and
 * Prepare leave requests in flags, and Update carries them out: one frame opens the file, and
 * later ones move the position on and show what is due. Errors from the decoder thus surface in
 * Update, which passes them to Fail. A decoder exists exactly while the player is prepared.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/Engine.h"
#include "platform/video/VideoDecoder.h"

namespace tarnwick {

REGISTER_COMPONENT(VideoPlayer);

// Defaulted here because the header knows VideoDecoder just by name, and the unique_ptr needs the
// whole type to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields)
{
    fields.Add("url", m_url);
    fields.Add("playOnAwake", m_playOnAwake);
    fields.Add("loop", m_loop);
    fields.Add("playbackSpeed", m_playbackSpeed);
}

void VideoPlayer::SetUrl(std::string_view url)
{
    Stop();
    m_url = url;
}

const RenderTextureRef& VideoPlayer::TargetTexture()
{
    if (!m_target) {
        // The video's size is not known before the file is open, so a tiny texture stands in and
        // can already be bound to a material.
        m_target = RenderTexture::Create(1, 1);
    }
    return m_target;
}

void VideoPlayer::Prepare()
{
    m_wantsToOpen = !IsPrepared();
}

void VideoPlayer::Play()
{
    // Playing again after the end starts over. The seek waits for Advance, so that its errors are
    // caught in Update.
    if (IsPrepared() && m_decoder->HasEnded(m_position)) {
        m_wantsToRewind = true;
    }
    Prepare();
    m_playing = true;
}

void VideoPlayer::Pause()
{
    m_playing = false;
}

void VideoPlayer::Stop()
{
    m_decoder.reset();
    m_wantsToOpen = false;
    m_wantsToRewind = false;
    m_playing = false;
    m_position = 0.0;
}

double VideoPlayer::Length() const
{
    return IsPrepared() ? m_decoder->Length() : 0.0;
}

void VideoPlayer::OnEnable()
{
    if (m_playOnAwake && !m_url.empty()) {
        Play();
    }
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::Update()
{
    // Raised after the try block, so that an exception from a listener is not taken for a broken
    // video, and a listener that calls Stop or Play finds the state settled.
    const Event<>* news = nullptr;
    try {
        // Opening comes before advancing: Play sets m_playing while the decoder may still be
        // missing, and Advance uses the decoder unchecked.
        if (std::exchange(m_wantsToOpen, false)) {
            Open();
            news = &PrepareCompleted;
        } else if (m_playing && Advance()) {
            news = &LoopPointReached;
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    if (news != nullptr) {
        news->Raise();
    }
}

void VideoPlayer::Open()
{
    m_decoder = std::make_unique<VideoDecoder>(Resources::LocateFile(m_url));
    ShowPosition();
}

bool VideoPlayer::Advance()
{
    m_position += Time::UnscaledDeltaTime() * m_playbackSpeed;
    // The rewind comes a frame after the end was reached, so the last picture stays up until then.
    // The time just added is dropped and the clip starts at exactly 0.
    if (std::exchange(m_wantsToRewind, false)) {
        m_decoder->Rewind();
        m_position = 0.0;
    }
    ShowPosition();
    if (!m_decoder->HasEnded(m_position)) {
        return false;
    }
    // A looping video plays on and rewinds in the next Update. Otherwise the decoder stays open at
    // the end, and IsPaused becomes true.
    m_playing = m_loop;
    m_wantsToRewind = m_loop;
    return true;
}

void VideoPlayer::ShowPosition()
{
    // Converting and uploading are skipped while the same picture is still due.
    if (m_decoder->AdvanceTo(m_position)) {
        TargetTexture()->SetPixels(m_decoder->CurrentPicture());
    }
}

void VideoPlayer::Fail(const std::string& message)
{
    // Stopping first lets a listener set another URL or play again without being undone. Stop
    // keeps m_url, which the warning needs.
    Stop();
    Log::Warning("Video '{}': {}", m_url, message);
    ErrorReceived.Raise(message);
}

} // namespace tarnwick
