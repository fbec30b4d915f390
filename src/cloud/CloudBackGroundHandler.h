#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

/// Sends the game through a fresh login after a long absence, in which another device may have played.
class CloudBackGroundHandler final : public Component {
private:
    void OnApplicationFocus(bool focused) override;

    std::optional<DateTime> m_timeWhenWentToBg;
};

} // namespace tarnwick
