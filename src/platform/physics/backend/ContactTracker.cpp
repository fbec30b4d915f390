#include "platform/physics/backend/ContactTracker.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/PhysicsSettings.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

namespace {

/// The contacts a collider's list has room for when it first touches another.
constexpr std::size_t FirstContactsRoom = 4;

bool IsKeptApartByJoint(b2Body& a, const b2Body& b)
{
    for (const b2JointEdge* edge = a.GetJointList(); edge != nullptr; edge = edge->next) {
        if (edge->other == &b && !edge->joint->GetCollideConnected()) {
            return true;
        }
    }
    return false;
}

/// Whether two colliders may touch at all: both have bodies, not the same one, they accept each other and no joint
/// keeps them apart.
bool MayTouch(const ColliderProxy& a, const ColliderProxy& b)
{
    return a.Body() != nullptr && b.Body() != nullptr && a.Body() != b.Body() && a.Accepts(b)
        && !IsKeptApartByJoint(*a.Body(), *b.Body());
}

bool AreInTouch(const ColliderProxy& a, const ColliderProxy& b, float gap)
{
    return MayTouch(a, b) && AreWithin(a.Shapes(), b.Shapes(), gap);
}

/// What lies near a trigger touches it. A body afloat in a pool lies inside it, step after step, which a point of
/// it clearly inside the pool tells for less than the search for the distance between them.
bool TouchesTrigger(const ColliderProxy& trigger, const ColliderProxy& other)
{
    if (!MayTouch(trigger, other)) {
        return false;
    }
    const PlacedShapes triggerShapes = trigger.Shapes();
    const PlacedShapes otherShapes = other.Shapes();
    return HasPointClearlyInside(otherShapes, triggerShapes) || AreWithin(triggerShapes, otherShapes, 0.0f);
}

bool IsStatic(const ColliderProxy& collider)
{
    return collider.Body()->GetType() == b2_staticBody;
}

bool IsAwake(const ColliderProxy& collider)
{
    return collider.Body() != nullptr && collider.Body()->IsAwake();
}

bool IsMoved(const ColliderProxy& collider, std::uint64_t step)
{
    return collider.Carrier() != nullptr && collider.Carrier()->MovedInStep() == step;
}

/// The solver keeps a fixture's places in its tree of bounds to itself.
struct FixtureProxies : b2Fixture {
    static std::span<const b2FixtureProxy> Of(const b2Fixture& fixture)
    {
        return {
            fixture.*(&FixtureProxies::m_proxies), static_cast<std::size_t>(fixture.*(&FixtureProxies::m_proxyCount))};
    }
};

/// Past this many moved bodies or their fixtures, one search of the solver's tree costs less than a look at each.
constexpr std::size_t MostMovedBodies = 12;
constexpr std::size_t MostMovedBounds = 24;

} // namespace

void ContactTracker::AfterStep(PhysicsWorld& world, bool wasStill, bool isAsleep, std::uint64_t step)
{
    ++m_step;
    m_isStepStill = wasStill;
    m_worldStep = step;
    const bool isUnchanged = wasStill && m_overlapRevision == PhysicsRevision()
        && std::ranges::all_of(m_overlapping, [this](const ContactKey& key) { return m_pairs.contains(key); });
    if (isUnchanged) {
        for (const ContactKey& key : m_overlapping) {
            m_pairs.find(key)->second.step = m_step;
        }
    } else {
        m_overlapping.clear();
        FindTriggerOverlaps(world, step);
        m_overlapRevision = PhysicsRevision();
    }
    for (auto key = m_watched.begin(); key != m_watched.end();) {
        key = Review(*key, m_pairs.at(*key)) ? std::next(key) : m_watched.erase(key);
    }
    // A stay is queued only for a pair with a side awake, so a world where every body sleeps has none; nothing wakes
    // in a step that began so.
    if (wasStill || isAsleep) {
        return;
    }
    // The colliders that hear stays are few, and are listed again only when components or colliders change.
    if (m_hearersRevision != std::pair(Component::StayHearingRevision(), SleepRevision())) {
        m_hearers.clear();
        for (const ColliderProxy* collider : world.Colliders()) {
            if (collider->IsHeardBy(Component::CollisionStayHook)) {
                m_hearers.push_back(collider);
            }
        }
        m_hearersRevision = {Component::StayHearingRevision(), SleepRevision()};
    }
    for (const ColliderProxy* collider : m_hearers) {
        if (!collider->contacts.empty()) {
            QueueStays(*collider);
        }
    }
}

