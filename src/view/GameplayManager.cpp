/*
 * Adds the input manager to its own object, then runs a routine that reports whether the bundles
 * loaded, and on success starts the level through the game controller.
 */
#include "hud/input/GameViewInputManager.h"
#include "model/GameController.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"

namespace tarnwick {

/// Starts the level once the game scene is loaded and the bundles are ready.
class GameplayManager final : public Component {
    void Start() override
    {
        const Ref<BundleManager> bundles = BundleManager::Instance();
        // Without a bundle manager neither the input manager is added nor the level started.
        if (!bundles) {
            Log::Error("BundleManager not available.");
            return;
        }
        GetGameObject()->GetOrAddComponent<GameViewInputManager>();
        StartRoutine(bundles->ReportBundleLoadedStatus([](bool loaded) {
            if (!loaded) {
                return;
            }
            // Looked up inside the callback, so it is the controller present when the status
            // arrives.
            if (const Ref<GameController> game = GameController::Find()) {
                game->StartGame();
            } else {
                Log::Error(
                    "The game scene cannot start a level before the game has loaded: there is no game controller");
            }
        }));
    }
};

REGISTER_COMPONENT(GameplayManager);

} // namespace tarnwick
