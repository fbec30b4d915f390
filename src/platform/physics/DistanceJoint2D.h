#pragma once

#include "platform/physics/Joint2D.h"

namespace tarnwick {

/// Keeps the two anchors a distance apart: a rod, or a cord when it limits only the maximum.
class DistanceJoint2D final : public Joint2D {
public:
    DistanceJoint2D();

    /// Adds "distance", "autoConfigureDistance" and "maxDistanceOnly".
    void Describe(Fields& fields) override;

    float Distance() const;
    /// Has no lasting effect before the first step while the distance is automatic.
    void SetDistance(float distance);
    bool AutoConfigureDistance() const { return m_autoConfigureDistance; }
    void SetAutoConfigureDistance(bool automatic);
    bool MaxDistanceOnly() const { return m_maxDistanceOnly; }
    void SetMaxDistanceOnly(bool maxOnly);

private:
    void OnConfigure() override;

    float m_distance = 1.0f;
    bool m_autoConfigureDistance = true;
    bool m_maxDistanceOnly = false;
};

} // namespace tarnwick
