/*
 * Keeps the solver's fixtures in step with one collider, on its carrier's body or, without a
 * carrier, on a body of its own. Changes are marked at once but worked through later: `Invalidate`
 * and `OnTransformChanged` tell the world, and `Rebuild` or `ReadTransform` does the work when
 * called. `Rebuild` detaches, picks the body and makes the fixtures, storing the frame and
 * transform version that later reads compare against. A process-wide count of objects, kept beside
 * the proxies, answers which ones the solver holds.
 */
#include "platform/physics/backend/ColliderProxy.h"

#include "platform/physics/Geometry.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/PhysicsSettings.h"
#include "platform/physics/backend/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StayHearing.h"

#include <unordered_map>

namespace tarnwick {

namespace {

/// Made of local values only, so that it stays exactly the same while the anchor moves.
ShapeFrame FrameIn(const Transform& transform, const Transform& anchor)
{
    // The anchor gives only its scale, which already includes its ancestors'. Its position and
    // angle are left out because the body's pose carries them.
    if (&transform == &anchor || !transform.Parent()) {
        return ShapeFrame::Of({}, 0.0f, transform.LossyScale());
    }
    return FrameIn(*transform.Parent(), anchor)
        * ShapeFrame::Of(transform.LocalPosition(), transform.LocalAngle(), transform.LocalScale());
}

std::uint8_t StayHooksHeard(const GameObject& object)
{
    std::uint8_t hooks = 0;
    for (const auto& component : object.Components()) {
        for (const Component::Hook hook : {Component::CollisionStayHook, Component::TriggerStayHook}) {
            hooks |= component->MayUse(hook) ? hook : 0;
        }
    }
    return hooks;
}

} // namespace

namespace {

/// The objects of the colliders and bodies that the solver holds, with how many each has. Kept to the end of the
/// process, since proxies may outlive any static.
std::unordered_map<const GameObject*, int>& PhysicalObjects()
{
    static auto* objects = new std::unordered_map<const GameObject*, int>();
    return *objects;
}

} // namespace

void CountPhysicalObject(const GameObject& object, int change)
{
    auto& objects = PhysicalObjects();
    // A first count starts from the zero that `[]` inserts. An object with a collider and a body
    // stands at 2, and losing one leaves 1, so it is still found; at 0 the entry goes, since
    // `MayCarryStayHearers` asks only whether there is one.
    if ((objects[&object] += change) <= 0) {
        objects.erase(&object);
    }
}

bool MayCarryStayHearers(const GameObject& object)
{
    return PhysicalObjects().contains(&object);
}

// `m_serial` needs `m_world`, so their order of declaration matters. `Add` runs before the members
// declared after `m_serial` have their initial values. No fixture is made here: the proxy starts
// stale and waits for `Rebuild`.
ColliderProxy::ColliderProxy(Collider2D& owner, std::shared_ptr<PhysicsWorld> world)
    : m_owner(owner)
    , m_object(*owner.GetGameObject())
    , m_transform(*owner.GetTransform())
    , m_world(std::move(world))
    , m_serial(m_world->Add(*this))
{
    Invalidate();
    Watch(*owner.GetTransform());
    CountPhysicalObject(m_object, 1);
}

// `Detach` ends in `Invalidate`, which may mark this proxy stale in the world once more, so
// `Remove` has to come last.
ColliderProxy::~ColliderProxy()
{
    CountPhysicalObject(m_object, -1);
    StopWatching();
    Detach();
    m_world->Remove(*this);
}

ColliderProxy* ColliderProxy::Of(Ref<Collider2D> collider)
{
    return collider ? collider->m_proxy.get() : nullptr;
}

ColliderProxy& ColliderProxy::Of(b2Fixture& fixture)
{
    // Holds only for fixtures from `CreateFixtures`, which stores the proxy's address in them.
    return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer);
}

std::vector<PhysicsShape2D> ColliderProxy::ShapesIn(const Collider2D& collider, const Transform& anchor)
{
    ShapeFrame frame = FrameIn(*collider.GetTransform(), anchor);
    // The offset goes through the collider's own frame, so it turns and scales with the collider.
    frame.origin = frame.Point(collider.Offset());
    std::vector<PhysicsShape2D> shapes = collider.BuildShapes(frame);
    std::erase_if(shapes, std::not_fn(Geometry::IsUsable));
    return shapes;
}

