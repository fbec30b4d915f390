/*
 * Holds the settings of joints and forwards changes to a JointProxy, made on enable and dropped on
 * disable. Changes to anchors or the connected body go through Reconfigure, which releases the
 * proxy's joint and lets automatic values be worked out anew; tuning values only go through
 * Retune. Configure fixes the automatic values and, once, the reference angle from which joint
 * angles are measured.
 */
#include "platform/physics/Joint2D.h"

#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/backend/JointProxy.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick {

namespace {

/// Joints do not point into the tree that holds them, so a copy takes every reference as it is.
class SameReferences final : public CopyContext {
    Object* CopyOf(ObjectId) const override { return nullptr; }
};

} // namespace

void JointMotor2D::Describe(Fields& fields)
{
    fields.Add("motorSpeed", motorSpeed);
    fields.Add("maxMotorTorque", maxMotorTorque);
}

void JointLimits2D::Describe(Fields& fields)
{
    fields.Add("min", min);
    fields.Add("max", max);
}

Joint2D::Joint2D() = default;
Joint2D::~Joint2D() = default;

void Joint2D::Describe(Fields& fields)
{
    fields.Add("connectedBody", m_connectedBody);
    fields.Add("anchor", m_anchor);
    fields.Add("connectedAnchor", m_connectedAnchor);
    fields.Add("autoConfigureConnectedAnchor", m_autoConfigureConnectedAnchor);
    fields.Add("enableCollision", m_enableCollision);
    fields.Add("breakForce", m_breakForce);
    fields.Add("breakTorque", m_breakTorque);
}

void Joint2D::OnFieldsChanged()
{
    Retune();
}

Ref<Rigidbody2D> Joint2D::AttachedRigidbody() const
{
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Ref<Rigidbody2D> body)
{
    // Re-connecting keeps the joint's angle, so that its limits stay where they are.
    const std::optional<float> angle = m_hasReference && body ? std::optional(RelativeAngle()) : std::nullopt;
    // The old angle is read before this line and the reference set after it, because both depend
    // on the connected body. At 30 degrees, with the own body at 50 and the new one at 5, the
    // reference becomes 50 - 5 - 30 = 15, and the angle still reads 30.
    m_connectedBody = body;
    m_hasReference = false;
    if (angle) {
        SetReference(*angle);
    }
    Reconfigure();
}

void Joint2D::SetAnchor(Vec2 anchor)
{
    m_anchor = anchor;
    Reconfigure();
}

Vec2 Joint2D::ConnectedAnchor() const
{
    if (m_configured || !m_autoConfigureConnectedAnchor) {
        return m_connectedAnchor;
    }
    // Until configured, an automatic anchor follows the transforms. Without a connected body it is
    // a point in world space.
    return m_connectedBody ? m_connectedBody->GetTransform()->InverseTransformPoint(WorldAnchor()) : WorldAnchor();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor)
{
    m_connectedAnchor = anchor;
    Reconfigure();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic)
{
    m_autoConfigureConnectedAnchor = automatic;
    Reconfigure();
}

Vec2 Joint2D::WorldAnchor() const
{
    return GetTransform()->TransformPoint(m_anchor);
}

Vec2 Joint2D::WorldConnectedAnchor() const
{
    return m_connectedBody ? m_connectedBody->GetTransform()->TransformPoint(ConnectedAnchor()) : ConnectedAnchor();
}

void Joint2D::SetEnableCollision(bool enabled)
{
    m_enableCollision = enabled;
    // Box2D takes this setting only when a joint is created, so retuning would not do. The
    // configured anchors are kept.
    if (m_proxy) {
        m_proxy->Release();
    }
}

Vec2 Joint2D::ReactionForce() const
{
    const b2Joint* joint = JointProxy::SteppedJoint(*this);
    // Box2D wants the inverse time step to turn an impulse into a force.
    return joint != nullptr ? ToVec2(joint->GetReactionForce(m_proxy->World().StepsPerSecond())) : Vec2();
}

