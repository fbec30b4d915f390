/*
 * Keeps one Box2D body and its `Rigidbody2D` in agreement, in both directions. A changed transform
 * is only queued with the world and is read into the solver later; a changed set of colliders only
 * marks the mass stale until it is needed. Around a step, a pending move becomes a velocity
 * beforehand, and afterwards the old velocity returns, frozen axes are held and the solver's pose
 * goes back to the transform. `m_seenVersion` ties the two directions together: it is the
 * transform version last read or written, so the body's own writing is not read back as a move.
 */
#include "platform/physics/backend/BodyProxy.h"

#include "platform/physics/Geometry.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/JointProxy.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

namespace {

/// A smaller difference between a transform and its body is rounding, not a move.
constexpr float PoseTolerance = 2.0e-5f;
constexpr float MinimumMass = 1.0e-4f;
constexpr float MaximumMass = 1.0e7f;
constexpr float MaximumCoordinate = 1.0e6f;
/// Inertia for each unit of mass of a body without shapes: that of a disc of radius 1.
constexpr float ShapelessInertia = 0.5f;

b2BodyType ToBox2D(RigidbodyType2D type)
{
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    default:
        return b2_staticBody;
    }
}

float FreeUnless(RigidbodyConstraints2D constraints, RigidbodyConstraints2D flag)
{
    return (static_cast<int>(constraints) & static_cast<int>(flag)) != 0 ? 0.0f : 1.0f;
}

/// Runs a change that resets the solver's centre of mass, which on its own would alter the velocity.
template <class Change>
void KeepingVelocity(b2Body& body, Change change)
{
    // Putting back the zero velocity of a sleeping body does not wake it.
    const b2Vec2 velocity = body.GetLinearVelocity();
    change();
    body.SetLinearVelocity(velocity);
}

} // namespace

BodyProxy::BodyProxy(Rigidbody2D& owner, std::shared_ptr<PhysicsWorld> world)
    : m_owner(owner)
    , m_object(*owner.GetGameObject())
    , m_transform(*owner.GetTransform())
    , m_world(std::move(world))
{
    m_body = m_world->CreateBody(b2BodyDef{});
    ReadTransform();
    ApplySettings();
    MarkPhysicsChanged();
    m_owner.m_changeStamp = SleepRevision();
    // This comes after the pose and the type are set, since both wake the body and would undo
    // `StartAsleep`.
    m_body->SetAwake(owner.SleepMode() != RigidbodySleepMode2D::StartAsleep);
    m_world->Add(*this);
    CountPhysicalObject(m_object, 1);
    UpdateDepth();
    ListIfBusy();
    Watch(m_transform);
}

BodyProxy::~BodyProxy()
{
    CountPhysicalObject(m_object, -1);
    StopWatching();
    // Joints and colliders go before the solver body, because destroying that body also destroys
    // the joints and fixtures on it, and their proxies would keep dangling pointers. Both loops
    // end only because each call takes its entry off the list.
    while (m_body->GetJointList() != nullptr) {
        JointProxy::Of(*m_body->GetJointList()->joint).Release();
    }
    while (!m_colliders.empty()) {
        m_colliders.back()->Detach();
    }
    m_world->Remove(*this);
    m_world->Solver().DestroyBody(m_body);
    MarkPhysicsChanged();
    // Read after the revision was raised, so that the stamp is newer than any revision seen before
    // the body left the world.
    m_owner.m_changeStamp = SleepRevision();
}

BodyProxy* BodyProxy::Of(Ref<Rigidbody2D> body)
{
    return body ? body->m_proxy.get() : nullptr;
}

