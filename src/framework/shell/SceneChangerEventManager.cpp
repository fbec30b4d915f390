/*
 * Turns the name of each loaded scene into a tag for the registered handlers; an unknown name
 * reaches them as MainMenu.
 */
#include "framework/shell/SceneChangerEventManager.h"

#include "framework/shell/SceneChanger.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SceneChangerEventManager);

void SceneChangerEventManager::Awake()
{
    SetSingletonName();
    SceneManager::SceneLoaded.Add(this, [this](const std::string& name, LoadSceneMode) {
        m_sceneChanged.Raise(SceneChanger::GetSceneTagByName(name));
    });
}

} // namespace tarnwick