float Joint2D::ReactionTorque() const
{
    const b2Joint* joint = JointProxy::SteppedJoint(*this);
    return joint != nullptr ? joint->GetReactionTorque(m_proxy->World().StepsPerSecond()) : 0.0f;
}

void Joint2D::CopyFrom(const Joint2D& source)
{
    if (typeid(source) != typeid(*this)) {
        throw std::invalid_argument("A joint can only be copied from one of its own kind");
    }
    FieldsOf(*this).CopyFrom(FieldsOf(source), SameReferences());
    // Reconfigure clears m_configured, so the source's state is copied after it. The reference
    // comes last as it needs the copied connected body.
    Reconfigure();
    m_configured = source.m_configured;
    SetReference(source.RelativeAngle());
}

void Joint2D::Reconfigure()
{
    // The reference angle is left alone, so moving an anchor does not shift the zero of the
    // limits.
    m_configured = false;
    if (m_proxy) {
        m_proxy->Release();
    }
}

void Joint2D::Retune()
{
    if (m_proxy) {
        m_proxy->Retune();
    }
}

float Joint2D::RelativeAngle() const
{
    return m_hasReference ? GetTransform()->Angle() - ConnectedRotation() - m_referenceAngle : 0.0f;
}

float Joint2D::ConnectedRotation() const
{
    return m_connectedBody ? m_connectedBody->Rotation() : 0.0f;
}

void Joint2D::OnEnable()
{
    m_proxy = std::make_unique<JointProxy>(*this, PhysicsWorld::Of(*this));
}

void Joint2D::OnDisable()
{
    m_proxy.reset();
}

void Joint2D::OnTransformParentChanged()
{
    // A proxy exists only between enable and disable, so a disabled joint does nothing here.
    // OnEnable replaces the proxy with one for the new world.
    if (m_proxy && &m_proxy->World() != PhysicsWorld::Of(*this).get()) {
        OnEnable();
    }
}

void Joint2D::SetReference(float relativeAngle)
{
    // RelativeAngle solved for the reference, so that it returns the given angle in the present
    // pose.
    m_referenceAngle = GetTransform()->Angle() - ConnectedRotation() - relativeAngle;
    m_hasReference = true;
}

void Joint2D::Configure()
{
    if (!m_hasReference) {
        SetReference(0.0f);
    }
    if (!m_configured) {
        // The anchor is stored before OnConfigure, where a subclass may measure from it. The flag
        // is set last, because automatic values are only worked out while it is false.
        m_connectedAnchor = ConnectedAnchor();
        OnConfigure();
        m_configured = true;
    }
}

void MotorJoint2D::Describe(Fields& fields)
{
    Joint2D::Describe(fields);
    fields.Add("useMotor", m_useMotor);
    fields.Add("motor", m_motor);
    fields.Add("useLimits", m_useLimits);
    fields.Add("limits", m_limits);
}

void MotorJoint2D::SetUseMotor(bool use)
{
    m_useMotor = use;
    Retune();
}

void MotorJoint2D::SetMotor(JointMotor2D motor)
{
    // One value that is not finite rejects the whole motor, and the old one stays.
    if (IsFinite({motor.motorSpeed, motor.maxMotorTorque})) {
        m_motor = motor;
        Retune();
    }
}

void MotorJoint2D::SetUseLimits(bool use)
{
    m_useLimits = use;
    Retune();
}

void MotorJoint2D::SetLimits(JointLimits2D limits)
{
    if (IsFinite({limits.min, limits.max})) {
        m_limits = limits;
        Retune();
    }
}

float MotorJoint2D::JointSpeed() const
{
    const b2Joint* joint = JointProxy::SteppedJoint(*this);
    if (joint == nullptr) {
        return 0.0f;
    }
    // Box2D gives a hinge's speed in radians per second, so pi becomes 180. Any other type is cast
    // to a prismatic joint, so a new kind of motor joint needs its own case.
    return joint->GetType() == e_revoluteJoint ? static_cast<const b2RevoluteJoint*>(joint)->GetJointSpeed() * Rad2Deg
                                               : static_cast<const b2PrismaticJoint*>(joint)->GetJointSpeed();
}

} // namespace tarnwick
