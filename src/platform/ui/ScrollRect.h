#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

/// Moves content that is larger than its viewport: by drag, by wheel, and to keep the focused control in view.
class ScrollRect : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    /// Raised with the normalised position in every frame in which the content has moved.
    BoundEvent<Vec2> onValueChanged;

    void Describe(Fields& fields) override;

    Ref<RectTransform> Content() const { return m_content; }
    void SetContent(Ref<RectTransform> content) { m_content = content; }
    /// The scroll view's own rectangle unless another is set.
    Ref<RectTransform> Viewport() const;
    void SetScrolls(Axis axis, bool scrolls);
    /// In the content's units a second.
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }
    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    /// Glides just far enough for a descendant of the content to be seen.
    void Reveal(const RectTransform& item);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The anchored positions of the content at which it leaves no gap in the viewport.
    Rect Range() const;
    Vec2 ClampToRange(Vec2 position) const;
    /// Sets the content's position along the axes that scroll.
    void MoveTo(Vec2 position);
    void Coast(float seconds);
    void Glide(float seconds);
    void FollowFocus();
    void ShowThumb();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    /// Shows, within its parent, which part of the content is in view; the parent hides when all of it is.
    Ref<RectTransform> m_thumb;
    bool m_horizontal = false;
    bool m_vertical = true;
    Movement m_movement = Movement::Elastic;
    bool m_followFocus = true;
    float m_wheelStep = 120.0f;

    Vec2 m_velocity;
    std::optional<Vec2> m_glideTarget;
    Vec2 m_dragStartPointer;
    Vec2 m_dragStartPosition;
    Vec2 m_previousPosition;
    Ref<GameObject> m_followed;
    bool m_dragging = false;
};

} // namespace tarnwick
