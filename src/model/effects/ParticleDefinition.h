#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// On an effect's template: how many particles it emits when the caller names no amount.
class ParticleDefinition final : public Component {
public:
    void Describe(Fields& fields) override;

    int amount = 0;
};

} // namespace tarnwick
