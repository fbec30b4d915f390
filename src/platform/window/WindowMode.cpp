#include "platform/window/WindowMode.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

EngineLocal<bool> isToggleRequested;

} // namespace

void WindowMode::RequestToggle()
{
    *isToggleRequested = true;
}

bool WindowMode::TakeToggleRequest()
{
    return std::exchange(*isToggleRequested, false);
}

} // namespace tarnwick
