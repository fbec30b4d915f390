#pragma once

namespace tarnwick {

/// Passes a remote's submit action on as it comes.
struct FilterSubmitSiriRemoteDeviceProcessor {
    static void Initialize() {}
    static float Process(float value) { return value; }
};

} // namespace tarnwick
