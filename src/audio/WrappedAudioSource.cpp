/*
 * Plays one event on the component's object and steers its pan. Without the loop flag it plays
 * once on enabling; with it, DrawDelay sets m_playAt and Update plays when the sound system's
 * clock gets there. Play draws the two ends of the pan anew, and ApplyPan works out the present
 * position between them.
 */
#include "audio/WrappedAudioSource.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick {

REGISTER_COMPONENT(WrappedAudioSource);

namespace {

// A middle of 0.2 with a spread of 0.1 gives a value from 0.1 to 0.3; a spread of 0 gives the
// middle itself.
float RandomAround(float middle, float spread)
{
    return SoundSystem::Get().Random().Range(middle - spread, middle + spread);
}

} // namespace

void WrappedAudioSource::Describe(Fields& fields)
{
    fields.Add("m_audioEvent", m_audioEvent);
    fields.Add("m_loopWithRandomVolume", m_loopWithRandomVolume);
    fields.Add("m_randomDelayMin", m_randomDelayMin);
    fields.Add("m_randomDelayMax", m_randomDelayMax);
    fields.Add("m_panSource", m_panSource);
    fields.Add("m_panSourceRandom", m_panSourceRandom);
    fields.Add("m_panTarget", m_panTarget);
    fields.Add("m_panTargetRandom", m_panTargetRandom);
    fields.Add("m_movingPan", m_movingPan);
    fields.Add("m_panMovementSeconds", m_panMovementSeconds);
}

void WrappedAudioSource::OnEnable()
{
    // A looping source waits for its first delay before it sounds. The other kind never sets
    // m_playAt, so Update can only move its pan.
    if (m_loopWithRandomVolume) {
        DrawDelay();
    } else {
        Play();
    }
}

void WrappedAudioSource::Update()
{
    if (m_playAt && SoundSystem::Get().Clock() >= *m_playAt) {
        Play();
        DrawDelay();
    }
    if (m_movingPan) {
        ApplyPan();
    }
}

void WrappedAudioSource::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(m_audioEvent, GetGameObject());
}

void WrappedAudioSource::Play()
{
    const auto onNotice = [this](SoundNotice notice, const std::string&, Ref<GameObject>) {
        // The end of the sound replaces the time that Update drew at its start. Started at 10 with
        // a repeat due at 13, a sound that finishes at 12 and draws 4 plays next at 16. A notice
        // that comes while the component is disabled schedules nothing.
        if (notice == SoundNotice::Finished && m_loopWithRandomVolume && IsActiveAndEnabled()) {
            DrawDelay();
        }
    };
    SoundSystem::Get().Post(m_audioEvent, SoundCommand::Play, GetGameObject(), Guarded(this, onNotice));
    // The start time and both pan ends have to be set before ApplyPan, which reads all three.
    m_playedAt = SoundSystem::Get().Clock();
    m_currentPanSource = RandomAround(m_panSource, m_panSourceRandom);
    m_currentPanTarget = RandomAround(m_panTarget, m_panTargetRandom);
    ApplyPan();
}

void WrappedAudioSource::DrawDelay()
{
    SoundSystem& sound = SoundSystem::Get();
    const float delay = sound.Random().Range(m_randomDelayMin, m_randomDelayMax);
    // With delays from 2 to 5 and the clock at 10, the next play falls between 12 and 15.
    m_playAt = delay > 0.0f ? std::optional(sound.Clock() + delay) : std::nullopt;
}

void WrappedAudioSource::ApplyPan() const
{
    SoundSystem& sound = SoundSystem::Get();
    // A pan that does not move, or a duration of 0, keeps progress at 0 and so the pan at its
    // source; this also avoids dividing by zero. With 2 seconds, one second after the start gives
    // 0.5, halfway to the target.
    const bool moves = m_movingPan && m_panMovementSeconds > 0.0;
    const auto progress = static_cast<float>(moves ? (sound.Clock() - m_playedAt) / m_panMovementSeconds : 0.0);
    sound.SetParameter(m_audioEvent, SoundSystem::PanParameter, Lerp(m_currentPanSource, m_currentPanTarget, progress),
        GetGameObject());
}

} // namespace tarnwick