bool BodyProxy::MoveToTransform(b2Body& body, const Transform& transform, bool countsAsMoved)
{
    const Vec2 position = transform.Position2D();
    const float angle = transform.Angle() * Deg2Rad;
    // The angle is compared unwrapped, so a full turn counts as a move although the body looks the
    // same.
    const bool isThere = Distance(position, ToVec2(body.GetPosition())) < PoseTolerance
        && std::abs(angle - body.GetAngle()) < PoseTolerance;
    // Written as a negated "less than" so that NaN is refused too, along with poses at or beyond
    // the limit.
    if (isThere || !(Length(position) < MaximumCoordinate && std::abs(angle) < MaximumCoordinate)) {
        return false;
    }
    // Must be read before `SetAwake` below, which would make every body look awake.
    const bool wasAwake = body.IsAwake();
    body.SetTransform(ToBox2D(position), angle);
    body.SetAwake(true);
    // Setting a pose wakes nobody else. A static or kinematic body may have been holding up
    // sleepers, which would go on resting on nothing, so its neighbours are woken here.
    const bool wokeOther = body.GetType() != b2_dynamicBody && body.GetFixtureList() != nullptr && WakeNeighbours(body);
    // A waiting bird hops and a flying one turns to its course in many steps: while nothing else wakes, the bodies that
    // sleep are as they were.
    if (countsAsMoved && wasAwake && !wokeOther) {
        MarkBodiesMoved();
    } else {
        MarkPhysicsChanged();
    }
    return true;
}

b2Body& BodyProxy::Refreshed()
{
    // The order matters: the mass comes last because it is summed from the colliders' shapes, and
    // those are rebuilt once more after the colliders have read their own transforms.
    ReadTransform();
    m_world->RebuildStaleColliders();
    for (ColliderProxy* collider : m_colliders) {
        collider->ReadTransform();
    }
    m_world->RebuildStaleColliders();
    UpdateMass();
    return *m_body;
}

void BodyProxy::ApplySettings()
{
    const b2BodyType type = ToBox2D(m_owner.BodyType());
    // A new body starts out static and free to turn, so the constructor's call comes through here
    // for a dynamic one. Changing either setting makes the solver recompute its mass from the
    // fixtures, hence the invalidated mass. Restoring the velocity does not set a newly static
    // body moving, since the solver ignores velocities given to static bodies.
    if (type != m_body->GetType() || m_owner.FreezeRotation() != m_body->IsFixedRotation()) {
        MarkPhysicsChanged();
        m_owner.m_changeStamp = SleepRevision();
        KeepingVelocity(*m_body, [&] {
            m_body->SetType(type);
            m_body->SetFixedRotation(m_owner.FreezeRotation());
        });
        InvalidateMass();
    }
    m_body->SetLinearDamping(std::max(m_owner.LinearDamping(), 0.0f));
    m_body->SetAngularDamping(std::max(m_owner.AngularDamping(), 0.0f));
    m_body->SetGravityScale(m_owner.GravityScale());
    m_body->SetBullet(m_owner.CollisionDetectionMode() == CollisionDetectionMode2D::Continuous);
    m_body->SetSleepingAllowed(m_owner.SleepMode() != RigidbodySleepMode2D::NeverSleep);
    m_freeAxes = {FreeUnless(m_owner.Constraints(), RigidbodyConstraints2D::FreezePositionX),
        FreeUnless(m_owner.Constraints(), RigidbodyConstraints2D::FreezePositionY)};
    m_holdsAxis = m_freeAxes != Vec2(1.0f);
    // A newly frozen axis makes the body busy even in a step that begins with everything asleep.
    ListIfBusy();
}

void BodyProxy::UpdateDepth()
{
    // The count includes this body itself: with two bodies above, 3 - 1 = 2.
    m_depth = static_cast<int>(m_owner.GetComponentsInParent<Rigidbody2D>().size()) - 1;
    m_world->InvalidateBodyOrder();
}

void BodyProxy::Attach(ColliderProxy& collider)
{
    m_colliders.push_back(&collider);
    InvalidateMass();
}

void BodyProxy::Detach(ColliderProxy& collider)
{
    std::erase(m_colliders, &collider);
    InvalidateMass();
}

