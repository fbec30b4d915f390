/*
 * Holds the settings of the weld's spring and retunes the joint when one is set.
 */
#include "platform/physics/FixedJoint2D.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(FixedJoint2D);

void FixedJoint2D::Describe(Fields& fields)
{
    Joint2D::Describe(fields);
    fields.Add("frequency", m_frequency);
    fields.Add("dampingRatio", m_dampingRatio);
}

void FixedJoint2D::SetFrequency(float hertz)
{
    // NaN or infinity leaves the old frequency in place.
    m_frequency = std::isfinite(hertz) ? hertz : m_frequency;
    Retune();
}

void FixedJoint2D::SetDampingRatio(float ratio)
{
    m_dampingRatio = std::isfinite(ratio) ? ratio : m_dampingRatio;
    Retune();
}

} // namespace tarnwick
