#include "model/GameViewBase.h"

#include "model/GameController.h"

namespace tarnwick {

void GameViewBase::Awake()
{
    GameController::Instance()->SetView(this);
}

} // namespace tarnwick
