#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns its object steadily, whatever the time scale.
class SimpleRotation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float m_rotationSpeed = 360.0f;
    bool m_antiClockwise = false;
};

} // namespace tarnwick
