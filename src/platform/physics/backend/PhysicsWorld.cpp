/*
 * Runs one solver world and answers queries on it. Simulate reads changed settings and transforms,
 * prepares bodies and joints, steps the solver, lets the bodies take up the result, and only then
 * breaks joints and delivers contacts to handlers. Queries read changed transforms first too, so
 * they see the scene as it stands between steps. The lists hold plain pointers, so a proxy must be
 * removed before it dies. Revisions compared with remembered ones let a step in which everything
 * sleeps skip much of this work.
 */
#include "platform/physics/backend/PhysicsWorld.h"

#include "platform/Engine.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/PhysicsScene2D.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/JointProxy.h"
#include "platform/physics/backend/PhysicsSettings.h"

namespace tarnwick {

namespace {

/// How far an endless cast goes.
constexpr float FarthestCast = 1.0e5f;

struct SharedState {
    std::shared_ptr<PhysicsWorld> mainWorld = std::make_shared<PhysicsWorld>();
    std::vector<Ref<ConstantForce2D>> constantForces;
};

EngineLocal<SharedState> shared;

struct ColliderCollector final : b2QueryCallback {
    explicit ColliderCollector(std::vector<ColliderProxy*>& into)
        : found(into)
    {
    }

    bool ReportFixture(b2Fixture* fixture) override
    {
        // A collider with several fixtures is reported once for each; CollidersNear removes the
        // repeats.
        found.push_back(&ColliderProxy::Of(*fixture));
        return true;
    }

