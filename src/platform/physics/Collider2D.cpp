/*
 * Holds what all collider kinds share: settings, queries on shapes and membership in a physics
 * world. The proxy stands for the collider in that world and exists only while it is a member, so
 * code that uses it checks for null first. Setters pass on just what changed: new shapes, mass,
 * material or filter. GetShapes gives the shapes in world space, on which bounds, closest point
 * and overlap are built.
 */
#include "platform/physics/Collider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/backend/BodyProxy.h"
#include "platform/physics/backend/ColliderProxy.h"
#include "platform/physics/backend/PhysicsSettings.h"
#include "platform/physics/backend/PhysicsWorld.h"

namespace tarnwick {

namespace {

const PhysicsMaterial2D& MaterialOf(const Collider2D& collider)
{
    // The collider's own material wins, then that of its body, then the default from the settings.
    if (collider.SharedMaterial()) {
        return *collider.SharedMaterial();
    }
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    return body && body->SharedMaterial() ? *body->SharedMaterial() : PhysicsSettings::Current().defaultMaterial;
}

} // namespace

Collider2D::Collider2D() = default;
// Defined here, where ColliderProxy is a complete type, because destroying the owned proxy
// requires that.
Collider2D::~Collider2D() = default;

void Collider2D::Describe(Fields& fields)
{
    fields.Add("offset", m_offset);
    fields.Add("isTrigger", m_isTrigger);
    fields.Add("density", m_density);
    fields.Add("material", m_material);
    fields.Add("excludeLayers", m_excludeLayers);
}

void Collider2D::OnFieldsChanged()
{
    Invalidate();
}

void Collider2D::SetOffset(Vec2 offset)
{
    if (std::exchange(m_offset, offset) != offset) {
        Invalidate();
    }
}

void Collider2D::SetIsTrigger(bool isTrigger)
{
    if (std::exchange(m_isTrigger, isTrigger) != isTrigger) {
        Invalidate();
    }
}

void Collider2D::SetDensity(float density)
{
    // Infinite or undefined numbers are ignored and the old density stays. Density affects the
    // body's mass but not the shapes, so these are not invalidated.
    m_density = std::isfinite(density) ? density : m_density;
    if (BodyProxy* body = BodyProxy::Of(AttachedRigidbody())) {
        body->InvalidateMass();
    }
}

void Collider2D::SetSharedMaterial(Asset<PhysicsMaterial2D> material)
{
    m_material = std::move(material);
    if (m_proxy) {
        m_proxy->ApplyMaterial();
    }
}

float Collider2D::Friction() const
{
    return MaterialOf(*this).friction;
}

float Collider2D::Bounciness() const
{
    return MaterialOf(*this).bounciness;
}

void Collider2D::SetExcludeLayers(LayerMask layers)
{
    m_excludeLayers = layers;
    OnLayerChanged();
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const
{
    return GetComponentInParent<Rigidbody2D>();
}

std::vector<PhysicsShape2D> Collider2D::GetShapes() const
{
    const Ref<Rigidbody2D> body = AttachedRigidbody();
    const Transform& anchor = body ? *body->GetTransform() : *GetTransform();
    // The shapes come relative to the body, or to the collider's own object if there is none. The
    // pose adds only place and angle; its scale of 1 leaves their sizes alone.
    const ShapeFrame pose = ShapeFrame::Of(anchor.Position2D(), anchor.Angle(), Vec2(1.0f));
    std::vector<PhysicsShape2D> shapes = ColliderProxy::ShapesIn(*this, anchor);
    for (PhysicsShape2D& shape : shapes) {
        shape = Geometry::Transformed(std::move(shape), pose);
    }
    return shapes;
}

Rect Collider2D::Bounds() const
{
    const std::vector<PhysicsShape2D> shapes = GetShapes();
    return shapes.empty() ? Rect::FromCenter(GetTransform()->Position2D(), {}) : Geometry::Bounds(shapes);
}

float Collider2D::Area() const
{
    float area = 0.0f;
    for (const PhysicsShape2D& shape : ColliderProxy::ShapesIn(*this, *GetTransform())) {
        area += shape.Area();
    }
    return area;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const
{
    std::optional<Vec2> closest;
    for (const PhysicsShape2D& shape : GetShapes()) {
        const Vec2 candidate = Geometry::ClosestPoint(shape, point);
        // Compares squared distances, which spares the roots; on a tie the earlier shape wins.
        if (!closest || SqrLength(candidate - point) < SqrLength(*closest - point)) {
            closest = candidate;
        }
    }
    return closest.value_or(GetTransform()->Position2D());
}

std::optional<Rect> Collider2D::SolverBounds() const
{
    return m_proxy ? m_proxy->SolverBounds() : std::nullopt;
}

bool Collider2D::OverlapPoint(Vec2 point) const
{
    // An exact comparison: the point counts as inside when ClosestPoint hands back that very
    // point.
    return ClosestPoint(point) == point;
}

std::vector<Ref<Collider2D>> Collider2D::Overlap(const ContactFilter2D& filter) const
{
    std::vector<Ref<Collider2D>> found = PhysicsWorld::Of(*this)->Overlap(GetShapes(), filter);
    // The collider's own shapes are the ones searched with, so it could find itself.
    std::erase_if(found, [this](Ref<Collider2D> collider) { return collider.Get() == this; });
    return found;
}

std::vector<Ref<Collider2D>> Collider2D::GetContacts() const
{
    // Outside a world there is no proxy and the list is empty, so IsTouching is then false.
    return m_proxy ? m_proxy->World()->Contacts().ContactsOf(*m_proxy) : std::vector<Ref<Collider2D>>();
}

bool Collider2D::IsTouching(Ref<Collider2D> other) const
{
    return std::ranges::count(GetContacts(), other) > 0;
}

void Collider2D::Invalidate()
{
    // Counted even without a proxy, so the revision also tells of changes made while disabled.
    ++m_shapeRevision;
    if (m_proxy) {
        m_proxy->Invalidate();
    }
}

void Collider2D::OnEnable()
{
    UpdateMembership();
}

void Collider2D::OnDisable()
{
    UpdateMembership();
}

void Collider2D::OnTransformParentChanged()
{
    // A new parent can mean another body or scale within the same world, in which case
    // UpdateMembership returns early and keeps the proxy. Its shapes must therefore be marked
    // stale here.
    Invalidate();
    UpdateMembership();
}

void Collider2D::OnLayerChanged()
{
    if (m_proxy) {
        m_proxy->Refilter();
    }
}

void Collider2D::UpdateMembership()
{
    // Compares the world the collider is in with the one it belongs in, null meaning none.
    // Enabling, disabling and moving to a new parent can thus share this method, and repeated
    // calls change nothing. It relies on IsActiveAndEnabled already giving the new state when the
    // hooks run.
    const auto from = m_proxy ? m_proxy->World() : nullptr;
    const auto to = IsActiveAndEnabled() ? PhysicsWorld::Of(*this) : nullptr;
    if (from == to) {
        return;
    }
    // The new proxy is built before the old one is destroyed, so for a moment both exist.
    m_proxy = to ? std::make_unique<ColliderProxy>(*this, to) : nullptr;
    // The old world was noted above because the proxy no longer leads to it. Its contacts are
    // delivered after the old proxy is gone.
    if (from) {
        from->Contacts().Deliver();
    }
}

} // namespace tarnwick
