#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

/// The place to filter what a television remote reports for the d-pad. No remote needs it at present.
struct DPadEventsProcessor {
    static void Initialize() {}
    static Vec2 Process(Vec2 value) { return value; }
    static bool IsDeviceAppleTVSiriRemote(std::string_view description, std::string_view deviceName);
};

} // namespace tarnwick
