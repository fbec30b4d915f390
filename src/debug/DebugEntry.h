#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Hides its object, a way into the developers' tools, unless the build's "cheats" switch is on.
class DebugEntry final : public Component {
private:
    void Awake() override;
};

} // namespace tarnwick
