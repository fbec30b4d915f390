#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Where the player's ears are. The one enabled last counts; the further back along z, the narrower the panning.
class AudioListener final : public Component {
private:
    void OnEnable() override;
};

} // namespace tarnwick
