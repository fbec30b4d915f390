#pragma once

#include "platform/physics/PhysicsQuery2D.h"
#include "platform/physics/backend/ContactTracker.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BodyProxy;
class ConstantForce2D;
class JointProxy;

/// One solver world with the proxies of the components in it, which share its ownership.
/// The scene is the truth: changes are noted, and reach the solver just before a step or a query.
class PhysicsWorld {
public:
    PhysicsWorld();

    static const std::shared_ptr<PhysicsWorld>& Main();
    /// That of the nearest `PhysicsScene2D` above the component, or else the main one.
    static const std::shared_ptr<PhysicsWorld>& Of(const Component& component);
    /// Calls every component of the object; an exception in one is logged. Called for every contact that begins,
    /// stays or ends, so the call is passed by reference and never copied to the heap.
    template <class Call>
    static void Notify(Ref<GameObject> object, const Call& call)
    {
        NotifyEach(
            object, [](Component& component, const void* each) { (*static_cast<const Call*>(each))(component); },
            &call);
    }

    void Simulate(float seconds);
    /// Brings the solver's poses and shapes up to date with the scene.
    void Synchronise();
    /// Synchronises and turns the pairs that may touch into contacts, as a step does before it moves anything.
    void CatchUp();
    void RebuildStaleColliders();
    void ApplySettings();

    /// The colliders whose bounds come near the area, by serial number.
    std::vector<ColliderProxy*> CollidersNear(const Rect& area) const;
    /// The same into a list of the caller's, whose room is kept for the next time.
    void CollidersNear(const Rect& area, std::vector<ColliderProxy*>& found) const;
    std::vector<Ref<Collider2D>> Overlap(std::span<const PhysicsShape2D> shapes, const ContactFilter2D& filter);
    std::vector<RaycastHit2D> Cast(
        Vec2 origin, float radius, Vec2 direction, float distance, const ContactFilter2D& filter);

    b2World& Solver() { return *m_solver; }
    /// What a joint without a connected body holds on to.
    b2Body& Ground() { return *m_ground; }
    ContactTracker& Contacts() { return m_contacts; }
    const std::vector<ColliderProxy*>& Colliders() const { return m_colliders; }
    /// 0 before the first step.
    float StepsPerSecond() const { return m_stepsPerSecond; }

    /// The solver's body for a new `BodyProxy`. Like every `Add`, it may first renew an emptied world.
    b2Body* CreateBody(const b2BodyDef& definition);
    void Add(BodyProxy& body);
    void Remove(BodyProxy& body);
    void Add(JointProxy& joint);
    void Remove(JointProxy& joint) { std::erase(m_joints, &joint); }
    /// Gives the collider's serial number.
    std::uint64_t Add(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    void MarkStale(ColliderProxy& collider) { m_staleColliders.push_back(&collider); }
    /// The transform changed, and is read again before the solver next needs it.
    void MarkChanged(BodyProxy& body) { m_changedBodies.push_back(&body); }
    void MarkChanged(ColliderProxy& collider) { m_changedColliders.push_back(&collider); }
    /// The body may have something to do in a step that begins with every body asleep.
    void ListBusy(BodyProxy& body) { m_busyBodies.push_back(&body); }
    /// The body moved in the step under way.
    void NoteMoved(BodyProxy& body) { m_movedBodies.push_back(&body); }
    /// The bodies that the latest step moved.
    const std::vector<BodyProxy*>& MovedBodies() const { return m_movedBodies; }
    void InvalidateBodyOrder() { m_isBodyOrderStale = true; }

    /// The enabled constant forces of all worlds.
    static std::vector<Ref<ConstantForce2D>>& ConstantForces();

private:
    static void NotifyEach(Ref<GameObject> object, void (*call)(Component&, const void*), const void* each);

    void Renew();
    /// An empty world starts again with a new solver, so that a level plays out the same whatever came before it:
    /// the solver numbers its shapes from a list of freed numbers and remembers the last step's length, and both
    /// change which shape of a pair comes first and how contacts are solved. Runs before anything is added.
    void RenewIfEmpty();
    void ApplyConstantForces();
    void BreakOverloadedJoints();
    /// Whether no body is awake, kept from the end of the latest step while nothing has woken a body since.
    bool IsAsleep();

    ContactTracker m_contacts;
    std::unique_ptr<b2World> m_solver;
    b2Body* m_ground = nullptr;
    /// Ancestors first, so that a transform is written after those above it.
    std::vector<BodyProxy*> m_bodies;
    std::vector<ColliderProxy*> m_colliders;
    std::vector<ColliderProxy*> m_staleColliders;
    /// Those whose transforms the game has changed since they were last read, and the lists being read.
    std::vector<BodyProxy*> m_changedBodies;
    std::vector<ColliderProxy*> m_changedColliders;
    std::vector<BodyProxy*> m_readBodies;
    std::vector<ColliderProxy*> m_readColliders;
    /// The bodies that may be busy in a still step, among others no longer so, each once.
    std::vector<BodyProxy*> m_busyBodies;
    std::vector<BodyProxy*> m_movedBodies;
    std::vector<JointProxy*> m_joints;
    std::uint64_t m_lastSerial = 0;
    int m_matrixRevision = 0;
    float m_stepsPerSecond = 0.0f;
    std::uint64_t m_steps = 0;
    /// Whether every body slept at the end of the latest step, and the sleep revision then.
    bool m_wasAsleep = false;
    std::uint64_t m_asleepRevision = ~std::uint64_t{0};
    bool m_isBodyOrderStale = false;
    bool m_isSimulating = false;
    bool m_isUsed = false;
    /// The sleep revision just before the solver's latest step, and that step's length.
    std::uint64_t m_solverRevision = ~std::uint64_t{0};
    float m_solverSeconds = 0.0f;
};

} // namespace tarnwick
