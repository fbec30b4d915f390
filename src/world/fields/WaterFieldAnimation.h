#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns a ball of water slowly, clockwise.
class WaterFieldAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float m_rotationSpeed = 1.0f;
};

} // namespace tarnwick
