#pragma once

namespace tarnwick {

/// How a remote's centre button is read.
struct SiriRemoteCenterButton {
    static bool IsAButtonCenterButton() { return true; }
    static bool AButtonIsPressed() { return true; }
};

} // namespace tarnwick
