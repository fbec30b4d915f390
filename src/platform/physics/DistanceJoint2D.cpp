/*
 * Adds a target length to the base joint. While automatic and not yet configured, the length is
 * measured afresh between the anchors; OnConfigure then stores that measurement, and switching the
 * automatic flag starts the cycle again.
 */
#include "platform/physics/DistanceJoint2D.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(DistanceJoint2D);

DistanceJoint2D::DistanceJoint2D()
{
    m_autoConfigureConnectedAnchor = false;
}

void DistanceJoint2D::Describe(Fields& fields)
{
    Joint2D::Describe(fields);
    fields.Add("distance", m_distance);
    fields.Add("autoConfigureDistance", m_autoConfigureDistance);
    fields.Add("maxDistanceOnly", m_maxDistanceOnly);
}

float DistanceJoint2D::Distance() const
{
    return m_autoConfigureDistance && !IsConfigured() ? Length(WorldAnchor() - WorldConnectedAnchor()) : m_distance;
}

void DistanceJoint2D::SetDistance(float distance)
{
    // The new value is stored before Retune runs, and setting the same distance again skips the
    // retuning.
    if (std::isfinite(distance) && std::exchange(m_distance, distance) != distance) {
        Retune();
    }
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic)
{
    m_autoConfigureDistance = automatic;
    Reconfigure();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly)
{
    m_maxDistanceOnly = maxOnly;
    Retune();
}

void DistanceJoint2D::OnConfigure()
{
    m_distance = Distance();
}

} // namespace tarnwick
