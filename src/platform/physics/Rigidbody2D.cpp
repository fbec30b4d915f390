/*
 * Joins a scene object to a Box2D body through m_proxy, which exists while the component is
 * active, simulated and has a world. UpdateMembership creates and drops it; without it, settings
 * are still stored, velocities are parked in fields and forces are ignored. SetPosition and
 * SetRotation write to the transform, not to the body. Mass is brought up to date late: a change
 * flags it with InvalidateMass, and readers call Refreshed() first. Changes are marked before they
 * are applied, because MarkChanged depends on whether the body is still asleep.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/Engine.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick {

REGISTER_COMPONENT(Rigidbody2D);

namespace {

constexpr int FrozenRotation = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
/// Far beyond the speed cap, and low enough for its square to be a number.
constexpr float LargestValue = 1.0e12f;

// NaN fails the comparison, so it is refused along with infinities and huge values.
bool IsSane(float value)
{
    return std::abs(value) < LargestValue;
}

bool IsSane(Vec2 value)
{
    return IsSane(value.x) && IsSane(value.y);
}

} // namespace

Rigidbody2D::Rigidbody2D() = default;

// Call this before the change itself: a change that wakes the body would otherwise be marked as
// one to an awake body. A static body, or one without a proxy, takes the second branch, since
// IsAwake is false for it.
void Rigidbody2D::MarkChanged() const
{
    // A change to an awake body leaves the bodies that sleep as they were.
    if (IsAwake()) {
        MarkBodiesMoved();
    } else {
        MarkPhysicsChanged();
    }
    // Read after the marking, so that the stamp includes this change.
    m_changeStamp = SleepRevision();
}
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Describe(Fields& fields)
{
    fields.Add("bodyType", m_bodyType);
    fields.Add("simulated", m_simulated);
    fields.Add("useAutoMass", m_useAutoMass);
    fields.Add("mass", m_mass);
    fields.Add("linearDamping", m_linearDamping);
    fields.Add("angularDamping", m_angularDamping);
    fields.Add("gravityScale", m_gravityScale);
    fields.Add("collisionDetectionMode", m_collisionDetectionMode);
    fields.Add("sleepMode", m_sleepMode);
    fields.Add("constraints", m_constraints);
    fields.Add("material", m_material);
}

void Rigidbody2D::OnFieldsChanged()
{
    // Membership comes first, so that the settings and the mass reach the proxy of the right
    // world.
    UpdateMembership();
    ApplySettings();
    SetUseAutoMass(m_useAutoMass);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    m_bodyType = type;
    // A static body refuses new velocities, so parked ones are cleared here, or they would return
    // when it became movable again.
    if (IsStatic()) {
        m_parkedVelocity = {};
        m_parkedAngularVelocity = 0.0f;
    }
    ApplySettings();
}

void Rigidbody2D::SetSimulated(bool simulated)
{
    m_simulated = simulated;
    UpdateMembership();
}

// With a proxy, Refreshed() has to run before m_mass is read. Without one, the mass is summed from
// area times density, and triggers count only if nothing solid has mass: solid 2 and triggers 3
// give 2, triggers 3 alone give 3. If both sums are zero, the stored mass stands.
float Rigidbody2D::Mass() const
{
    if (m_useAutoMass && m_proxy) {
        m_proxy->Refreshed();
    } else if (m_useAutoMass) {
        float solid = 0.0f;
        float triggers = 0.0f;
        for (const Ref<Collider2D>& collider : AttachedColliders()) {
            (collider->IsTrigger() ? triggers : solid) += collider->Area() * collider->Density();
        }
        if (solid > 0.0f || triggers > 0.0f) {
            return solid > 0.0f ? solid : triggers;
        }
    }
    return m_mass;
}

void Rigidbody2D::SetMass(float mass)
{
    // A refused mass also leaves automatic mass as it was.
    if (!IsSane(mass) || mass <= 0.0f) {
        return;
    }
    m_useAutoMass = false;
    m_mass = mass;
    if (m_proxy) {
        MarkChanged();
        m_proxy->InvalidateMass();
    }
}

void Rigidbody2D::SetUseAutoMass(bool automatic)
{
    // Read while the old flag still holds, so switching automatic mass off keeps the measured
    // value: a body measured at 6 stays at 6.
    m_mass = Mass();
    m_useAutoMass = automatic;
    if (m_proxy) {
        MarkChanged();
        m_proxy->InvalidateMass();
    }
}

float Rigidbody2D::Inertia() const
{
    if (!m_proxy) {
        return 0.0f;
    }
    m_proxy->Refreshed();
    return m_proxy->Inertia();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const
{
    if (!m_proxy) {
        return Position();
    }
    m_proxy->Refreshed();
    // The local centre is turned and shifted but not scaled.
    return GetRelativePoint(m_proxy->LocalCenter());
}

void Rigidbody2D::SetLinearDamping(float damping)
{
    m_linearDamping = IsSane(damping) ? damping : m_linearDamping;
    ApplySettings();
}

void Rigidbody2D::SetAngularDamping(float damping)
{
    m_angularDamping = IsSane(damping) ? damping : m_angularDamping;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale)
{
    if (IsSane(scale) && scale != m_gravityScale) {
        m_gravityScale = scale;
        ApplySettings();
        // A sleeping body would not respond to the new gravity. An unchanged scale returns above
        // and wakes nothing.
        WakeUp();
    }
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode)
{
    m_collisionDetectionMode = mode;
    ApplySettings();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode)
{
    m_sleepMode = mode;
    ApplySettings();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints)
{
    // Stores the new value and compares the old one, so setting the same constraints again does
    // not wake the body.
    if (std::exchange(m_constraints, constraints) != constraints) {
        ApplySettings();
        WakeUp();
    }
}

bool Rigidbody2D::FreezeRotation() const
{
    return (static_cast<int>(m_constraints) & FrozenRotation) != 0;
}

void Rigidbody2D::SetFreezeRotation(bool frozen)
{
    // The position constraints are kept; just the rotation bits change.
    const int others = static_cast<int>(m_constraints) & ~FrozenRotation;
    SetConstraints(static_cast<RigidbodyConstraints2D>(frozen ? others | FrozenRotation : others));
}

void Rigidbody2D::SetSharedMaterial(Asset<PhysicsMaterial2D> material)
{
    m_material = std::move(material);
    if (m_proxy) {
        for (ColliderProxy* collider : m_proxy->Colliders()) {
            collider->ApplyMaterial();
        }
    }
}

Vec2 Rigidbody2D::Position() const
{
    return GetTransform()->Position2D();
}

void Rigidbody2D::SetPosition(Vec2 position)
{
    if (IsSane(position)) {
        GetTransform()->SetPosition(position);
    }
}

float Rigidbody2D::Rotation() const
{
    return GetTransform()->Angle();
}

void Rigidbody2D::SetRotation(float degrees)
{
    if (IsSane(degrees)) {
        GetTransform()->SetAngle(degrees);
    }
}

void Rigidbody2D::MovePosition(Vec2 position)
{
    // With no moving body to carry the motion, the object is placed there at once.
    if (!m_proxy || IsStatic()) {
        SetPosition(position);
    } else if (IsSane(position)) {
        m_proxy->MoveTo(position);
    }
}

void Rigidbody2D::MoveRotation(float degrees)
{
    if (!m_proxy || IsStatic()) {
        SetRotation(degrees);
    } else if (IsSane(degrees)) {
        m_proxy->TurnTo(degrees);
    }
}

Vec2 Rigidbody2D::LinearVelocity() const
{
    return m_proxy ? ToVec2(m_proxy->Body().GetLinearVelocity()) : m_parkedVelocity;
}

void Rigidbody2D::SetLinearVelocity(Vec2 velocity)
{
    if (IsStatic() || !IsSane(velocity)) {
        return;
    }
    // Marked first, because Box2D wakes a sleeping body that is given a velocity.
    MarkChanged();
    m_parkedVelocity = velocity;
    if (m_proxy) {
        m_proxy->Body().SetLinearVelocity(ToBox2D(velocity));
    }
}

float Rigidbody2D::AngularVelocity() const
{
    // Box2D counts in radians, this class in degrees.
    return m_proxy ? m_proxy->Body().GetAngularVelocity() * Rad2Deg : m_parkedAngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    if (IsStatic() || FreezeRotation() || !IsSane(degreesPerSecond)) {
        return;
    }
    MarkChanged();
    m_parkedAngularVelocity = degreesPerSecond;
    if (m_proxy) {
        m_proxy->Body().SetAngularVelocity(degreesPerSecond * Deg2Rad);
    }
}

// Adds the turning part to the linear one: 2 units from the centre of mass at 90 degrees a second,
// a point gains about 3.14 units a second at right angles to the arm.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const
{
    return LinearVelocity() + Perpendicular(worldPoint - WorldCenterOfMass()) * AngularVelocity() * Deg2Rad;
}

Vec2 Rigidbody2D::GetRelativePoint(Vec2 localPoint) const
{
    return Position() + Rotated(localPoint, Rotation());
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode)
{
    // A zero force stops here, so it does not wake the body.
    if (!m_proxy || !IsSane(force) || force == Vec2()) {
        return;
    }
    MarkChanged();
    if (mode == ForceMode2D::Force) {
        m_proxy->Body().ApplyForceToCenter(ToBox2D(force), true);
    } else {
        // An impulse changes the velocity at once by the current mass, so the mass is refreshed
        // first. A force is gathered and used in the next step.
        m_proxy->Refreshed().ApplyLinearImpulseToCenter(ToBox2D(force), true);
    }
}

void Rigidbody2D::AddRelativeForce(Vec2 localForce, ForceMode2D mode)
{
    AddForce(Rotated(localForce, Rotation()), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode)
{
    AddForce(force, mode);
    // The lever arm gives the torque: a force of (0, 3) applied at (2, 0) from the centre of mass
    // adds 6.
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!m_proxy || !IsSane(torque) || torque == 0.0f) {
        return;
    }
    MarkChanged();
    if (mode == ForceMode2D::Force) {
        m_proxy->Body().ApplyTorque(torque, true);
    } else {
        m_proxy->Refreshed().ApplyAngularImpulse(torque, true);
    }
}

bool Rigidbody2D::IsAwake() const
{
    return m_proxy && !IsStatic() && m_proxy->Body().IsAwake();
}

void Rigidbody2D::WakeUp()
{
    if (m_proxy) {
        MarkChanged();
        m_proxy->Body().SetAwake(true);
    }
}

void Rigidbody2D::Sleep()
{
    if (m_proxy) {
        // Not MarkChanged, which would treat this as a change to an awake body, although the set
        // of sleeping bodies changes.
        MarkPhysicsChanged();
        m_changeStamp = SleepRevision();
        // Refreshed before sleeping, so no pending mass change is left over. Box2D also clears the
        // velocities and gathered forces here.
        m_proxy->Refreshed().SetAwake(false);
    }
}

// Works for an inactive body too, which Mass relies on: while this object is inactive, a child
// counts by its own switch, since none is active in the hierarchy. Colliders that belong to
// another body further down are dropped.
std::vector<Ref<Collider2D>> Rigidbody2D::AttachedColliders() const
{
    std::vector<Ref<Collider2D>> colliders = GetComponentsInChildren<Collider2D>(Inactive::Include);
    std::erase_if(colliders, [this](Ref<Collider2D> collider) {
        const Ref<GameObject> object = collider->GetGameObject();
        const bool isSwitchedOff = object != GetGameObject()
            && !(GetGameObject()->ActiveInHierarchy() ? object->ActiveInHierarchy() : object->ActiveSelf());
        return isSwitchedOff || !collider->Enabled() || collider->AttachedRigidbody().Get() != this;
    });
    return colliders;
}

std::vector<Ref<Collider2D>> Rigidbody2D::GetContacts() const
{
    std::vector<Ref<Collider2D>> contacts;
    for (const Ref<Collider2D>& collider : AttachedColliders()) {
        for (const Ref<Collider2D>& other : collider->GetContacts()) {
            // Two colliders of this body may touch the same other one, which is listed once.
            if (std::ranges::find(contacts, other) == contacts.end()) {
                contacts.push_back(other);
            }
        }
    }
    return contacts;
}

Vec2 Rigidbody2D::ClosestPoint(Vec2 point) const
{
    std::optional<Vec2> closest;
    for (const Ref<Collider2D>& collider : AttachedColliders()) {
        const Vec2 candidate = collider->ClosestPoint(point);
        // On a tie the earlier collider wins; with no colliders the result is the body's position.
        if (!closest || Distance(candidate, point) < Distance(*closest, point)) {
            closest = candidate;
        }
    }
    return closest.value_or(Position());
}

void Rigidbody2D::OnEnable()
{
    UpdateMembership();
}

void Rigidbody2D::OnDisable()
{
    UpdateMembership();
}

void Rigidbody2D::OnTransformParentChanged()
{
    // A new parent may lie in another physics world. The depth is updated even if the world stays
    // the same.
    UpdateMembership();
    if (m_proxy) {
        m_proxy->UpdateDepth();
    }
}

// Brings the proxy in line with the world the body belongs in, or with none. Calling it again
// without a change does nothing, so every event that may matter can call it.
void Rigidbody2D::UpdateMembership()
{
    const auto world = IsActiveAndEnabled() && m_simulated ? PhysicsWorld::Of(*this) : nullptr;
    if (world.get() == (m_proxy ? &m_proxy->World() : nullptr)) {
        return;
    }
    // Taken before the reset, while the getters still read the live body; this carries the motion
    // across to another world or a later return.
    m_parkedVelocity = LinearVelocity();
    m_parkedAngularVelocity = AngularVelocity();
    m_proxy.reset();
    if (!world) {
        return;
    }
    m_proxy = std::make_unique<BodyProxy>(*this, world);
    // The setters skip a static body, and the angular one also skips a frozen rotation.
    SetLinearVelocity(m_parkedVelocity);
    SetAngularVelocity(m_parkedAngularVelocity);
    // Colliders have to be rebuilt for the new body, and bodies below may now sit at a different
    // depth.
    for (const Ref<Collider2D>& collider : GetComponentsInChildren<Collider2D>()) {
        collider->Invalidate();
    }
    for (const Ref<Rigidbody2D>& below : GetComponentsInChildren<Rigidbody2D>()) {
        if (below->m_proxy) {
            below->m_proxy->UpdateDepth();
        }
    }
}

void Rigidbody2D::ApplySettings()
{
    MarkChanged();
    if (m_proxy) {
        m_proxy->ApplySettings();
    }
}

} // namespace tarnwick
