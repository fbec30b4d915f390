#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

/// Returns to the loading scene after a long stay in the background, unless that would interrupt the player.
class ResetController final : public Component {
private:
    void OnApplicationPause(bool paused) override;

    /// In UTC, so that a change of the clocks does not count as time away.
    std::optional<DateTime> m_timeWentToBackground;
};

} // namespace tarnwick
