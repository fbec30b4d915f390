#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/physics/backend/Box2D.h"
#include "platform/physics/backend/ContactTracker.h"

namespace tarnwick {

class BodyProxy;
class PhysicsWorld;

/// Counts an object whose collider or body the solver holds, or stops counting it: the components of those objects
/// are what colliders hear stays with (`MayCarryStayHearers`).
void CountPhysicalObject(const GameObject& object, int change);

/// An enabled `Collider2D`'s side in the solver. It outlives its fixtures, which are made anew after any change of
/// shape or body; contacts are kept by proxy, so such a change is no exit and no new contact.
class ColliderProxy final : private TransformWatcher {
public:
    ColliderProxy(Collider2D& owner, std::shared_ptr<PhysicsWorld> world);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    /// Null while the collider is out of the world.
    static ColliderProxy* Of(Ref<Collider2D> collider);
    static ColliderProxy& Of(b2Fixture& fixture);
    /// The collider's pieces in the unscaled frame of `anchor`, which is its own transform or an ancestor.
    static std::vector<PhysicsShape2D> ShapesIn(const Collider2D& collider, const Transform& anchor);
    static void SetIgnored(Collider2D& a, Collider2D& b, bool ignored);
    static bool AreIgnored(const Collider2D& a, const Collider2D& b);

    Collider2D& Component() const { return m_owner; }
    const std::shared_ptr<PhysicsWorld>& World() const { return m_world; }
    /// Counts up in the order in which colliders entered the world.
    std::uint64_t Serial() const { return m_serial; }
    /// Null while the collider's body is not simulated.
    b2Body* Body() const { return m_body; }
    /// Null for a collider without a `Rigidbody2D`, and while its body is not simulated.
    const BodyProxy* Carrier() const { return m_carrier; }
    Ref<Rigidbody2D> Rigidbody() const;
    bool IsTrigger() const { return m_isTrigger; }
    PlacedShapes Shapes() const;
    Rect LooseBounds() const;
    /// The bounds of all the fixtures' pieces, while the fixtures are all the shapes and stand where the transforms
    /// put them.
    std::optional<Rect> SolverBounds() const;
    /// By layers, exclusions and ignored pairs.
    bool Accepts(const ColliderProxy& other) const;
    /// Whether a component that hears this collider has that hook.
    bool IsHeardBy(Component::Hook hook) const;

    /// Has the fixtures made anew before they are next needed.
    void Invalidate();
    /// False when the collider's body is not simulated, and it has to try again.
    bool Rebuild();
    /// Takes the fixtures off the body.
    void Detach();
    void Refilter();
    void ApplyMaterial();
    /// Asked of the colliders whose transform has changed, and of one about to be used.
    void ReadTransform()
    {
        if (m_seenVersion != m_transform.Version() && !m_isStale) {
            ReadChangedTransform();
        }
    }
    /// The step moved the body, which changes nothing about the collider's place on it.
    void AcceptTransform() { m_seenVersion = m_transform.Version(); }
    /// The world is reading the transforms that have changed: this one is no longer waiting.
    void ClearChangeMark() { m_isChangeMarked = false; }

    /// The pairs that it is in; kept by the tracker.
    std::vector<ContactKey> contacts;

private:
    void OnTransformChanged() override;
    void ReadChangedTransform();
    const Transform& Anchor() const;
    void DestroyFixtures();
    void CreateFixtures();

    Collider2D& m_owner;
    const GameObject& m_object;
    const Transform& m_transform;
    std::shared_ptr<PhysicsWorld> m_world;
    std::uint64_t m_serial;
    /// Null for a collider without a `Rigidbody2D`, whose `m_body` is a static one of its own.
    BodyProxy* m_carrier = nullptr;
    /// Which stay hooks the object and its body's object may hear, as of a revision of the components.
    mutable std::uint64_t m_hearingRevision = ~std::uint64_t{0};
    mutable std::uint8_t m_heardHooks = 0;
    b2Body* m_body = nullptr;
    std::vector<b2Fixture*> m_fixtures;
    std::vector<PhysicsShape2D> m_shapes;
    ShapeFrame m_frame;
    std::uint32_t m_seenVersion = 0;
    bool m_isTrigger = false;
    bool m_isStale = false;
    bool m_isNew = true;
    bool m_isChangeMarked = false;
};

} // namespace tarnwick
