#include "model/GameViewBase.h"

#include "model/GameController.h"

namespace tarnwick {

void GameViewBase::Awake()
{
    // Without the controller the scene has opened before the game has loaded; its manager says so.
    if (const Ref<GameController> game = GameController::Find()) {
        game->SetView(this);
    }
}

} // namespace tarnwick
