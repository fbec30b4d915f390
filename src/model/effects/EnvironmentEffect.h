#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// On the template of an ambient effect such as snow or leaves: how the level's environment spreads and moves it.
class EnvironmentEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 velocityMin;
    Vec2 velocityMax;
    /// Over a particle's life.
    AnimationCurve scaleCurve;
    AnimationCurve angleCurve;
    float density = 0.0f;
    bool noise = false;
    Color color;
    float windSpeed = 0.0f;
    float gravity = 0.0f;
    float killRadiusMargin = 0.0f;
    bool skipAddingCollisionPlanes = false;
    float fillShapeScale = 1.0f;
    float edgePositionOffset = 1.0f;
    float edgeWidth = 0.0f;
};

} // namespace tarnwick
