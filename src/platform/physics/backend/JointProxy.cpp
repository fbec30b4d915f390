/*
 * Keeps one solver joint in line with a joint component. The proxy lists itself with its world,
 * which calls BeforeStep in each simulated step; that drops a joint whose scaled anchors are out
 * of date and makes one where none holds. Create chooses the solver's kind from the component's
 * class and then hands over to Retune, which also serves later changes of limits, motor or length.
 * A null m_joint is the ordinary state while the bodies cannot be joined.
 */
#include "platform/physics/backend/JointProxy.h"

#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

namespace {

template <class SolverJoint>
void TuneAxis(SolverJoint& joint, const MotorJoint2D& settings, float unit)
{
    const JointLimits2D limits = settings.Limits();
    // The solver wants the lower limit first, so a reversed pair is sorted: min 30 and max -30
    // with Deg2Rad become about -0.52 to 0.52 radians.
    joint.SetLimits(std::min(limits.min, limits.max) * unit, std::max(limits.min, limits.max) * unit);
    joint.EnableLimit(settings.UseLimits());
    joint.EnableMotor(settings.UseMotor());
    joint.SetMotorSpeed(settings.Motor().motorSpeed * unit);
}

void Tune(b2RevoluteJoint& joint, const MotorJoint2D& settings)
{
    TuneAxis(joint, settings, Deg2Rad);
    joint.SetMaxMotorTorque(std::abs(settings.Motor().maxMotorTorque));
}

void Tune(b2PrismaticJoint& joint, const MotorJoint2D& settings)
{
    TuneAxis(joint, settings, 1.0f);
    joint.SetMaxMotorForce(std::abs(settings.Motor().maxMotorTorque));
}

void Tune(b2WeldJoint& joint, const FixedJoint2D& settings)
{
    float stiffness = 0.0f;
    float damping = 0.0f;
    // Stiffness grows with the square of the frequency and with the bodies' rotational inertia. A
    // frequency of 0, or a negative one raised to 0, gives zero stiffness, which the weld takes as
    // rigid.
    b2AngularStiffness(stiffness, damping, std::max(settings.Frequency(), 0.0f),
        std::max(settings.DampingRatio(), 0.0f), joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

void Tune(b2DistanceJoint& joint, const DistanceJoint2D& settings)
{
    // The solver raises a lower bound of 0 to its slop. Twice the slop keeps the upper bound above
    // that, so a distance of 0 still leaves a rope some range.
    const float length = std::max(settings.Distance(), 2.0f * b2_linearSlop);
    // Each bound is clamped by the other, so open the range first.
    joint.SetMinLength(0.0f);
    joint.SetMaxLength(length);
    joint.SetLength(length);
    // Equal bounds make a rod and an open lower bound makes a rope: distance 3 is held at 3, or
    // with MaxDistanceOnly is merely the longest allowed.
    joint.SetMinLength(settings.MaxDistanceOnly() ? 0.0f : length);
    MarkPhysicsChanged();
    // The setters above do not wake anything, and a sleeping pair would ignore its new length.
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
}

} // namespace

JointProxy::JointProxy(Joint2D& owner, std::shared_ptr<PhysicsWorld> world)
    : m_owner(owner)
    , m_world(std::move(world))
{
    m_world->Add(*this);
}

JointProxy::~JointProxy()
{
    // The solver's joint holds a pointer to this proxy, so it goes first, while m_world still
    // keeps the solver alive.
    Release();
    m_world->Remove(*this);
}

JointProxy& JointProxy::Of(b2Joint& joint)
{
    return *reinterpret_cast<JointProxy*>(joint.GetUserData().pointer);
}

b2Joint* JointProxy::SteppedJoint(const Joint2D& joint)
{
    return joint.m_proxy ? joint.m_proxy->m_joint : nullptr;
}

void JointProxy::Release()
{
    if (m_joint == nullptr) {
        return;
    }
    // Read before the joint is destroyed. Going over the fixtures of one body is enough, because a
    // pair between the two bodies has a fixture on each.
    b2Body* own = m_joint->GetBodyB();
    MarkPhysicsChanged();
    m_world->Solver().DestroyJoint(std::exchange(m_joint, nullptr));
    // The two bodies may collide again, which the solver would notice only once one has moved far.
    for (b2Fixture* fixture = own->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        fixture->Refilter();
    }
}

void JointProxy::Retune()
{
    if (m_joint == nullptr) {
        return;
    }
    // A new limit or motor wakes the two bodies.
    MarkPhysicsChanged();
    // The casts hold because Create picked the solver's type from the component's own class;
    // revolute and prismatic joints both take MotorJoint2D settings.
    switch (m_joint->GetType()) {
    case e_revoluteJoint:
        Tune(static_cast<b2RevoluteJoint&>(*m_joint), static_cast<MotorJoint2D&>(m_owner));
        break;
    case e_prismaticJoint:
        Tune(static_cast<b2PrismaticJoint&>(*m_joint), static_cast<MotorJoint2D&>(m_owner));
        break;
    case e_weldJoint:
        Tune(static_cast<b2WeldJoint&>(*m_joint), static_cast<FixedJoint2D&>(m_owner));
        break;
    default:
        Tune(static_cast<b2DistanceJoint&>(*m_joint), static_cast<DistanceJoint2D&>(m_owner));
    }
}

void JointProxy::BeforeStep()
{
    // Asked of every joint in every step: the scales are looked at again only when one of the transforms may have a
    // new lossy scale (its scale version moved on), and then only if a scale or parent on the way up has changed. A
    // body that moves or turns leaves its scale version as it was. The connected body and the two transforms are
    // looked up once for both questions.
    const Ref<Rigidbody2D> connected = m_owner.ConnectedBody();
    const Transform& own = *m_owner.GetTransform();
    const Transform* const other = connected ? connected->GetTransform().Get() : nullptr;
    if (const AnchorVersions versions = VersionsOfAnchors(connected.Id(), own, other);
        m_joint != nullptr && versions != m_anchorVersions) {
        m_anchorVersions = versions;
        if (const AnchorSource source = SourceOfAnchors(connected.Id(), own, other); source != m_anchorSource) {
            m_anchorSource = source;
            // A source can change while the product does not: with own scale 1 under a parent of
            // 2, swapping the two leaves the lossy scale at 2, and the joint stays.
            if (ScaledAnchors() != m_anchors) {
                Release();
            }
        }
    }
    if (m_joint == nullptr) {
        Create();
    }
}

bool JointProxy::IsOverloaded() const
{
    if (m_joint == nullptr || !(m_joint->GetBodyA()->IsAwake() || m_joint->GetBodyB()->IsAwake())) {
        return false;
    }
    return (m_owner.BreakForce() < Infinity && Length(m_owner.ReactionForce()) > m_owner.BreakForce())
        || (m_owner.BreakTorque() < Infinity && std::abs(m_owner.ReactionTorque()) > m_owner.BreakTorque());
}

JointProxy::ScaleSource JointProxy::ScaleSourceOf(const Transform& transform)
{
    const Ref<Transform> parent = transform.Parent();
    return {parent.Id(), parent ? parent->Version() : 0, transform.LocalScale()};
}

JointProxy::AnchorSource JointProxy::SourceOfAnchors(
    ObjectId connectedBody, const Transform& own, const Transform* connected) const
{
    return {m_owner.m_anchor, m_owner.m_connectedAnchor, connectedBody, ScaleSourceOf(own),
        connected != nullptr ? ScaleSourceOf(*connected) : ScaleSource{}};
}

JointProxy::AnchorVersions JointProxy::VersionsOfAnchors(
    ObjectId connectedBody, const Transform& own, const Transform* connected) const
{
    return {m_owner.m_anchor, m_owner.m_connectedAnchor, connectedBody, own.ScaleVersion(),
        connected != nullptr ? connected->ScaleVersion() : 0};
}

JointProxy::Anchors JointProxy::ScaledAnchors() const
{
    const Ref<Rigidbody2D> connected = m_owner.ConnectedBody();
    const Vec2 connectedScale = connected ? Vec2(connected->GetTransform()->LossyScale()) : Vec2(1.0f);
    // Solver bodies have no scale, so it is multiplied into the anchor: (1, 0.5) under scale (2,
    // 2) becomes (2, 1). Without a connected body the connected anchor stays as given, in the
    // frame of the ground body at the origin.
    return {m_owner.m_anchor * Vec2(m_owner.GetTransform()->LossyScale()), m_owner.m_connectedAnchor * connectedScale};
}

void JointProxy::Create()
{
    const BodyProxy* own = BodyProxy::Of(m_owner.AttachedRigidbody());
    const BodyProxy* other = BodyProxy::Of(m_owner.ConnectedBody());
    // An empty id means the world. A body that is named but has no proxy, is the joint's own or
    // lives in another world gives no joint, and BeforeStep tries again in the next step.
    const bool isTiedToWorld = m_owner.ConnectedBody().Id() == ObjectId();
    const bool canConnect = other != nullptr && other != own && &other->World() == m_world.get();
    if (own == nullptr || &own->World() != m_world.get() || !(isTiedToWorld || canConnect)) {
        return;
    }
    m_owner.Configure();
    const Ref<Rigidbody2D> connectedBody = m_owner.ConnectedBody();
    const Transform& ownTransform = *m_owner.GetTransform();
    const Transform* const connectedTransform = connectedBody ? connectedBody->GetTransform().Get() : nullptr;
    m_anchorVersions = VersionsOfAnchors(connectedBody.Id(), ownTransform, connectedTransform);
    m_anchorSource = SourceOfAnchors(connectedBody.Id(), ownTransform, connectedTransform);
    m_anchors = ScaledAnchors();
    if (!IsFinite(m_anchors.own) || !IsFinite(m_anchors.connected)) {
        return;
    }

    b2Body& connected = isTiedToWorld ? m_world->Ground() : other->Body();
    // Asked before MotorJoint2D, which sliders also are; the other way round a slider would become
    // a revolute joint.
    if (const auto* slider = dynamic_cast<SliderJoint2D*>(&m_owner)) {
        b2PrismaticJointDef definition;
        // The axis belongs to body A, the connected one, so the reference angle turns the
        // component's angle into that frame: 30 with a reference of 90 gives 120 degrees.
        definition.localAxisA = ToBox2D(Direction(slider->Angle() + m_owner.m_referenceAngle));
        Create(definition, own->Body(), connected);
    } else if (dynamic_cast<MotorJoint2D*>(&m_owner) != nullptr) {
        Create(b2RevoluteJointDef(), own->Body(), connected);
    } else if (dynamic_cast<FixedJoint2D*>(&m_owner) != nullptr) {
        Create(b2WeldJointDef(), own->Body(), connected);
    } else {
        Create(b2DistanceJointDef(), own->Body(), connected);
    }
    Retune();
}

template <class Definition>
void JointProxy::Create(Definition definition, b2Body& own, b2Body& connected)
{
    definition.bodyA = &connected;
    definition.bodyB = &own;
    definition.localAnchorA = ToBox2D(m_anchors.connected);
    definition.localAnchorB = ToBox2D(m_anchors.own);
    definition.collideConnected = m_owner.EnableCollision();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    if constexpr (requires { definition.referenceAngle; }) {
        definition.referenceAngle = m_owner.m_referenceAngle * Deg2Rad;
    }
    m_joint = m_world->Solver().CreateJoint(&definition);
    MarkPhysicsChanged();
}

} // namespace tarnwick
