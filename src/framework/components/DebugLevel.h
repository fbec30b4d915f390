#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Keeps everything but errors off the console.
class DebugLevel final : public Component {
private:
    void Awake() override;
};

} // namespace tarnwick