void ContactTracker::FindTriggerOverlaps(PhysicsWorld& world, std::uint64_t step)
{
    if (m_searchRevision != SleepRevision()) {
        m_searches.clear();
        for (ColliderProxy* collider : world.Colliders()) {
            if (collider->IsTrigger() && collider->Body() != nullptr) {
                m_searches.push_back({collider});
            }
        }
        m_searchRevision = SleepRevision();
    }
    for (TriggerSearch& search : m_searches) {
        const Rect area = search.trigger->LooseBounds();
        // Nothing has been placed, made, changed or taken away since the search. If the step moved neither the
        // trigger nor what lay near it, and nothing that it moved has come near, what touches it is what touched it.
        const bool isStill = search.isDone && IsSearchStill(search, area, step);
        const bool isKnown = isStill && !MayHaveComeNear(world, area, step);
        if (!isKnown) {
            world.CollidersNear(area, m_near);
        }
        if (isKnown || (isStill && m_near == search.near)) {
            for (const ContactKey& key : search.overlapping) {
                m_pairs.find(key)->second.step = m_step;
            }
            m_overlapping.insert(m_overlapping.end(), search.overlapping.begin(), search.overlapping.end());
            continue;
        }
        const std::size_t first = m_overlapping.size();
        FindOverlaps(*search.trigger, search, step);
        search.area = area;
        search.near = m_near;
        search.overlapping.assign(m_overlapping.begin() + static_cast<std::ptrdiff_t>(first), m_overlapping.end());
        search.isDone = true;
    }
}

bool ContactTracker::IsSearchStill(const TriggerSearch& search, const Rect& area, std::uint64_t step) const
{
    return area == search.area && !IsMoved(*search.trigger, step)
        && std::ranges::none_of(search.near, [step](const ColliderProxy* near) { return IsMoved(*near, step); })
        && std::ranges::all_of(search.overlapping, [this](const ContactKey& key) { return m_pairs.contains(key); });
}

bool ContactTracker::MayHaveComeNear(PhysicsWorld& world, const Rect& area, std::uint64_t step)
{
    // What lies near is what the solver's tree holds within the area. Only a fixture that the step moved can have
    // changed its bounds there, and one that lay near is known to have moved.
    if (m_movedBoundsStep != step) {
        m_movedBoundsStep = step;
        m_movedBounds.clear();
        m_areManyMoved = world.MovedBodies().size() > MostMovedBodies;
        const b2BroadPhase& tree = world.Solver().GetContactManager().m_broadPhase;
        for (std::size_t i = 0; i < world.MovedBodies().size() && !m_areManyMoved; ++i) {
            const BodyProxy* body = world.MovedBodies()[i];
            for (const b2Fixture* fixture = body->Body().GetFixtureList(); fixture != nullptr;
                 fixture = fixture->GetNext()) {
                for (const b2FixtureProxy& proxy : FixtureProxies::Of(*fixture)) {
                    m_movedBounds.push_back(tree.GetFatAABB(proxy.proxyId));
                }
            }
            m_areManyMoved = m_movedBounds.size() > MostMovedBounds;
        }
    }
    if (m_areManyMoved) {
        return true;
    }
    const b2AABB bounds{ToBox2D(area.Min()), ToBox2D(area.Max())};
    return std::ranges::any_of(m_movedBounds, [&bounds](const b2AABB& moved) { return b2TestOverlap(moved, bounds); });
}

