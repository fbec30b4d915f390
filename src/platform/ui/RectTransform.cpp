/*
 * Derives a rectangle's local position and size from its anchors, pivot, anchored position and
 * size delta, all relative to the parent's rectangle. The setters store their values and end in
 * Place(), which does the work and passes a changed rectangle on to the children. In the other
 * direction, a local position set from outside is turned back into an anchored position, so that
 * the next Place() keeps it. Corners and points are converted between local, world and screen
 * space through the canvas above, if there is one.
 */
#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Layout.h"

namespace tarnwick {

REGISTER_COMPONENT(RectTransform);

namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

// Y is up, so 1 is the top. An axis whose two anchors are equal has a fixed size; one whose
// anchors differ stretches with the parent.
const NamedAnchors AnchorNames[] = {
    {"TopLeft", {{0.0f, 1.0f}, {0.0f, 1.0f}}},
    {"Top", {{0.5f, 1.0f}, {0.5f, 1.0f}}},
    {"TopRight", {{1.0f, 1.0f}, {1.0f, 1.0f}}},
    {"Left", {{0.0f, 0.5f}, {0.0f, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1.0f, 0.5f}, {1.0f, 0.5f}}},
    {"BottomLeft", {{0.0f, 0.0f}, {0.0f, 0.0f}}},
    {"Bottom", {{0.5f, 0.0f}, {0.5f, 0.0f}}},
    {"BottomRight", {{1.0f, 0.0f}, {1.0f, 0.0f}}},
    {"Fill", {{0.0f, 0.0f}, {1.0f, 1.0f}}},
    {"FillTop", {{0.0f, 1.0f}, {1.0f, 1.0f}}},
    {"FillBottom", {{0.0f, 0.0f}, {1.0f, 0.0f}}},
    {"FillLeft", {{0.0f, 0.0f}, {0.0f, 1.0f}}},
    {"FillRight", {{1.0f, 0.0f}, {1.0f, 1.0f}}},
    {"FillWidth", {{0.0f, 0.5f}, {1.0f, 0.5f}}},
    {"FillHeight", {{0.5f, 0.0f}, {0.5f, 1.0f}}},
};

/// Reads four numbers, or fewer that are repeated to make four.
Vec4 ReadFour(const Json& json)
{
    if (json.IsArray() && json.Size() == 2) {
        const Vec2 pair = FromJson<Vec2>(json);
        // [10, 5] becomes 10, 5, 10, 5: as insets, 10 at the left and right and 5 at the top and
        // bottom; as anchors, one point for both corners.
        return {pair, pair};
    }
    return FromJson<Vec4>(json);
}

template <class Convert>
Rect BoundsOf(const std::array<Vec3, 4>& corners, Convert convert)
{
    // Starts inside out, so that the first corner replaces both limits.
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const Vec3& corner : corners) {
        const Vec2 point = convert(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Vec2 WorldToScreen(const Transform& transform, Vec3 world)
{
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    // Without a canvas, world units count as pixels; ScreenToLocal() assumes the same.
    return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

} // namespace

Insets Insets::FromJson(const Json& json)
{
    const Vec4 values = ReadFour(json);
    return {values.x, values.y, values.z, values.w};
}

Rect Insets::Shrink(const Rect& rect) const
{
    return Rect::FromMinMax(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

Anchors Anchors::FromJson(const Json& json)
{
    if (!json.IsString()) {
        const Vec4 values = ReadFour(json);
        return {{values.x, values.y}, {values.z, values.w}};
    }
    for (const auto& [name, anchors] : AnchorNames) {
        if (name == json.AsString()) {
            return anchors;
        }
    }
    throw ContentError("unknown anchor \"" + json.AsString() + "\"");
}

void RectTransform::Describe(Fields& fields)
{
    Transform::Describe(fields);
    fields.Add("anchor", m_anchors);
    fields.Add("pivot", m_pivot);
    fields.Add("at", m_anchoredPosition);
    fields.Add("size", m_sizeDelta);
    fields.Add("margin", m_margin);
}

void RectTransform::OnLoaded()
{
    // The default is fixed here, so later changes of the anchors do not move the pivot. "TopLeft"
    // gives (0, 1) and "Fill" the middle. The margin below needs the result.
    m_pivot = m_pivot.value_or((m_anchors.min + m_anchors.max) / 2.0f);
    // The margin is folded into the size delta and position and then emptied, so it cannot be
    // applied twice.
    if (const std::optional<Insets> margin = std::exchange(m_margin, std::nullopt)) {
        // One for a stretched axis and zero for a fixed one, where the margin has no effect.
        const Vec2 isStretched = glm::notEqual(m_anchors.min, m_anchors.max);
        m_sizeDelta -= margin->Total() * isStretched;
        // Margins of 10 left and 30 right with a middle pivot change the width by -40 and the
        // position by 10 - 20 = -10, which puts the edges 10 and 30 inside the anchors.
        m_anchoredPosition += (Vec2(margin->left, margin->bottom) - margin->Total() * Pivot()) * isStretched;
    }
    Place();
}

void RectTransform::OnFieldsChanged()
{
    Transform::OnFieldsChanged();
    Place();
}

RectTransform::RectTransform()
{
    // What the pointer hits may change whenever a rectangle moves, with its parent or on its own.
    Watch(*this);
}

Ref<RectTransform> RectTransform::Of(Ref<SceneObject> object)
{
    return object ? object->GetTransform().As<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    m_anchors = {min, max};
    Place();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    m_pivot = pivot;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    m_anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    m_sizeDelta = sizeDelta;
    Place();
}

Vec2 RectTransform::OffsetMin() const
{
    return m_anchoredPosition - m_sizeDelta * Pivot();
}

Vec2 RectTransform::OffsetMax() const
{
    return OffsetMin() + m_sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    m_sizeDelta = max - min;
    // Needs the new size delta, and undoes the sum in OffsetMin(). This call also does the
    // placing.
    SetAnchoredPosition(min + m_sizeDelta * Pivot());
}

void RectTransform::Stretch()
{
    m_anchors = {Vec2(0.0f), Vec2(1.0f)};
    SetOffsets({}, {});
}

void RectTransform::SetSize(Axis axis, float size)
{
    const int i = Index(axis);
    // In a parent 400 wide, with anchors at 0 and 1, a width of 300 is stored as -100. The
    // difference is what lasts: a stretched axis still grows with its parent afterwards.
    m_sizeDelta[i] = size - ParentRect().Size()[i] * (m_anchors.max[i] - m_anchors.min[i]);
    Place();
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size)
{
    const int i = Index(axis);
    const bool fromTop = axis == Axis::Vertical;
    // The axis loses the anchors it had, so a child that a layout group arranges does not keep its
    // own.
    m_anchors.min[i] = fromTop ? 1.0f : 0.0f;
    m_anchors.max[i] = m_anchors.min[i];
    m_sizeDelta[i] = size;
    // Y is up, so an inset from the top counts downwards: inset 10, size 40 and a middle pivot
    // give -50 + 20 = -30.
    m_anchoredPosition[i] = (fromTop ? -inset - size : inset) + size * Pivot()[i];
    Place();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const Rect rect = GetRect();
    const auto corner = [this](float x, float y) { return TransformPoint(Vec3(x, y, 0.0f)); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
        corner(rect.XMax(), rect.y)};
}

Rect RectTransform::BoundsIn(const Transform& space) const
{
    return BoundsOf(WorldCorners(), [&](Vec3 corner) { return space.InverseTransformPoint(corner); });
}

Rect RectTransform::ScreenBounds() const
{
    return BoundsOf(WorldCorners(), [this](Vec3 corner) { return WorldToScreen(*this, corner); });
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const
{
    return WorldToScreen(*this, TransformPoint(Vec3(local, 0.0f)));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const
{
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return InverseTransformPoint(canvas ? Vec2(canvas->ScreenToWorld(screen)) : screen);
}

void RectTransform::Awake()
{
    Place();
}

void RectTransform::OnEnable()
{
    // Place() does not mark the layout while the object is inactive, so changes from that time are
    // made known here.
    Layout::MarkDirty(this);
}

void RectTransform::OnDisable()
{
    Layout::MarkDirty(this);
}

void RectTransform::OnTransformChanged()
{
    HitTest::Forget();
}

void RectTransform::OnLocalPositionChanged()
{
    // A move by Place() already follows from the anchored position and must not be converted back
    // into it.
    if (!m_placing) {
        m_anchoredPosition = Vec2(LocalPosition()) - AnchorPoint();
    }
}

void RectTransform::OnParentChanged(Keep keep)
{
    if (keep == Keep::WorldPose) {
        // The local position was chosen to keep the world pose. Without this step, Place() would
        // apply the old anchored position to the new parent and make the rectangle jump.
        OnLocalPositionChanged();
    }
    Place();
}

Rect RectTransform::ParentRect() const
{
    const auto* parent = dynamic_cast<const RectTransform*>(Parent().Get());
    return parent != nullptr ? parent->GetRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentRect();
    // The anchors span an area of the parent, and the pivot picks the point in it. For a parent
    // from -100 to 100, anchors 0 and 0.5 and a middle pivot, that is a quarter of the way: -50.
    return parent.Min() + parent.Size() * glm::mix(m_anchors.min, m_anchors.max, Pivot());
}

void RectTransform::Place()
{
    const Vec2 position = AnchorPoint() + m_anchoredPosition;
    if (position != Vec2(LocalPosition())) {
        m_placing = true;
        SetLocalPosition(position);
        m_placing = false;
    }

    m_size = ParentRect().Size() * (m_anchors.max - m_anchors.min) + m_sizeDelta;
    // GetRect() depends on the size just set. Children build on this rectangle and not on its
    // position, so an unchanged one ends the descent. Whole rectangles are compared because a new
    // pivot shifts the rectangle even at the same size.
    if (std::exchange(m_placedRect, GetRect()) == GetRect()) {
        return;
    }
    HitTest::Forget();
    for (Transform* child : ChildSpan()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            rect->Place();
        }
    }
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(this);
    }
}

} // namespace tarnwick