void BodyProxy::DestroyFixture(b2Fixture* fixture)
{
    MarkPhysicsChanged();
    m_owner.m_changeStamp = SleepRevision();
    KeepingVelocity(*m_body, [&] { m_body->DestroyFixture(fixture); });
}

void BodyProxy::ListIfBusy()
{
    if (!m_isListed && IsBusyInStillStep()) {
        m_isListed = true;
        m_world->ListBusy(*this);
    }
}

void BodyProxy::OnTransformChanged()
{
    // The world's own writing of the solver's pose is no change for the solver.
    if (!m_isWritingTransform && !std::exchange(m_isChangeMarked, true)) {
        m_world->MarkChanged(*this);
    }
}

void BodyProxy::ReadChangedTransform()
{
    // The version is taken even when the pose is refused, so a refused pose is not tried again
    // until the transform next changes.
    m_seenVersion = m_transform.Version();
    // The call stands before the `||` so that it runs even when the body was already placed.
    m_isPlaced = MoveToTransform(*m_body, m_transform, true) || m_isPlaced;
}

void BodyProxy::UpdateStaleMass()
{
    m_isMassStale = false;
    // Triggers add no mass beside solid colliders, but a body with nothing else takes its mass and
    // centre from them.
    const bool onlyTriggers = std::ranges::all_of(m_colliders, &ColliderProxy::IsTrigger);
    Geometry::MassProperties total;
    for (const ColliderProxy* collider : m_colliders) {
        // With an explicit mass the density cancels out, since only the centre and the inertia per
        // unit of mass are used.
        const float density = m_owner.m_useAutoMass ? std::max(collider->Component().Density(), 0.0f) : 1.0f;
        for (const PhysicsShape2D& shape : collider->Shapes().shapes) {
            total.Add(shape, onlyTriggers || !collider->IsTrigger() ? density : 0.0f);
        }
    }

    // Without shapes an automatic mass stays what it last was.
    const bool hasShapes = total.mass > 0.0f && std::isfinite(total.inertia);
    m_owner.m_mass = Clamp(hasShapes && m_owner.m_useAutoMass ? total.mass : m_owner.m_mass, MinimumMass, MaximumMass);
    m_localCenter = hasShapes ? total.moment / total.mass : Vec2();
    const float shift = SqrLength(m_localCenter);
    // `total.inertia` is about the body's origin; taking off the squared distance to the centre
    // moves it there. A 2 by 1 box centred at (3, 0) with density 1 has mass 2 and inertia 18.83,
    // so the spread is 9.417 - 9 = 0.417. With an explicit mass of 4, `m_inertia` is 1.67 and the
    // solver gets 1.67 + 36 = 37.67.
    const float spread = hasShapes ? total.inertia / total.mass - shift : ShapelessInertia;
    // The solver takes the shift off again, and rounding must leave something.
    m_inertia = m_owner.m_mass * std::max(spread, 1.0e-4f * (1.0f + shift));

    const b2MassData data{m_owner.m_mass, ToBox2D(m_localCenter), m_inertia + m_owner.m_mass * shift};
    KeepingVelocity(*m_body, [&] { m_body->SetMassData(&data); });
}

