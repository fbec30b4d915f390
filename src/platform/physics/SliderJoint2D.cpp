/*
 * Keeps the line of a slider joint, as an angle in the body's frame, and measures how far the body
 * has slid along it.
 */
#include "platform/physics/SliderJoint2D.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SliderJoint2D);

void SliderJoint2D::Describe(Fields& fields)
{
    MotorJoint2D::Describe(fields);
    fields.Add("angle", m_angle);
    fields.Add("autoConfigureAngle", m_autoConfigureAngle);
}

void SliderJoint2D::SetAngle(float degrees)
{
    m_angle = std::isfinite(degrees) ? degrees : m_angle;
    Reconfigure();
}

void SliderJoint2D::SetAutoConfigureAngle(bool automatic)
{
    m_autoConfigureAngle = automatic;
    Reconfigure();
}

// With an unturned body, its anchor at (0, 0) and the connected one at (3, 0), automatic
// configuration gives angle 0 and this gives -3.
float SliderJoint2D::JointTranslation() const
{
    return Dot(WorldAnchor() - WorldConnectedAnchor(), GetTransform()->TransformDirection(Direction(m_angle)));
}

void SliderJoint2D::OnConfigure()
{
    constexpr float LeastSpan = 0.001f;
    const Vec2 span = WorldConnectedAnchor() - WorldAnchor();
    // Closer anchors give no usable direction, so the angle stays.
    if (m_autoConfigureAngle && Length(span) > LeastSpan) {
        m_angle = AngleOf(GetTransform()->InverseTransformDirection(span));
    }
}

} // namespace tarnwick
