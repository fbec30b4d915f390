#pragma once

/// Lets the game switch between the whole display and a window, without knowing whether there is one.
namespace tarnwick::WindowMode {

/// Takes effect before the next frame.
void RequestToggle();
/// For the window: whether a switch was asked for since the last call.
bool TakeToggleRequest();

} // namespace tarnwick::WindowMode
