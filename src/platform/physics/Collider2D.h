#pragma once

#include "platform/content/Resources.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsQuery2D.h"
#include "platform/physics/PhysicsShape2D.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class ColliderProxy;

/// A shape in the physical world. It moves with the nearest body on its object or an ancestor, and is static without
/// one. Its size follows the transform's scale. Everything may be changed at any time, inside a collision handler too.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// "offset", "isTrigger", "density", "material" and "excludeLayers".
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    /// A trigger reports overlaps and pushes nothing. Two colliders that are both static never report.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger);
    /// Mass per area, for a body with automatic mass. Triggers count only on a body without solid colliders.
    float Density() const { return m_density; }
    void SetDensity(float density);
    const Asset<PhysicsMaterial2D>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(Asset<PhysicsMaterial2D> material);
    /// Of its own material, else its body's, else the default one.
    float Friction() const;
    float Bounciness() const;
    /// Layers that this collider ignores, whatever the collision matrix says.
    LayerMask ExcludeLayers() const { return m_excludeLayers; }
    void SetExcludeLayers(LayerMask layers);

    Ref<Rigidbody2D> AttachedRigidbody() const;

    // These five go by the present transform, and work on a disabled collider and in a template too.
    /// The convex pieces in world space.
    std::vector<PhysicsShape2D> GetShapes() const;
    Rect Bounds() const;
    float Area() const;
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;
    bool OverlapPoint(Vec2 point) const;

    /// The other colliders that overlap this one now, whatever the collision matrix says.
    std::vector<Ref<Collider2D>> Overlap(const ContactFilter2D& filter = {}) const;
    /// The colliders that touch or overlap this one, as of the latest step.
    std::vector<Ref<Collider2D>> GetContacts() const;
    bool IsTouching(Ref<Collider2D> other) const;
    /// The bounds that the solver keeps of the shapes, while it has them where the transforms put them; empty
    /// otherwise. They hold the shapes with a little room, and cost no shapes made.
    std::optional<Rect> SolverBounds() const;
    /// Changes whenever the shapes may have, apart from the transform's pose, which has its own version.
    std::uint64_t ShapeRevision() const { return m_shapeRevision; }

protected:
    /// Call it after a change of size or outline.
    void Invalidate();

private:
    friend class BodyProxy;
    friend class ColliderProxy;
    friend class Rigidbody2D;

    /// The convex pieces in `frame`, which already includes the offset.
    virtual std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnLayerChanged() override;
    /// Puts the collider into the world that it belongs to now, or takes it out.
    void UpdateMembership();

    Vec2 m_offset;
    bool m_isTrigger = false;
    float m_density = 1.0f;
    Asset<PhysicsMaterial2D> m_material;
    LayerMask m_excludeLayers;
    std::vector<Ref<Collider2D>> m_ignored;
    std::unique_ptr<ColliderProxy> m_proxy;
    std::uint64_t m_shapeRevision = 0;
};

} // namespace tarnwick
