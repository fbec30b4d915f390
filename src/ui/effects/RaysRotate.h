#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns the rays of light behind a reward, in unscaled time.
class RaysRotate final : public Component {
public:
    bool Rotating = false;

    void Describe(Fields& fields) override;

private:
    void Update() override;

    /// Degrees a second.
    float m_rotationSpeed = 0.0f;
    bool m_clockwise = true;
};

} // namespace tarnwick