void ColliderProxy::SetIgnored(Collider2D& a, Collider2D& b, bool ignored)
{
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Dropping the old entry first keeps a pair ignored twice from being listed twice, and
        // clears out colliders that are gone. Both sides get the entry, so `AreIgnored` need look
        // at only one list.
        std::erase_if(own->m_ignored, [other](Ref<Collider2D> entry) { return !entry || entry == other; });
        if (ignored) {
            own->m_ignored.push_back(other);
        }
        if (own->m_proxy) {
            own->m_proxy->Refilter();
        }
    }
}

bool ColliderProxy::AreIgnored(const Collider2D& a, const Collider2D& b)
{
    return std::ranges::any_of(a.m_ignored, [&b](Ref<Collider2D> entry) { return entry.Get() == &b; });
}

Ref<Rigidbody2D> ColliderProxy::Rigidbody() const
{
    return m_carrier != nullptr ? &m_carrier->Component() : nullptr;
}

PlacedShapes ColliderProxy::Shapes() const
{
    // `m_shapes` outlives a `Detach`, so the body decides whether there is anything to give. The
    // span views `m_shapes` and does not survive the next `CreateFixtures`.
    return m_body != nullptr ? PlacedShapes{m_shapes, m_body->GetTransform()} : PlacedShapes{};
}

Rect ColliderProxy::LooseBounds() const
{
    b2AABB bounds{m_body->GetPosition(), m_body->GetPosition()};
    for (std::size_t i = 0; i < m_fixtures.size(); ++i) {
        // The first fixture's box replaces the starting point: boxes from 2 to 3 and 5 to 6 on a
        // body at 0 give 2 to 6, not 0 to 6. Without fixtures the result is the body's position.
        // There must be a body.
        bounds.Combine(i == 0 ? m_fixtures[i]->GetAABB(0) : bounds, m_fixtures[i]->GetAABB(0));
    }
    return Rect::FromMinMax(ToVec2(bounds.lowerBound), ToVec2(bounds.upperBound));
}

std::optional<Rect> ColliderProxy::SolverBounds() const
{
    // A disabled body's fixtures have no boxes to read, and a shape too small for the solver has
    // no fixture, which leaves the two counts unequal.
    const bool isPlaced = m_body != nullptr && m_body->IsEnabled() && !m_isStale && !m_fixtures.empty()
        && m_fixtures.size() == m_shapes.size() && m_seenVersion == m_transform.Version()
        && (m_carrier == nullptr || m_carrier->HasTransformPose());
    if (!isPlaced) {
        return std::nullopt;
    }
    b2AABB bounds = m_fixtures.front()->GetAABB(0);
    for (const b2Fixture* fixture : m_fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            bounds.Combine(fixture->GetAABB(child));
        }
    }
    return Rect::FromMinMax(ToVec2(bounds.lowerBound), ToVec2(bounds.upperBound));
}

bool ColliderProxy::Accepts(const ColliderProxy& other) const
{
    const int layer = m_object.Layer();
    const int otherLayer = other.m_object.Layer();
    return Physics2D::GetLayerCollisionMask(layer).Contains(otherLayer) && !m_owner.ExcludeLayers().Contains(otherLayer)
        && !other.m_owner.ExcludeLayers().Contains(layer) && !AreIgnored(m_owner, other.m_owner);
}

bool ColliderProxy::IsHeardBy(Component::Hook hook) const
{
    // The walk over the components is kept until one comes, goes or finds it hears none, or the collider moves to
    // another body.
    if (m_hearingRevision != Component::StayHearingRevision()) {
        const GameObject* bodyObject = m_carrier != nullptr ? m_carrier->Component().GetGameObject().Get() : &m_object;
        m_heardHooks = StayHooksHeard(m_object) | (bodyObject != &m_object ? StayHooksHeard(*bodyObject) : 0);
        m_hearingRevision = Component::StayHearingRevision();
    }
    return (m_heardHooks & hook) != 0;
}

void ColliderProxy::Invalidate()
{
    // The world is told once; further calls do nothing until a `Rebuild` succeeds and clears the
    // flag.
    if (!std::exchange(m_isStale, true)) {
        m_world->MarkStale(*this);
    }
}

