/*
 * Recognises a remote by two texts; both must match, as either alone isn't enough.
 */
#include "ui/focus/DPadEventsProcessor.h"

#include "platform/Engine.h"

namespace tarnwick {

bool DPadEventsProcessor::IsDeviceAppleTVSiriRemote(std::string_view description, std::string_view deviceName)
{
    return Strings::Contains(description, "Remote") && Strings::Contains(deviceName, "iOSGameController");
}

} // namespace tarnwick
