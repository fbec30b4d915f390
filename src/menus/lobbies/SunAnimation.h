#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Turns one layer of a sun and lets another breathe. Either may be left out.
class SunAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<GameObject> rotationLayer;
    Ref<GameObject> scalingLayer;
    /// Degrees a second, clockwise.
    float spinningSpeed = 4.0f;
    /// Seconds for one swell.
    float scalingSpeed = 4.0f;
    float scalingAmount = 1.12f;
};

} // namespace tarnwick
