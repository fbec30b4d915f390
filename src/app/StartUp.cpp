#include "app/StartUp.h"

#include "framework/shell/DeveloperLogo.h"
#include "platform/Engine.h"
#include "platform/render/Graphics.h"

namespace tarnwick {

void StartApplication()
{
    SceneManager::LoadScene("VistralSplashScene");
    // Put together while the scene loads, and what follows the logos while they show.
    const Ref<GameObject> logos = LoadTemplate("Scenes/VistralSplashScene");
    Graphics::PrepareArtOf(*logos);
    if (const Ref<DeveloperLogo> developerLogo = logos->GetComponentInChildren<DeveloperLogo>(Inactive::Include)) {
        developerLogo->PrepareNextScreens();
    }
}

} // namespace tarnwick
