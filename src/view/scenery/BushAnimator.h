#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

/// Sways a plant round the place and angle at which it starts.
class BushAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    static float NormalizeSignedAngle(float degrees);

    bool animateRotation = true;
    float rotationAngle = 10.0f;
    /// Both frequencies are in cycles a second.
    float rotationFrequency = 1.0f;
    bool animatePosition = true;
    Vec2 positionAmplitude{1.0f, 0.0f};
    float positionFrequency = 1.0f;

private:
    void Start() override;
    void Update() override;

    Vec2 m_startPos;
    float m_startZ = 0.0f;
    /// In seconds.
    float m_randomPhase = 0.0f;
};

} // namespace tarnwick
