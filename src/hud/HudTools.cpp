/*
 * Looks up the current level's model and options afresh through the game controller on each call,
 * so callers need not keep references to a level that may end.
 */
#include "hud/HudTools.h"

#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"

namespace tarnwick {

Ref<GameModelTarnwick> CurrentModel()
{
    const Ref<GameController> controller = GameController::Find();
    return controller ? controller->GameModel() : nullptr;
}

std::shared_ptr<GameOptions> CurrentOptions()
{
    const Ref<GameController> controller = GameController::Find();
    return controller ? controller->Options() : nullptr;
}

void SetShown(Ref<SceneObject> part, bool shown)
{
    if (part) {
        part->GetGameObject()->SetActive(shown);
    }
}

} // namespace tarnwick
