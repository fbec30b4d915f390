#pragma once

#include "platform/physics/Joint2D.h"

namespace tarnwick {

/// Lets the body turn about the anchor. Angles and speeds are anticlockwise, relative to the connected body.
class HingeJoint2D final : public MotorJoint2D {
public:
    /// Degrees, 0 where the bodies were joined.
    float JointAngle() const { return RelativeAngle(); }
    float JointPosition() const override { return JointAngle(); }
};

} // namespace tarnwick