void BodyProxy::AfterStepOfStirred(float maxSpeed, std::uint64_t step)
{
    // The move ends before the speed is constrained, so that the cap and the frozen axes apply to
    // the restored velocity, not to the one that carried the body.
    if (m_targetPosition || m_targetAngle) {
        EndMove();
    }
    if (m_body->IsAwake()) {
        if (!m_wasAwake) {
            MarkPhysicsChanged();
            m_owner.m_changeStamp = SleepRevision();
        }
        Constrain(maxSpeed);
    }
    // Zeroing the velocity is not enough, as contacts and joints can still shift the body within
    // the step. With X frozen, a body that went from (2, 5) to (2.3, 4.6) is put at (2, 4.6).
    if (m_freeAxes != Vec2(1.0f) && m_owner.IsDynamic()) {
        const Vec2 moved = ToVec2(m_body->GetPosition()) - m_positionBeforeStep;
        m_body->SetTransform(ToBox2D(m_positionBeforeStep + moved * m_freeAxes), m_body->GetAngle());
    }
    // A body above this one may have carried the transform off. A dynamic body takes it back; any other follows.
    const bool moved = ToVec2(m_body->GetPosition()) != m_positionBeforeStep || m_body->GetAngle() != m_angleBeforeStep;
    // A body placed since the last step counts as moved by this one, whose searches and answers the placing may change.
    if (std::exchange(m_isPlaced, false) || moved) {
        m_movedInStep = step;
        m_world->NoteMoved(*this);
    }
    if (moved || (m_depth > 0 && m_owner.IsDynamic() && m_seenVersion != m_transform.Version())) {
        WriteTransform();
    }
}

void BodyProxy::StartMove(float seconds)
{
    m_velocityBeforeMove = ToVec2(m_body->GetLinearVelocity());
    m_spinBeforeMove = m_body->GetAngularVelocity();
    if (m_targetPosition) {
        // From (1, 0) to (2, 0) in a step of 0.02 seconds takes a velocity of (50, 0). Gravity and
        // damping are switched off because they would bend or shorten the way. The speed cap still
        // applies afterwards, and `EndMove` drops the target whether or not it was reached.
        m_body->SetLinearVelocity(ToBox2D((*m_targetPosition - ToVec2(m_body->GetPosition())) / seconds));
        m_body->SetGravityScale(0.0f);
        m_body->SetLinearDamping(0.0f);
    }
    if (m_targetAngle) {
        m_body->SetAngularVelocity(DeltaAngle(m_body->GetAngle() * Rad2Deg, *m_targetAngle) * Deg2Rad / seconds);
        m_body->SetAngularDamping(0.0f);
    }
}

void BodyProxy::EndMove()
{
    if (std::exchange(m_targetPosition, std::nullopt)) {
        m_body->SetLinearVelocity(ToBox2D(m_velocityBeforeMove));
    }
    if (std::exchange(m_targetAngle, std::nullopt)) {
        m_body->SetAngularVelocity(m_spinBeforeMove);
    }
    // Brings back the gravity scale and damping that `StartMove` zeroed.
    ApplySettings();
}

void BodyProxy::CapSpeed(Vec2 velocity, float maxSpeed)
{
    m_body->SetLinearVelocity(ToBox2D(ClampLength(velocity, maxSpeed)));
}

void BodyProxy::ConstrainHeldAxes(float maxSpeed)
{
    const Vec2 velocity = ToVec2(m_body->GetLinearVelocity());
    const Vec2 allowed = velocity * m_freeAxes;
    if (SqrLength(allowed) > maxSpeed * maxSpeed) {
        m_body->SetLinearVelocity(ToBox2D(ClampLength(allowed, maxSpeed)));
    } else if (allowed != velocity) {
        // Setting a velocity also restarts the body's wait for sleep, so leave a resting one alone.
        const bool isResting = Length(allowed) < b2_linearSleepTolerance;
        // The solver stores a zero velocity without waking the body or restarting that wait.
        m_body->SetLinearVelocity(ToBox2D(isResting ? Vec2() : allowed));
    }
}

void BodyProxy::WriteTransform()
{
    m_isWritingTransform = true;
    m_transform.SetPositionAndAngle(ToVec2(m_body->GetPosition()), m_body->GetAngle() * Rad2Deg);
    m_isWritingTransform = false;
    // Taken after the write, which changes the version; otherwise the next `ReadTransform` would
    // treat the solver's own pose as new.
    m_seenVersion = m_transform.Version();
    for (ColliderProxy* collider : m_colliders) {
        collider->AcceptTransform();
    }
}

} // namespace tarnwick
