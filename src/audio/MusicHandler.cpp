/*
 * Starts the level's music one frame after Start, and stops it when the level ends or fails or the
 * component is disabled.
 */
#include "audio/MusicHandler.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(MusicHandler);

void MusicHandler::Describe(Fields& fields)
{
    fields.Add("MusicEvent", MusicEvent);
}

void MusicHandler::Start()
{
    RoutineRunner::DoNextFrame(this, [this] {
        GameEvents::Levels::NoAmbienceAudioLevel.Raise();
        AudioWrapper::Instance()->PostEvent(MusicEvent);
    });
    GameEvents::GamePlay::LevelEnded.Add(this, &MusicHandler::StopMusic);
    GameEvents::GamePlay::LevelFailed.Add(this, &MusicHandler::StopMusic);
}

// Can run more than once for one level, for instance on LevelEnded and again from OnDisable.
void MusicHandler::StopMusic() const
{
    AudioWrapper::Instance()->StopEvent(MusicEvent);
}

} // namespace tarnwick
