#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

class Fields;

/// The pulsing drop shadow of a button that has the controller's focus. Times are in seconds.
struct ButtonShadowSO {
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.6f};
    float tweenOutTime = 2.0f;
    float tweenInTime = 0.5f;
    float tweenOutStartDelay = 0.0f;
    float tweenInStartDelay = 0.0f;
    float tweenFromAlpha = 0.6f;
    float tweenToAlpha = 0.1f;
    Vec2 shadowDistance{-10.0f, -10.0f};

    void Describe(Fields& fields);
};

} // namespace tarnwick
