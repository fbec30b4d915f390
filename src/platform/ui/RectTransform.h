#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Transform.h"

#include <array>

namespace tarnwick {

class Camera;

enum class Axis { Horizontal, Vertical };

/// The index of an axis in a vector.
constexpr int Index(Axis axis)
{
    return static_cast<int>(axis);
}

/// Distances inward from the four edges. In content: one number, [x, y] or [left, top, right, bottom].
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static Insets FromJson(const Json& json);
    /// Both horizontal and both vertical distances, added.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
};

/// Where a rectangle's corners hold on to its parent, as fractions of the parent's size.
/// In content: a name such as "TopLeft", "Fill" or "FillTop", [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors FromJson(const Json& json);
};

/// A transform that is a rectangle, anchored in its parent's. Y is up, and the local origin is the pivot.
class RectTransform : public Transform, private TransformWatcher {
public:
    RectTransform();
    /// "anchor", "pivot" (the middle of the anchors unless given), "at", "size" and, for stretched axes, "margin".
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnFieldsChanged() override;

    /// The object's transform when it is a rectangle, else empty.
    static Ref<RectTransform> Of(Ref<SceneObject> object);

    Vec2 AnchorMin() const { return m_anchors.min; }
    Vec2 AnchorMax() const { return m_anchors.max; }
    void SetAnchorMin(Vec2 min) { SetAnchors(min, m_anchors.max); }
    void SetAnchorMax(Vec2 max) { SetAnchors(m_anchors.min, max); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot.value_or(Vec2(0.5f)); }
    void SetPivot(Vec2 pivot);
    /// The pivot's distance from its place between the anchors.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it exactly cover its parent.
    void Stretch();

    Vec2 Size() const { return m_size; }
    /// Sets the real size, whatever the anchors.
    void SetSize(Axis axis, float size);
    /// Anchors one axis to the parent's left or top edge, `inset` away from it.
    void SetInsetAndSize(Axis axis, float inset, float size);
    /// The rectangle in local space.
    Rect GetRect() const { return Rect::FromMinMax(-Pivot() * m_size, (1.0f - Pivot()) * m_size); }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box round the rectangle, in another transform's local space or in screen pixels.
    Rect BoundsIn(const Transform& space) const;
    Rect ScreenBounds() const;
    /// Screen pixels have their origin at the bottom left. These use the camera of the rectangle's canvas.
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec3 ScreenToWorld(Vec2 screen) const { return TransformPoint(Vec3(ScreenToLocal(screen), 0.0f)); }
    bool ContainsScreenPoint(Vec2 screen) const { return GetRect().Contains(ScreenToLocal(screen)); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalPositionChanged() override;
    void OnParentChanged(Keep keep) override;

private:
    void OnTransformChanged() override;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Derives the local position and the size, and passes a new size on to the children.
    void Place();

    Anchors m_anchors;
    std::optional<Vec2> m_pivot;
    std::optional<Insets> m_margin;
    Vec2 m_anchoredPosition;
    Vec2 m_sizeDelta;
    Vec2 m_size;
    Rect m_placedRect;
    bool m_placing = false;
};

} // namespace tarnwick
