/*
 * Sets the console's log level to Error when the component wakes.
 */
#include "framework/components/DebugLevel.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugLevel);

void DebugLevel::Awake()
{
    Log::SetConsoleLevel(Log::Level::Error);
}

} // namespace tarnwick
