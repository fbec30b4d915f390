#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns its object for ever, in unscaled time.
class Rotator final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float m_speed = 1.0f;
};

} // namespace tarnwick
