/*
 * Prepares the clip that suits the camera, waits a moment, then starts picture and sound together.
 * Start hooks up the player and asks it to prepare, and the end of that starts PlayAfterDelay. The
 * clip's end, an error or a skip leads to Complete, which clears the picture and passes control to
 * the developer's logo.
 */
#include "framework/shell/VistralLogoAnimation.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/DeveloperLogo.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace tarnwick {

REGISTER_COMPONENT(VistralLogoAnimation);

namespace {

constexpr float AspectThreshold = 0.09f;
constexpr float VideoDelaySeconds = 1.2f;
/// The video's sound. Its bus follows the player's setting for effects.
constexpr auto LogoSound = "UI/Logo";

bool IsSkipAsked()
{
    return Input::AnyKeyHeld() || !Input::Touches().empty() || Input::AnyPadButtonPressed()
        || Input::Get(MouseButton::Left).pressed;
}

} // namespace

void VistralLogoAnimation::Describe(Fields& fields)
{
    fields.Add("skippable", m_skippable);
    fields.Add("developerLogo", m_developerLogo);
    fields.Add("picture", m_picture);
    fields.Add("videoClip16X9", m_videoClip16X9);
    fields.Add("videoClip16X10", m_videoClip16X10);
    fields.Add("videoClip4X3", m_videoClip4X3);
    fields.Add("videoClip4P3X3", m_videoClip4P3X3);
    fields.Add("videoClip19P5X9", m_videoClip19P5X9);
}

const std::string& VistralLogoAnimation::ClipFor(float aspect) const
{
    const std::pair<float, const std::string*> clips[] = {{16.0f / 10.0f, &m_videoClip16X10},
        {19.5f / 9.0f, &m_videoClip19P5X9}, {4.3f / 3.0f, &m_videoClip4P3X3}, {4.0f / 3.0f, &m_videoClip4X3}};
    for (const auto& [shape, clip] : clips) {
        if (std::abs(aspect - shape) < AspectThreshold) {
            return *clip;
        }
    }
    return m_videoClip16X9;
}

void VistralLogoAnimation::Start()
{
    m_player = GetComponent<VideoPlayer>();
    // The handlers are added before Prepare, so that none of its results is missed.
    m_player->PrepareCompleted.Add(this, [this] { StartRoutine(PlayAfterDelay()); });
    m_player->LoopPointReached.Add(this, [this] { Complete(false); });
    m_player->ErrorReceived.Add(this, [this] {
        Log::Warning("Vistral Logo Animation failed");
        Complete(true);
    });
    const float aspect = GetComponent<Camera>()->Aspect();
    Log::Info("Aspect ratio is {}", aspect);
    m_player->SetUrl(ClipFor(aspect));
    m_player->Prepare();
}

void VistralLogoAnimation::Update()
{
    // This is checked from the first update on, so a skip also works during preparation and the
    // delay.
    if (m_skippable && IsSkipAsked()) {
        // The sound is an audio event apart from the video player, so it is stopped separately.
        AudioWrapper::Instance()->StopEvent(LogoSound);
        Complete(true);
    }
}

Routine VistralLogoAnimation::PlayAfterDelay()
{
    const Vec2 size = m_player->TargetTexture()->Size();
    m_picture->GetComponent<AspectRatioFitter>()->SetAspectRatio(size.x / size.y);
    m_picture->SetTexture(m_player->TargetTexture());
    m_picture->SetColor(Color::White());

    Log::Info("Delay Vistral Logo Animation for {} seconds", VideoDelaySeconds);
    co_await RealSeconds(VideoDelaySeconds);
    AudioWrapper::Instance()->PostEvent(LogoSound);
    m_player->Play();
}

void VistralLogoAnimation::Complete(bool skip)
{
    // Ends a PlayAfterDelay that is still waiting, which would otherwise start the sound and the
    // clip after a skip.
    StopAllRoutines();
    if (skip) {
        // Looked at before the player in each frame, so that a skip at once never opens the clip.
        m_player->Stop();
    }
    m_picture->SetColor(Color::Clear());
    m_developerLogo->OnVistralAnimationComplete(skip);
}

} // namespace tarnwick
