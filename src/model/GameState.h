#pragma once

namespace tarnwick {

enum class GameState {
    Uninitialized,
    /// The level could not be built; the controller quits it.
    Invalid,
    /// Built; the controller starts it in its next frame.
    Initialized,
    Running,
    /// Only the paused clock and the timers that ignore pause advance.
    Paused,
    Finished,
};

} // namespace tarnwick
