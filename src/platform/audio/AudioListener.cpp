/*
 * Hands the transform of the component's object to the sound system whenever it is enabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/SoundSystem.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

REGISTER_COMPONENT(AudioListener);

void AudioListener::OnEnable()
{
    SoundSystem::Get().SetListener(GetTransform());
}

} // namespace tarnwick
