#include "app/StartUp.h"

#include "platform/Engine.h"
#include "platform/render/Graphics.h"

namespace tarnwick {

void StartApplication()
{
    SceneManager::LoadScene("VistralSplashScene");
    // Put together while the scene loads; the logos prepare what follows them.
    Graphics::PrepareArtOf(*LoadTemplate("Scenes/VistralSplashScene"));
}

} // namespace tarnwick
