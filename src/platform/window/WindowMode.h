#pragma once

/// Lets the game switch between the whole display and a window, and pace its frames, without knowing whether there is
/// one.
namespace tarnwick::WindowMode {

/// Takes effect before the next frame.
void RequestToggle();
/// For the window: whether a switch was asked for since the last call.
bool TakeToggleRequest();

struct FramePacing {
    static constexpr int DefaultRate = -1;

    /// The display's refreshes that a frame waits for; 0 does not wait.
    int vSyncCount = 1;
    /// Frames a second.
    int targetFrameRate = DefaultRate;
};

/// The window reads it before every frame.
FramePacing& Pacing();

} // namespace tarnwick::WindowMode
