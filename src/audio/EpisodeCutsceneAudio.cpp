/*
 * Stops the music and posts a cut scene's sound, keeping the event name so that the same sound can
 * be stopped later.
 */
#include "audio/EpisodeCutsceneAudio.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"

namespace tarnwick {

EpisodeCutsceneAudio EpisodeCutsceneAudio::PlayCutsceneAudioEvent(std::string audioEvent)
{
    EpisodeCutsceneAudio audio;
    audio.m_audioEvent = std::move(audioEvent);
    if (!audio.m_audioEvent.empty()) {
        PlayCutscene();
        AudioWrapper::Instance()->PostEvent(audio.m_audioEvent);
    }
    return audio;
}

void EpisodeCutsceneAudio::PlayCutscene()
{
    AudioWrapper::Instance()->StopMusic();
}

void EpisodeCutsceneAudio::StopAudioEvent()
{
    // Taking the name out makes a second call pass an empty name, which
    // MiddlewareAudioWrapper::Post ignores.
    AudioWrapper::Instance()->StopEvent(std::exchange(m_audioEvent, {}));
}

} // namespace tarnwick
