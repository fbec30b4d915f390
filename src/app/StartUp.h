#pragma once

namespace tarnwick {

/// Starts the game in a running engine, as the player sees it: from the logos on.
void StartApplication();

} // namespace tarnwick
