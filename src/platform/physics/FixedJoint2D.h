#pragma once

#include "platform/physics/Joint2D.h"

namespace tarnwick {

/// Welds the two bodies together, rigidly or with a spring against turning.
class FixedJoint2D final : public Joint2D {
public:
    /// Adds "frequency" and "dampingRatio".
    void Describe(Fields& fields) override;

    /// Of the spring, in hertz; 0 is rigid.
    float Frequency() const { return m_frequency; }
    void SetFrequency(float hertz);
    float DampingRatio() const { return m_dampingRatio; }
    void SetDampingRatio(float ratio);

private:
    float m_frequency = 0.0f;
    float m_dampingRatio = 0.0f;
};

} // namespace tarnwick