    std::vector<ColliderProxy*>& found;
};

bool Passes(const ColliderProxy& collider, const ContactFilter2D& filter)
{
    return (filter.useTriggers || !collider.IsTrigger())
        && filter.layerMask.Contains(collider.Component().GetGameObject()->Layer());
}

std::optional<Geometry::CastHit> CastAgainst(
    const ColliderProxy& collider, Vec2 origin, float radius, Vec2 direction, float distance)
{
    std::optional<Geometry::CastHit> nearest;
    for (const PhysicsShape2D& shape : collider.Shapes().shapes) {
        const PhysicsShape2D placed = Geometry::Transformed(shape, FrameOf(*collider.Body()));
        const auto hit = Geometry::Cast(placed, origin, radius, direction, distance);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

} // namespace

PhysicsWorld::PhysicsWorld()
{
    Renew();
}

// Replaces the solver and all that hangs on it. The ground is the fixed body for joints tied to
// the world, and it dies with the old solver. The remembered revisions are set to all ones, which
// stands for no revision yet, so the next IsAsleep and the next step work afresh.
void PhysicsWorld::Renew()
{
    m_solver = std::make_unique<b2World>(ToBox2D(PhysicsSettings::Current().gravity));
    m_solver->SetContactListener(&m_contacts);
    m_solver->SetContactFilter(&m_contacts);
    const b2BodyDef definition;
    m_ground = m_solver->CreateBody(&definition);
    m_isUsed = false;
    m_asleepRevision = ~std::uint64_t{0};
    m_solverRevision = ~std::uint64_t{0};
    m_solverSeconds = 0.0f;
    ApplySettings();
}

// Must come before the new body, joint or collider is added, since afterwards the world is no
// longer empty. The single body allowed in the count is the ground. A fresh solver carries over
// nothing from earlier contents, such as the order of its contacts; during a solver step or while
// handlers run, the old one stays.
void PhysicsWorld::RenewIfEmpty()
{
    const bool isEmpty = m_bodies.empty() && m_colliders.empty() && m_joints.empty() && m_solver->GetBodyCount() == 1
        && m_solver->GetJointCount() == 0 && m_ground->GetFixtureList() == nullptr;
    if (m_isUsed && isEmpty && !m_isSimulating && !m_solver->IsLocked()) {
        Renew();
    }
    m_isUsed = true;
}

const std::shared_ptr<PhysicsWorld>& PhysicsWorld::Main()
{
    return shared->mainWorld;
}

const std::shared_ptr<PhysicsWorld>& PhysicsWorld::Of(const Component& component)
{
    const Ref<PhysicsScene2D> scene = component.GetComponentInParent<PhysicsScene2D>();
    if (scene && !scene->m_world) {
        scene->m_world = std::make_shared<PhysicsWorld>();
    }
    return scene ? scene->m_world : Main();
}

std::vector<Ref<ConstantForce2D>>& PhysicsWorld::ConstantForces()
{
    return shared->constantForces;
}

void PhysicsWorld::NotifyEach(Ref<GameObject> object, void (*call)(Component&, const void*), const void* each)
{
    // A component that a handler adds does not hear this call.
    const std::size_t count = object ? object->Components().size() : 0;
    // The reference and the size are looked at again in each round, because a handler may destroy
    // the object or remove components.
    for (std::size_t i = 0; object && i < std::min(count, object->Components().size()); ++i) {
        try {
            call(*object->Components()[i], each);
        } catch (...) {
            Log::CurrentException("A physics handler failed");
        }
    }
}

void PhysicsWorld::Simulate(float seconds)
{
    if (m_isSimulating) {
        throw std::logic_error("A physics handler cannot step its own world");
    }
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) {
        return;
    }
    const PhysicsSettings& settings = PhysicsSettings::Current();
    // The speed that covers maxTranslation in one step: 2 units in 0.02 seconds would be 100 units
    // a second.
    const float maxSpeed = settings.maxTranslation / seconds;
    m_stepsPerSecond = 1.0f / seconds;
    ++m_steps;
    ApplySettings();
    Synchronise();
    ApplyConstantForces();
    // Renumbering after the sort lets partial lists, such as the busy and changed bodies, be put
    // into the same order as m_bodies.
    if (std::exchange(m_isBodyOrderStale, false)) {
        std::ranges::stable_sort(m_bodies, {}, &BodyProxy::Depth);
        for (std::size_t i = 0; i < m_bodies.size(); ++i) {
            m_bodies[i]->SetOrder(i);
        }
    }
    // A sleeping body has no speed to hold back, and its pose before the step is wanted only if a body wakes first.
    const bool startsStill = IsAsleep();
    const std::uint64_t sleepRevision = SleepRevision();
    const int contactCount = m_solver->GetContactCount();
    bool isMovingBody = false;
    if (startsStill) {
        // Only the listed bodies have anything to do in a still step; the others' poses are kept if one wakes.
        std::erase_if(m_busyBodies, [](BodyProxy* body) {
            const bool isBusy = body->IsBusyInStillStep();
            if (!isBusy) {
                body->Unlist();
            }
            return !isBusy;
        });
        std::ranges::sort(m_busyBodies, {}, &BodyProxy::Order);
        for (BodyProxy* body : m_busyBodies) {
            body->UpdateMass();
            if (body->IsMoving()) {
                isMovingBody = true;
                body->BeforeStep(seconds, maxSpeed);
            }
        }
    } else {
        for (BodyProxy* body : m_bodies) {
            body->UpdateMass();
            body->BeforeStep(seconds, maxSpeed);
        }
    }
    for (JointProxy* joint : m_joints) {
        joint->BeforeStep();
    }
    // Done here and not left to the solver's step, so that the contact count below already
    // includes new pairs.
    FindNewContacts(*m_solver);
    // Only a body moved to a pose, a new contact or a change that the sleep revision tells can have woken one.
    const bool isStill = startsStill
        && ((!isMovingBody && SleepRevision() == sleepRevision && m_solver->GetContactCount() == contactCount)
            || !HasAwakeBody(*m_solver));
    // These bodies were passed over above because the step seemed still; the moving ones have
    // already had their BeforeStep.
    if (startsStill && !isStill) {
        for (BodyProxy* body : m_bodies) {
            if (!body->IsMoving()) {
                body->NoteAsleepBeforeStep();
                body->KeepPoseBeforeStep();
            }
        }
    }

    // With every body asleep the solver's step changes nothing: it walks its bodies and contacts to find none awake.
    // Only a contact that waits to be filtered again has anything to do then, and only a change that moves the sleep
    // revision marks one; a step of another length would leave its length behind for the next.
    const bool leavesSolverAsItIs = isStill && SleepRevision() == m_solverRevision && seconds == m_solverSeconds;
    if (!leavesSolverAsItIs) {
        m_solverRevision = SleepRevision();
        m_solverSeconds = seconds;
        m_solver->Step(seconds, settings.velocityIterations, settings.positionIterations);
    }
    if (!isStill) {
        MarkBodiesMoved();
    }

    // A step that begins with every body asleep moves none, so only a body with a move to undo or an axis to hold has
    // anything to do after it.
    m_movedBodies.clear();
    for (BodyProxy* body : isStill ? m_busyBodies : m_bodies) {
        if (!isStill || body->HasWorkAfterStillStep()) {
            body->AfterStep(maxSpeed, m_steps);
        }
    }
    // Nothing wakes in a step that began with every body asleep.
    m_wasAsleep = isStill || !HasAwakeBody(*m_solver);
    // Together with m_wasAsleep this lets IsAsleep answer from memory until the sleep revision
    // moves on.
    m_asleepRevision = SleepRevision();
    m_contacts.AfterStep(*this, isStill, m_wasAsleep, m_steps);
    // From here handlers run, and the flag keeps them from stepping this world or having its
    // solver replaced.
    m_isSimulating = true;
    // A joint breaks only while one of its bodies is awake.
    if (!isStill) {
        BreakOverloadedJoints();
    }
    m_contacts.Deliver();
    m_isSimulating = false;
}

bool PhysicsWorld::IsAsleep()
{
    if (m_asleepRevision != SleepRevision()) {
        m_wasAsleep = !HasAwakeBody(*m_solver);
        m_asleepRevision = SleepRevision();
    }
    return m_wasAsleep;
}

void PhysicsWorld::Synchronise()
{
    // Only the transforms that changed since they were last read: each tells its proxies. They are read in the order of
    // the lists of all bodies and colliders, since a teleport may make contacts, whose order the solver keeps.
    if (!m_changedBodies.empty()) {
        // The swap leaves m_changedBodies empty, so a body that is marked while this list is read
        // is kept for the next time. The mark is cleared before the read for the same reason.
        m_readBodies.swap(m_changedBodies);
        std::ranges::sort(m_readBodies, {}, &BodyProxy::Order);
        for (BodyProxy* body : m_readBodies) {
            body->ClearChangeMark();
            body->ReadTransform();
        }
        m_readBodies.clear();
    }
    if (!m_changedColliders.empty()) {
        m_readColliders.swap(m_changedColliders);
        std::ranges::sort(m_readColliders, {}, &ColliderProxy::Serial);
        for (ColliderProxy* collider : m_readColliders) {
            collider->ClearChangeMark();
            collider->ReadTransform();
        }
        m_readColliders.clear();
    }
    RebuildStaleColliders();
}

void PhysicsWorld::CatchUp()
{
    if (m_solver->IsLocked()) {
        throw std::logic_error("The solver cannot be caught up inside its own step");
    }
    Synchronise();
    FindNewContacts(*m_solver);
}

void PhysicsWorld::RebuildStaleColliders()
{
    // Rebuild answers whether the collider is done with; one that answers false stays listed and
    // is tried again.
    std::erase_if(m_staleColliders, [](ColliderProxy* collider) { return collider->Rebuild(); });
}

void PhysicsWorld::ApplySettings()
{
    const PhysicsSettings& settings = PhysicsSettings::Current();
    // The solver applies gravity to awake bodies alone, so sleepers are woken, or they would stay
    // hanging.
    if (ToVec2(m_solver->GetGravity()) != settings.gravity) {
        MarkPhysicsChanged();
        m_solver->SetGravity(ToBox2D(settings.gravity));
        for (BodyProxy* body : m_bodies) {
            body->Body().SetAwake(true);
        }
    }
    // Each world remembers the revision that it applied last, so worlds notice a change of the
    // shared matrix independently.
    if (std::exchange(m_matrixRevision, settings.matrixRevision) != settings.matrixRevision) {
        for (ColliderProxy* collider : m_colliders) {
            collider->Refilter();
        }
    }
}

std::vector<ColliderProxy*> PhysicsWorld::CollidersNear(const Rect& area) const
{
    std::vector<ColliderProxy*> found;
    CollidersNear(area, found);
    return found;
}

void PhysicsWorld::CollidersNear(const Rect& area, std::vector<ColliderProxy*>& found) const
{
    found.clear();
    ColliderCollector collector(found);
    // The solver answers by its enlarged bounds, so the result may hold colliders that are merely
    // close; Overlap and Cast test the shapes themselves. Sorting by serial number gives a fixed
    // order and brings repeats together for unique.
    m_solver->QueryAABB(&collector, {ToBox2D(area.Min()), ToBox2D(area.Max())});
    std::ranges::sort(found, {}, &ColliderProxy::Serial);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

std::vector<Ref<Collider2D>> PhysicsWorld::Overlap(
    std::span<const PhysicsShape2D> shapes, const ContactFilter2D& filter)
{
    if (shapes.empty() || !std::ranges::all_of(shapes, Geometry::IsUsable)) {
        return {};
    }
    Synchronise();
    std::vector<Ref<Collider2D>> found;
    for (const ColliderProxy* collider : CollidersNear(Geometry::Bounds(shapes))) {
        if (Passes(*collider, filter) && AreWithin({shapes}, collider->Shapes(), 0.0f)) {
            found.push_back(&collider->Component());
        }
    }
    return found;
}

std::vector<RaycastHit2D> PhysicsWorld::Cast(
    Vec2 origin, float radius, Vec2 direction, float distance, const ContactFilter2D& filter)
{
    direction = Normalized(direction);
    distance = Clamp(distance, 0.0f, FarthestCast);
    // The whole swept path, used to find candidates: from (0, 0) along (3, 4) for 10 units, the
    // direction becomes (0.6, 0.8) and the path ends at (6, 8). An infinite distance has been cut
    // to FarthestCast.
    const PhysicsShape2D path{{origin, origin + direction * distance}, radius};
    if (!Geometry::IsUsable(path)) {
        return {};
    }
    Synchronise();
    std::vector<RaycastHit2D> hits;
    for (const ColliderProxy* collider : CollidersNear(Geometry::Bounds({&path, 1}))) {
        if (!Passes(*collider, filter)) {
            continue;
        }
        if (const auto hit = CastAgainst(*collider, origin, radius, direction, distance)) {
            const Vec2 center = origin + direction * hit->distance;
            // The contact lies one radius from the circle's centre, against the normal: centre (2,
            // 0), radius 0.5 and normal (-1, 0) give (2.5, 0). A cast that starts in touch has not
            // travelled, so the collider's closest point is taken instead.
            const Vec2 point
                = hit->distance > 0.0f ? center - hit->normal * radius : collider->Component().ClosestPoint(center);
            hits.push_back({&collider->Component(), collider->Rigidbody(), point, hit->normal, center, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
    return hits;
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& definition)
{
    RenewIfEmpty();
    return m_solver->CreateBody(&definition);
}

void PhysicsWorld::Add(BodyProxy& body)
{
    // One past the last, since removals leave gaps: orders 0, 1 and 4 give 5. RenewIfEmpty is not
    // called here, because CreateBody calls it before making the solver's body.
    body.SetOrder(m_bodies.empty() ? 0 : m_bodies.back()->Order() + 1);
    m_bodies.push_back(&body);
}

void PhysicsWorld::Remove(BodyProxy& body)
{
    std::erase(m_bodies, &body);
    std::erase(m_changedBodies, &body);
    std::erase(m_busyBodies, &body);
    std::erase(m_movedBodies, &body);
}

void PhysicsWorld::Add(JointProxy& joint)
{
    RenewIfEmpty();
    m_joints.push_back(&joint);
}

std::uint64_t PhysicsWorld::Add(ColliderProxy& collider)
{
    RenewIfEmpty();
    MarkPhysicsChanged();
    m_colliders.push_back(&collider);
    // Numbers only grow, and a renewed solver does not restart them, so a newer collider sorts
    // after the older ones.
    return ++m_lastSerial;
}

void PhysicsWorld::Remove(ColliderProxy& collider)
{
    MarkPhysicsChanged();
    m_contacts.Forget(collider);
    std::erase(m_colliders, &collider);
    std::erase(m_staleColliders, &collider);
    std::erase(m_changedColliders, &collider);
}

void PhysicsWorld::ApplyConstantForces()
{
    for (const Ref<ConstantForce2D>& push : ConstantForces()) {
        const Ref<Rigidbody2D> body = push->GetComponent<Rigidbody2D>();
        // The list of constant forces is shared by the worlds, so each picks out those whose body
        // is its own.
        if (const BodyProxy* proxy = BodyProxy::Of(body); proxy != nullptr && &proxy->World() == this) {
            body->AddForce(push->Force());
            body->AddRelativeForce(push->RelativeForce());
            body->AddTorque(push->Torque());
        }
    }
}

void PhysicsWorld::BreakOverloadedJoints()
{
    // Collected first, because destroying a joint takes its proxy off m_joints. A handler may also
    // destroy a joint further down this list, hence the check of each reference.
    std::vector<Ref<Joint2D>> broken;
    for (const JointProxy* joint : m_joints) {
        if (joint->IsOverloaded()) {
            broken.push_back(&joint->Component());
        }
    }
    for (const Ref<Joint2D>& joint : broken) {
        if (joint) {
            Notify(joint->GetGameObject(), [&joint](Component& component) { component.OnJointBreak2D(joint); });
            DestroyImmediate(joint);
        }
    }
}

} // namespace tarnwick
