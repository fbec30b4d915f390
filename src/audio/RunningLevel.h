/*
 * Looks up the running game's options and tells whether they describe a space level.
 */
#pragma once

#include "model/GameController.h"

namespace tarnwick {

/// Null outside a level.
inline std::shared_ptr<const GameOptions> RunningLevelOptions()
{
    const Ref<GameController> game = GameController::Find();
    return game ? game->Options() : nullptr;
}

// False outside a level, and also when the options are null.
inline bool IsSpaceLevelRunning()
{
    const auto options = RunningLevelOptions();
    return options && options->IsSpaceLevel;
}

} // namespace tarnwick
