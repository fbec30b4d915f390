#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Makes numbers read and print alike on every machine.
class NeutralCulture final : public Component {
private:
    void Awake() override;
};

} // namespace tarnwick
