/*
 * Holds the toggle flag and the pacing that the window's loop polls between frames.
 */
#include "platform/window/WindowMode.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

EngineLocal<bool> isToggleRequested;
EngineLocal<WindowMode::FramePacing> pacing;

} // namespace

void WindowMode::RequestToggle()
{
    *isToggleRequested = true;
}

WindowMode::FramePacing& WindowMode::Pacing()
{
    return *pacing;
}

bool WindowMode::TakeToggleRequest()
{
    // Reading clears the flag, so two requests before one frame switch once.
    return std::exchange(*isToggleRequested, false);
}

} // namespace tarnwick
