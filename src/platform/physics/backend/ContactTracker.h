#pragma once

#include "platform/physics/Collision2D.h"
#include "platform/physics/backend/Box2D.h"

#include <deque>
#include <map>
#include <set>

namespace tarnwick {

class BodyProxy;
class ColliderProxy;
class PhysicsWorld;

/// Names a pair of colliders. Its order, by their serial numbers, is the order of delivery.
struct ContactKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool isTrigger = false;

    auto operator<=>(const ContactKey&) const = default;
};

/// Turns the solver's contacts between fixtures into enter, stay and exit between colliders, and finds the triggers'
/// overlaps itself, because the solver looks only at pairs with a dynamic body.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    /// Queues what the step has changed. `wasStill`: the step began with every body asleep; `isAsleep`: it ended so.
    /// `step`: the world's count of steps, by which it marks the bodies that the step moved.
    void AfterStep(PhysicsWorld& world, bool wasStill, bool isAsleep, std::uint64_t step);
    /// Calls the components. Inside a handler it returns at once, and the outer call does the work.
    void Deliver();
    /// The collider is leaving the world: queues an exit for each of its contacts.
    void Forget(ColliderProxy& collider);
    std::vector<Ref<Collider2D>> ContactsOf(const ColliderProxy& collider) const;

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        /// Null once either collider has left the world.
        ColliderProxy* proxy = nullptr;
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> rigidbody;
    };

    struct Pair {
        Side first;
        Side second;
        /// The solver's touching contacts between the two.
        int touching = 0;
        /// The latest step in which a trigger pair overlapped, or a solid one was queued.
        int step = 0;
        bool hasEntered = false;
        /// The latest answer to whether a solid pair that the solver let go of is still in touch, and the gap, the
        /// physics and sleep revisions and the world's step that it was worked out for.
        bool wasInTouch = false;
        float touchGap = 0.0f;
        std::uint64_t touchRevision = ~std::uint64_t{0};
        std::uint64_t touchSleepRevision = ~std::uint64_t{0};
        std::uint64_t touchStep = 0;
        // As the first collider sees them.
        Vec2 relativeVelocity;
        std::vector<ContactPoint2D> points;
    };

    struct Notice {
        Phase phase;
        ContactKey key;
    };

    /// A trigger's latest search: the area that it searched, what it found near and what it found in touch.
    struct TriggerSearch {
        ColliderProxy* trigger = nullptr;
        bool isDone = false;
        Rect area;
        std::vector<ColliderProxy*> near;
        std::vector<ContactKey> overlapping;
    };

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    static ContactKey KeyOf(const ColliderProxy& a, const ColliderProxy& b, bool isTrigger);
    static void Record(Pair& pair, b2Contact& contact);
    static void RecordAfresh(Pair& pair);
    static void Tell(Phase phase, bool isTrigger, const Pair& pair, bool isFirst);

    Pair& Open(ColliderProxy& a, ColliderProxy& b, bool isTrigger);
    void Unlink(const ContactKey& key, Pair& pair);
    /// Searches again around the triggers whose surroundings the step may have changed.
    void FindTriggerOverlaps(PhysicsWorld& world, std::uint64_t step);
    /// Whether the step moved neither the trigger, nor its area, nor anything that its latest search found near it.
    bool IsSearchStill(const TriggerSearch& search, const Rect& area, std::uint64_t step) const;
    /// Whether something that the step moved may have come near the area, by the solver's bounds of its fixtures.
    bool MayHaveComeNear(PhysicsWorld& world, const Rect& area, std::uint64_t step);
    /// Among the colliders near the trigger (`m_near`). A collider that the search found near too and that the step
    /// moved no more than the trigger touches it as it did then.
    void FindOverlaps(ColliderProxy& trigger, const TriggerSearch& search, std::uint64_t step);
    /// `AreInTouch` for a solid pair, answered again from the last time while nothing has changed.
    bool IsStillInTouch(Pair& pair, float gap, bool isStill) const;
    /// False when the pair needs no more watching.
    bool Review(const ContactKey& key, Pair& pair);
    void QueueStays(const ColliderProxy& collider);
    void Deliver(const Notice& notice);

    std::map<ContactKey, Pair> m_pairs;
    /// The pairs that may have entered or left: new ones, triggers, and those that the solver has let go of.
    std::set<ContactKey> m_watched;
    std::deque<Notice> m_notices;
    int m_step = 0;
    /// The colliders near a trigger, kept so that a resting trigger's search in every step does not allocate.
    std::vector<ColliderProxy*> m_near;
    /// The trigger pairs in touch at the latest search, and the physics revision after it: while nothing has changed,
    /// a step that began with every body asleep finds the same.
    std::vector<ContactKey> m_overlapping;
    std::uint64_t m_overlapRevision = ~std::uint64_t{0};
    /// Every trigger by serial number, with its latest search, and the sleep revision that the list and the searches
    /// hold for: no collider has come, gone, changed or been placed since.
    std::vector<TriggerSearch> m_searches;
    std::uint64_t m_searchRevision = ~std::uint64_t{0};
    /// The solver's bounds of the fixtures of the bodies that the step moved, gathered for the step once a trigger
    /// asks; none when they are too many to be worth it.
    std::vector<b2AABB> m_movedBounds;
    std::uint64_t m_movedBoundsStep = 0;
    bool m_areManyMoved = false;
    /// The colliders that a component hears the stays of, as of the stay hearing and sleep revisions.
    std::vector<const ColliderProxy*> m_hearers;
    std::pair<std::uint64_t, std::uint64_t> m_hearersRevision{~std::uint64_t{0}, ~std::uint64_t{0}};
    bool m_isStepStill = false;
    /// The world's count of steps at the latest step.
    std::uint64_t m_worldStep = 0;
    bool m_isDelivering = false;
};

} // namespace tarnwick