void ContactTracker::Deliver()
{
    if (std::exchange(m_isDelivering, true)) {
        return;
    }
    while (!m_notices.empty()) {
        const Notice notice = m_notices.front();
        m_notices.pop_front();
        Deliver(notice);
    }
    m_isDelivering = false;
}

void ContactTracker::Forget(ColliderProxy& collider)
{
    for (const ContactKey& key : std::exchange(collider.contacts, {})) {
        Unlink(key, m_pairs.at(key));
        m_notices.push_back({Phase::Exit, key});
    }
}

std::vector<Ref<Collider2D>> ContactTracker::ContactsOf(const ColliderProxy& collider) const
{
    std::vector<Ref<Collider2D>> others;
    for (const ContactKey& key : collider.contacts) {
        const Pair& pair = m_pairs.at(key);
        others.push_back(pair.first.proxy == &collider ? pair.second.collider : pair.first.collider);
    }
    return others;
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB)
{
    return !fixtureA->IsSensor() && !fixtureB->IsSensor()
        && ColliderProxy::Of(*fixtureA).Accepts(ColliderProxy::Of(*fixtureB));
}

void ContactTracker::BeginContact(b2Contact* contact)
{
    // The solver wakes a sleeping body that a contact begins on, which the step tells.
    MarkBodiesMoved();
    Pair& pair = Open(ColliderProxy::Of(*contact->GetFixtureA()), ColliderProxy::Of(*contact->GetFixtureB()), false);
    ++pair.touching;
    if (!pair.hasEntered) {
        Record(pair, *contact);
    }
}

void ContactTracker::EndContact(b2Contact* contact)
{
    MarkBodiesMoved();
    const ContactKey key
        = KeyOf(ColliderProxy::Of(*contact->GetFixtureA()), ColliderProxy::Of(*contact->GetFixtureB()), false);
    const auto found = m_pairs.find(key);
    if (found != m_pairs.end() && --found->second.touching == 0 && found->second.first.proxy != nullptr) {
        m_watched.insert(key);
    }
}

ContactKey ContactTracker::KeyOf(const ColliderProxy& a, const ColliderProxy& b, bool isTrigger)
{
    return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial()), isTrigger};
}

void ContactTracker::Record(Pair& pair, b2Contact& contact)
{
    if (pair.points.empty()) {
        pair.relativeVelocity
            = ToVec2(pair.second.proxy->Body()->GetLinearVelocity() - pair.first.proxy->Body()->GetLinearVelocity());
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const float towardsFirst = &ColliderProxy::Of(*contact.GetFixtureA()) == pair.first.proxy ? -1.0f : 1.0f;
    const auto count = static_cast<std::size_t>(contact.GetManifold()->pointCount);
    if (pair.points.capacity() < pair.points.size() + count) {
        // Most pairs touch at one or two points: room for both at once, growing as a vector grows beyond them.
        pair.points.reserve(std::max(pair.points.size() + count, 2 * pair.points.capacity()));
    }
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        pair.points.push_back({ToVec2(manifold.points[i]), ToVec2(manifold.normal) * towardsFirst});
    }
}

void ContactTracker::RecordAfresh(Pair& pair)
{
    pair.points.clear();
    const ContactKey key = KeyOf(*pair.first.proxy, *pair.second.proxy, false);
    // The ground touches everything, so walk the contacts of the other side.
    b2Body* body = (IsStatic(*pair.first.proxy) ? pair.second : pair.first).proxy->Body();
    for (b2ContactEdge* edge = body->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (contact.IsTouching()
            && KeyOf(ColliderProxy::Of(*contact.GetFixtureA()), ColliderProxy::Of(*contact.GetFixtureB()), false)
                == key) {
            Record(pair, contact);
        }
    }
}

