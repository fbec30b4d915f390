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
        if (!bundles) {
            Log::Error("BundleManager not available.");
            return;
        }
        GetGameObject()->GetOrAddComponent<GameViewInputManager>();
        StartRoutine(bundles->ReportBundleLoadedStatus([](bool loaded) {
            if (loaded) {
                GameController::Instance()->StartGame();
            }
        }));
    }
};

REGISTER_COMPONENT(GameplayManager);

} // namespace tarnwick
