#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Knows whether the application is paused, for as long as one exists.
class ApplicationPauseTracker final : public Component {
public:
    static bool IsAppPaused();
    static void SetAppPaused(bool paused);

private:
    void OnApplicationPause(bool paused) override { SetAppPaused(paused); }
};

} // namespace tarnwick
