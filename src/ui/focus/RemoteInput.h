#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

/// The place to filter what a television remote reports for the d-pad. No remote needs it at present.
struct DPadEventsProcessor {
    static void Initialize() {}
    static Vec2 Process(Vec2 value) { return value; }
    static bool IsDeviceAppleTVSiriRemote(std::string_view description, std::string_view deviceName);
};

/// The same for a remote's submit action.
struct FilterSubmitSiriRemoteDeviceProcessor {
    static void Initialize() {}
    static float Process(float value) { return value; }
};

/// How a remote's centre button is read.
struct SiriRemoteCenterButton {
    static bool IsAButtonCenterButton() { return true; }
    static bool AButtonIsPressed() { return true; }
};

} // namespace tarnwick