bool ColliderProxy::Rebuild()
{
    const Ref<Rigidbody2D> rigidbody = m_owner.AttachedRigidbody();
    BodyProxy* carrier = BodyProxy::Of(rigidbody);
    Detach();
    if (rigidbody && (carrier == nullptr || &carrier->World() != m_world.get())) {
        // The proxy stays stale and without a body here.
        return false;
    }
    m_hearingRevision = ~std::uint64_t{0};
    if (carrier != nullptr) {
        m_carrier = carrier;
        m_body = &carrier->Body();
        carrier->ReadTransform();
        carrier->Attach(*this);
    } else {
        // A default definition makes a static body.
        m_body = m_world->CreateBody(b2BodyDef{});
        BodyProxy::MoveToTransform(*m_body, m_transform);
    }
    CreateFixtures();
    m_isStale = false;
    return true;
}

// A carrier's body stays, so its fixtures go one by one; a body of the proxy's own takes its
// fixtures with it. Box2D ends touching contacts on the way, and `EndContact` looks up this proxy,
// so it must still be intact.
void ColliderProxy::Detach()
{
    MarkPhysicsChanged();
    if (m_carrier != nullptr) {
        DestroyFixtures();
        m_carrier->Detach(*this);
    } else if (m_body != nullptr) {
        m_world->Solver().DestroyBody(m_body);
    }
    m_fixtures.clear();
    m_carrier = nullptr;
    m_body = nullptr;
    m_hearingRevision = ~std::uint64_t{0};
    Invalidate();
}

void ColliderProxy::Refilter()
{
    MarkPhysicsChanged();
    for (b2Fixture* fixture : m_fixtures) {
        fixture->Refilter();
    }
    // `ShouldCollide` turns sensors away, so a trigger's filter cannot change what a body rests
    // on, and nothing is woken.
    if (m_body != nullptr && !m_isTrigger) {
        m_body->SetAwake(true);
        WakeNeighbours(*m_body);
    }
}

void ColliderProxy::ApplyMaterial()
{
    if (m_body == nullptr) {
        return;
    }
    for (b2Fixture* fixture : m_fixtures) {
        fixture->SetFriction(std::max(m_owner.Friction(), 0.0f));
        fixture->SetRestitution(std::max(m_owner.Bounciness(), 0.0f));
    }
    // Box2D keeps mixed values in each existing contact, which new fixture values do not reach
    // until they are reset.
    for (b2ContactEdge* edge = m_body->GetContactList(); edge != nullptr; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void ColliderProxy::OnTransformChanged()
{
    // Its body's pose written back from the solver leaves it where it was on the body.
    const bool isCarried = m_carrier != nullptr && m_carrier->IsWritingTransform();
    if (!isCarried && !std::exchange(m_isChangeMarked, true)) {
        m_world->MarkChanged(*this);
    }
}

// Needs a body, which `ReadTransform` ensures by passing over stale proxies. A collider that is
// its own anchor keeps its frame when it moves, so only its body follows; a new scale changes the
// frame and calls for new fixtures. A carried collider with the same frame needs nothing.
void ColliderProxy::ReadChangedTransform()
{
    m_seenVersion = m_transform.Version();
    if (FrameIn(m_transform, Anchor()) != m_frame) {
        Invalidate();
    } else if (m_carrier == nullptr) {
        BodyProxy::MoveToTransform(*m_body, m_transform);
    }
}

const Transform& ColliderProxy::Anchor() const
{
    return m_carrier != nullptr ? *m_carrier->Component().GetTransform() : m_transform;
}

void ColliderProxy::DestroyFixtures()
{
    for (b2Fixture* fixture : m_fixtures) {
        m_carrier->DestroyFixture(fixture);
    }
}

// Appends to `m_fixtures`, so `Detach` must have emptied it, and `m_body` must be set. A trigger's
// first build uses up `m_isNew` too, though it wakes nothing.
void ColliderProxy::CreateFixtures()
{
    MarkPhysicsChanged();
    m_seenVersion = m_transform.Version();
    m_frame = FrameIn(m_transform, Anchor());
    m_shapes = ShapesIn(m_owner, Anchor());
    m_isTrigger = m_owner.IsTrigger();

    // The fixtures have no density: the body's proxy works out the mass.
    b2FixtureDef definition;
    definition.isSensor = m_isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    for (const PhysicsShape2D& shape : m_shapes) {
        if (b2Fixture* fixture = CreateFixture(*m_body, shape, definition)) {
            m_fixtures.push_back(fixture);
        }
    }
    ApplyMaterial();
    // A level's first colliders leave bodies that start asleep alone.
    if (!std::exchange(m_isNew, false) && !m_isTrigger) {
        MarkPhysicsChanged();
        m_body->SetAwake(true);
        WakeNeighbours(*m_body);
    }
}

} // namespace tarnwick
