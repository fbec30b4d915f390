#pragma once

#include "platform/physics/Joint2D.h"

namespace tarnwick {

/// Lets the body slide along a line, without turning against the connected body.
class SliderJoint2D final : public MotorJoint2D {
public:
    /// Adds "angle" and "autoConfigureAngle".
    void Describe(Fields& fields) override;

    /// The direction of the line in the body's own frame, in degrees.
    float Angle() const { return m_angle; }
    void SetAngle(float degrees);
    /// Lays the line through both anchors, when they are apart.
    bool AutoConfigureAngle() const { return m_autoConfigureAngle; }
    void SetAutoConfigureAngle(bool automatic);
    /// How far along the line the anchor is from the connected anchor.
    float JointTranslation() const;
    float JointPosition() const override { return JointTranslation(); }

private:
    void OnConfigure() override;

    float m_angle = 0.0f;
    bool m_autoConfigureAngle = true;
};

} // namespace tarnwick
