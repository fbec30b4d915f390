#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class JointProxy;
class Rigidbody2D;

struct JointMotor2D {
    /// Degrees a second for a hinge, units a second for a slider.
    float motorSpeed = 0.0f;
    /// A force for a slider.
    float maxMotorTorque = 10000.0f;

    void Describe(Fields& fields);
};

/// Degrees for a hinge, units for a slider.
struct JointLimits2D {
    float min = 0.0f;
    float max = 0.0f;

    void Describe(Fields& fields);
};

/// Ties the body on its object to another body, or to the world when none was ever connected. It holds while it is
/// enabled and both bodies are simulated, and it may be re-anchored and re-connected at any time.
/// Anchors are in each object's own coordinates, so they scale with it; without a connected body, in the world's.
/// What is configured automatically is measured at the first step after such a change.
class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;

    /// "connectedBody", "anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "enableCollision", "breakForce"
    /// and "breakTorque".
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    Ref<Rigidbody2D> AttachedRigidbody() const;
    Ref<Rigidbody2D> ConnectedBody() const { return m_connectedBody; }
    void SetConnectedBody(Ref<Rigidbody2D> body);
    Vec2 Anchor() const { return m_anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 ConnectedAnchor() const;
    void SetConnectedAnchor(Vec2 anchor);
    /// Puts the connected anchor where the anchor is. On by default, except for a distance joint.
    bool AutoConfigureConnectedAnchor() const { return m_autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    Vec2 WorldAnchor() const;
    Vec2 WorldConnectedAnchor() const;
    /// Whether the two bodies collide with each other.
    bool EnableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool enabled);

    /// Above either, the object's components get `OnJointBreak2D` after the step and the joint is destroyed.
    float BreakForce() const { return m_breakForce; }
    void SetBreakForce(float force) { m_breakForce = force; }
    float BreakTorque() const { return m_breakTorque; }
    void SetBreakTorque(float torque) { m_breakTorque = torque; }
    /// During the latest step.
    Vec2 ReactionForce() const;
    float ReactionTorque() const;

    /// Takes every setting of a joint of the same kind, and the angle at which it rests.
    void CopyFrom(const Joint2D& source);

protected:
    /// Has the joint made anew before the next step, measured afresh.
    void Reconfigure();
    /// Hands a changed motor, limit, length or spring to the running joint.
    void Retune();
    /// Whether the automatic values have been measured.
    bool IsConfigured() const { return m_configured; }
    /// This body's rotation relative to the connected one, counted from when they were joined. Degrees.
    float RelativeAngle() const;
    float ConnectedRotation() const;

    bool m_autoConfigureConnectedAnchor = true;

private:
    friend class JointProxy;

    /// Lets a kind of joint measure what it configures automatically.
    virtual void OnConfigure() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void SetReference(float relativeAngle);
    void Configure();

    Ref<Rigidbody2D> m_connectedBody;
    Vec2 m_anchor;
    Vec2 m_connectedAnchor;
    bool m_enableCollision = false;
    float m_breakForce = Infinity;
    float m_breakTorque = Infinity;
    float m_referenceAngle = 0.0f;
    bool m_hasReference = false;
    bool m_configured = false;
    std::unique_ptr<JointProxy> m_proxy;
};

/// A joint with one free axis, which a motor can drive and limits can bound.
class MotorJoint2D : public Joint2D {
public:
    /// Adds "useMotor", "motor", "useLimits" and "limits".
    void Describe(Fields& fields) override;

    bool UseMotor() const { return m_useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return m_motor; }
    /// Does not switch the motor on.
    void SetMotor(JointMotor2D motor);
    void SetMotorSpeed(float speed) { SetMotor({speed, m_motor.maxMotorTorque}); }
    bool UseLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    JointLimits2D Limits() const { return m_limits; }
    /// Does not switch the limits on.
    void SetLimits(JointLimits2D limits);

    /// This body's place on the free axis, relative to the connected body, in the unit of the limits.
    virtual float JointPosition() const = 0;
    /// How fast that changes.
    float JointSpeed() const;

private:
    bool m_useMotor = false;
    JointMotor2D m_motor;
    bool m_useLimits = false;
    JointLimits2D m_limits;
};

} // namespace tarnwick
