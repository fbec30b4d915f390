#include "app/StartUp.h"

#include "platform/Engine.h"

namespace tarnwick {

void StartApplication()
{
    SceneManager::LoadScene("VistralSplashScene");
}

} // namespace tarnwick
