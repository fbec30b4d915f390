/*
 * Puts the typed-event handlers on one object and fills the table that leads from an event name to
 * its action. Each handler receives the table's owner in Init and then registers its actions there
 * through MapActions. Init may run only once per AudioScriptHandler, because a second run would
 * map the same names again and throw.
 */
#include "audio/handlers/AudioScript.h"

#include "audio/handlers/SoundHandlers.h"
#include "audio/handlers/StateAudioHandler.h"
#include "audio/handlers/ThemeAudioHandler.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(AudioScriptHandler);

void AudioScriptHandler::Init()
{
    GetGameObject()->AddComponent<PopupAudioHandler>()->Init(this);
    GetGameObject()->AddComponent<SlingshotAudioHandler>()->Init(this);
    GetGameObject()->AddComponent<StateAudioHandler>()->Init(this);
    GetGameObject()->AddComponent<ThemeAudioHandler>()->Init(this);
    GetGameObject()->AddComponent<ButtonAudioHandler>()->Init(this);
    GetGameObject()->AddComponent<ShootableAudioHandler>()->Init(this);
}

void AudioScriptHandler::Map(const std::string& name, Action action)
{
    if (m_mappedActions.contains(name)) {
        throw std::logic_error("Two handlers map the audio event " + name);
    }
    m_mappedActions[name] = std::move(action);
}

void AudioScript::Init(Ref<AudioScriptHandler> audioScriptHandler)
{
    // Has to be set before MapActions, since MapAction registers through this reference.
    m_audioScriptHandler = audioScriptHandler;
    MapActions();
}

} // namespace tarnwick