ContactTracker::Pair& ContactTracker::Open(ColliderProxy& a, ColliderProxy& b, bool isTrigger)
{
    const ContactKey key = KeyOf(a, b, isTrigger);
    const auto [entry, isNew] = m_pairs.try_emplace(key);
    const bool isInOrder = a.Serial() < b.Serial();
    // GCC 12 loses the bodies when a braced list is assigned straight to a conditional: name the side first.
    Side& sideOfA = isInOrder ? entry->second.first : entry->second.second;
    Side& sideOfB = isInOrder ? entry->second.second : entry->second.first;
    sideOfA = Side{&a, &a.Component(), a.Rigidbody()};
    sideOfB = Side{&b, &b.Component(), b.Rigidbody()};
    if (isNew) {
        for (ColliderProxy* side : {&a, &b}) {
            // Most colliders touch a few others at once: room for them is made at the first.
            if (side->contacts.capacity() == 0) {
                side->contacts.reserve(FirstContactsRoom);
            }
            side->contacts.push_back(key);
        }
        m_watched.insert(key);
    }
    return entry->second;
}

void ContactTracker::Unlink(const ContactKey& key, Pair& pair)
{
    for (Side* side : {&pair.first, &pair.second}) {
        if (ColliderProxy* proxy = std::exchange(side->proxy, nullptr)) {
            std::erase(proxy->contacts, key);
        }
    }
    m_watched.erase(key);
}

void ContactTracker::FindOverlaps(ColliderProxy& trigger, const TriggerSearch& search, std::uint64_t step)
{
    // Both lists are in the order of serial numbers.
    const bool isTriggerStill = search.isDone && !IsMoved(trigger, step);
    auto wasNear = search.near.begin();
    for (ColliderProxy* other : m_near) {
        const bool isFoundByOther = other->IsTrigger() && other->Serial() <= trigger.Serial();
        const bool areBothStatic = IsStatic(trigger) && IsStatic(*other);
        if (isFoundByOther || (areBothStatic && !m_pairs.contains(KeyOf(trigger, *other, true)))) {
            continue;
        }
        while (wasNear != search.near.end() && (*wasNear)->Serial() < other->Serial()) {
            ++wasNear;
        }
        const bool isKnown = isTriggerStill && !areBothStatic && wasNear != search.near.end() && *wasNear == other
            && !IsMoved(*other, step);
        const bool isInTouch = isKnown
            ? std::ranges::find(search.overlapping, KeyOf(trigger, *other, true)) != search.overlapping.end()
            : TouchesTrigger(trigger, *other);
        if (isInTouch) {
            Open(trigger, *other, true).step = m_step;
            m_overlapping.push_back(KeyOf(trigger, *other, true));
        }
    }
}

bool ContactTracker::Review(const ContactKey& key, Pair& pair)
{
    const ColliderProxy& first = *pair.first.proxy;
    const ColliderProxy& second = *pair.second.proxy;
    bool continues = pair.step == m_step;
    if (!key.isTrigger) {
        continues = pair.touching > 0
            || (!first.IsTrigger() && !second.IsTrigger()
                && IsStillInTouch(pair, PhysicsSettings::Current().contactOffset, m_isStepStill));
    }

    if (!pair.hasEntered) {
        m_notices.push_back({Phase::Enter, key});
        pair.step = m_step;
    } else if (continues && key.isTrigger
        && (first.IsHeardBy(Component::TriggerStayHook) || second.IsHeardBy(Component::TriggerStayHook))) {
        m_notices.push_back({Phase::Stay, key});
    }
    if (!continues) {
        m_notices.push_back({Phase::Exit, key});
    }
    return continues && pair.touching == 0;
}

bool ContactTracker::IsStillInTouch(Pair& pair, float gap, bool isStill) const
{
    // While nothing has been placed, made or changed since, and no step since has moved either side, the answer holds.
    const auto hasMoved = [&pair](const ColliderProxy& collider) {
        return collider.Carrier() != nullptr && collider.Carrier()->MovedInStep() > pair.touchStep;
    };
    const bool isKnown = (isStill && pair.touchRevision == PhysicsRevision())
        || (pair.touchSleepRevision == SleepRevision() && !hasMoved(*pair.first.proxy)
            && !hasMoved(*pair.second.proxy));
    if (isKnown && pair.touchGap == gap) {
        return pair.wasInTouch;
    }
    pair.wasInTouch = AreInTouch(*pair.first.proxy, *pair.second.proxy, gap);
    pair.touchGap = gap;
    pair.touchRevision = PhysicsRevision();
    pair.touchSleepRevision = SleepRevision();
    pair.touchStep = m_worldStep;
    return pair.wasInTouch;
}

