#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Pushes the body on its object in every physics step while it is enabled.
class ConstantForce2D final : public Component {
public:
    /// "force", "relativeForce" and "torque".
    void Describe(Fields& fields) override;

    Vec2 Force() const { return m_force; }
    void SetForce(Vec2 force) { m_force = force; }
    /// In the body's own frame.
    Vec2 RelativeForce() const { return m_relativeForce; }
    void SetRelativeForce(Vec2 force) { m_relativeForce = force; }
    float Torque() const { return m_torque; }
    void SetTorque(float torque) { m_torque = torque; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_force;
    Vec2 m_relativeForce;
    float m_torque = 0.0f;
};

} // namespace tarnwick
