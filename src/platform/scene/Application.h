#pragma once

#include "platform/core/Event.h"

#include <string_view>

/// The running program as a whole.
namespace tarnwick::Application {

extern Event<bool> FocusChanged;
/// The window was minimised or restored.
extern Event<bool> PauseChanged;
/// Raised once, while everything is still there.
extern Event<> Quitting;

std::string_view Version();
bool IsFocused();
/// Ends the program normally after this frame.
void Quit();
bool IsQuitRequested();
/// True while the engine is being taken down.
bool IsQuitting();

// The window and the driver report these; components hear them through their hooks.
void NotifyFocus(bool focused);
void NotifyPause(bool paused);
/// The engine calls this as it stops.
void NotifyQuit();

} // namespace tarnwick::Application