void ContactTracker::QueueStays(const ColliderProxy& collider)
{
    for (const ContactKey& key : collider.contacts) {
        Pair& pair = m_pairs.at(key);
        if (pair.touching > 0 && pair.step != m_step && (IsAwake(*pair.first.proxy) || IsAwake(*pair.second.proxy))) {
            pair.step = m_step;
            RecordAfresh(pair);
            m_notices.push_back({Phase::Stay, key});
        }
    }
}

void ContactTracker::Deliver(const Notice& notice)
{
    const auto found = m_pairs.find(notice.key);
    if (found == m_pairs.end()) {
        return;
    }
    Pair* pair = &found->second;
    Pair ended;
    if (notice.phase == Phase::Exit) {
        Unlink(notice.key, *pair);
        ended = std::move(*pair);
        ended.points.clear();
        ended.relativeVelocity = {};
        m_pairs.erase(found);
        pair = &ended;
    } else if (pair->first.proxy == nullptr) {
        // An earlier handler has taken one of the two out of the world.
        return;
    } else {
        pair->hasEntered = true;
    }
    if (pair->hasEntered) {
        Tell(notice.phase, notice.key.isTrigger, *pair, true);
        Tell(notice.phase, notice.key.isTrigger, *pair, false);
    }
}

void ContactTracker::Tell(Phase phase, bool isTrigger, const Pair& pair, bool isFirst)
{
    const Side& own = isFirst ? pair.first : pair.second;
    const Side& other = isFirst ? pair.second : pair.first;
    if (!own.collider || !other.collider || (phase == Phase::Exit && own.collider->IsDoomed())) {
        return;
    }

    // The collision handed to the handlers keeps its room for the next contact, so that telling one allocates
    // nothing; a handler that keeps it copies it. One told from inside a handler is made apart.
    thread_local Collision2D reused;
    thread_local bool isTelling = false;
    Collision2D nested;
    Collision2D& collision = isTelling ? nested : reused;
    const bool isOutermost = !std::exchange(isTelling, true);
    struct EndTelling {
        bool isOutermost;
        ~EndTelling()
        {
            if (isOutermost) {
                isTelling = false;
            }
        }
    } endTelling{isOutermost};

    const float sign = isFirst ? 1.0f : -1.0f;
    collision.collider = other.collider;
    collision.rigidbody = other.rigidbody;
    collision.gameObject = other.rigidbody ? other.rigidbody->GetGameObject() : other.collider->GetGameObject();
    collision.ownCollider = own.collider;
    collision.ownRigidbody = own.rigidbody;
    collision.relativeVelocity = pair.relativeVelocity * sign;
    collision.contacts.clear();
    collision.contacts.reserve(pair.points.size());
    for (const ContactPoint2D& point : pair.points) {
        collision.contacts.push_back({point.point, point.normal * sign});
    }
    collision.point = pair.points.empty() ? Vec2(0.0f) : collision.contacts.front().point;
    collision.normal = pair.points.empty() ? Vec2(0.0f) : collision.contacts.front().normal;

    static constexpr std::array collisionHooks{
        &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D};
    static constexpr std::array triggerHooks{
        &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D};
    const auto call = [&](Component& component) {
        if (isTrigger) {
            (component.*triggerHooks[static_cast<std::size_t>(phase)])(collision.collider);
        } else {
            (component.*collisionHooks[static_cast<std::size_t>(phase)])(collision);
        }
    };
    const Ref<GameObject> colliderObject = own.collider->GetGameObject();
    PhysicsWorld::Notify(colliderObject, call);
    if (own.rigidbody && own.rigidbody->GetGameObject() != colliderObject) {
        PhysicsWorld::Notify(own.rigidbody->GetGameObject(), call);
    }
}

} // namespace tarnwick
