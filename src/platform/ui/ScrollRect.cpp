/*
 * Scrolls by changing the anchored position of the content. A drag moves it at once, while the
 * wheel and a newly focused control set a glide target. Once a frame LateUpdate() brings the
 * layout up to date and then does one of three things: it measures the speed of a drag, glides to
 * the target, or coasts on the remaining speed. After that it updates the thumb and reports any
 * movement. Range() underlies the clamping and the normalised position, and needs content that has
 * a parent.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"

namespace tarnwick {

REGISTER_COMPONENT(ScrollRect);

namespace {

/// The part of its speed that coasting content keeps after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
// Slower coasting stops altogether; fading alone would never quite reach zero.
constexpr float RestingSpeed = 1.0f;
constexpr float SpringBackSeconds = 0.1f;
/// How quickly a glide nears its target, and a drag's speed is taken over; per second.
constexpr float FollowRate = 14.0f;
/// The part of a drag past the ends that the content follows.
constexpr float OverdragShare = 0.35f;
/// The room that is kept round a revealed item.
constexpr float RevealMargin = 30.0f;
// A fraction of the thumb's parent, since the thumb is sized through its anchors.
constexpr float LeastThumbLength = 0.1f;

} // namespace

void ScrollRect::Describe(Fields& fields)
{
    fields.Add("content", m_content);
    fields.Add("viewport", m_viewport);
    fields.Add("thumb", m_thumb);
    fields.Add("horizontal", m_horizontal);
    fields.Add("vertical", m_vertical);
    fields.Add("movement", m_movement);
    fields.Add("followFocus", m_followFocus);
    fields.Add("wheelStep", m_wheelStep);
    fields.Add("onValueChanged", onValueChanged);
}

Ref<RectTransform> ScrollRect::Viewport() const
{
    return m_viewport ? m_viewport : GetRectTransform();
}

void ScrollRect::SetScrolls(Axis axis, bool scrolls)
{
    (axis == Axis::Horizontal ? m_horizontal : m_vertical) = scrolls;
}

Vec2 ScrollRect::NormalizedPosition() const
{
    const Rect range = Range();
    // An axis with nothing to scroll reports its left or top end.
    Vec2 normalized(0.0f, 1.0f);
    for (const int i : {0, 1}) {
        if (range.Size()[i] > 0.0f) {
            // The highest position shows the left or bottom end, so the fraction counts down from
            // it: in a range from -300 to 0, position -75 gives 0.25.
            normalized[i] = (range.Max()[i] - m_content->AnchoredPosition()[i]) / range.Size()[i];
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position)
{
    // Range() depends on sizes that a pending layout may still change.
    Layout::Flush();
    const int i = Index(axis);
    const Rect range = Range();
    Vec2 anchored = m_content->AnchoredPosition();
    anchored[i] = range.Max()[i] - range.Size()[i] * position;
    m_content->SetAnchoredPosition(anchored);
    // Leftover speed or a glide would carry the content away again in the next frame.
    m_velocity[i] = 0.0f;
    m_glideTarget.reset();
}

void ScrollRect::Reveal(const RectTransform& item)
{
    const Transform& space = *m_content->Parent();
    const Rect view = Viewport()->BoundsIn(space);
    const Rect bounds = item.BoundsIn(space);
    // Zero unless the item starts before the view's lower edge plus the margin. In a view from 0
    // to 400, an item from -50 to 0 needs 30 + 50 = 80. The next line does the same for the upper
    // edge, with negative distances.
    const Vec2 forward = glm::max(view.Min() + RevealMargin - bounds.Min(), 0.0f);
    const Vec2 back = glm::min(view.Max() - RevealMargin - bounds.Max(), 0.0f);
    m_glideTarget = m_content->AnchoredPosition() + forward + back;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event)
{
    m_dragging = static_cast<bool>(m_content);
    if (m_dragging) {
        m_glideTarget.reset();
        m_dragStartPointer = Viewport()->ScreenToLocal(event.position);
        m_dragStartPosition = m_content->AnchoredPosition();
    }
}

void ScrollRect::OnDrag(const PointerEventData& event)
{
    if (m_dragging) {
        // Measured from the start of the drag rather than from the last event, so movement held
        // back at an end does not add up to an offset from the pointer.
        const Vec2 wanted = m_dragStartPosition + Viewport()->ScreenToLocal(event.position) - m_dragStartPointer;
        // Elastic content dragged 100 past its end goes 35 past it, and clamped content stays at
        // the end. When unrestricted, both positions are the same and the content follows fully.
        MoveTo(Lerp(ClampToRange(wanted), wanted, m_movement == Movement::Elastic ? OverdragShare : 0.0f));
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&)
{
    m_dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& event)
{
    if (m_content) {
        // Content that does not scroll vertically lets the vertical wheel move it sideways as
        // well.
        const Vec2 notches = m_vertical ? -event.scrollDelta : Vec2(event.scrollDelta.y - event.scrollDelta.x, 0.0f);
        // Notches add to a glide under way, so quick turns are not lost: three notches at a step
        // of 120 aim 360 away. Clamping keeps them from piling up past the end.
        m_glideTarget = ClampToRange(m_glideTarget.value_or(m_content->AnchoredPosition()) + notches * m_wheelStep);
    }
}

void ScrollRect::OnDisable()
{
    m_dragging = false;
    m_glideTarget.reset();
    StopMovement();
}

void ScrollRect::LateUpdate()
{
    // Unscaled time keeps scrolling independent of the game's time scale. Zero is turned away
    // below because the drag speed divides by it.
    const float seconds = Time::UnscaledDeltaTime();
    if (!m_content || seconds <= 0.0f) {
        return;
    }
    Layout::Flush();
    FollowFocus();
    if (m_dragging) {
        const Vec2 dragVelocity = (m_content->AnchoredPosition() - m_previousPosition) / seconds;
        // Blended over several frames, so that one uneven frame does not decide the speed at which
        // the content coasts after its release.
        m_velocity = Lerp(m_velocity, dragVelocity, seconds * FollowRate);
    } else if (m_glideTarget) {
        Glide(seconds);
    } else {
        Coast(seconds);
    }
    ShowThumb();
    // Compares with the previous frame, so moves made elsewhere, such as by
    // SetNormalizedPosition(), are reported too.
    if (std::exchange(m_previousPosition, m_content->AnchoredPosition()) != m_content->AnchoredPosition()) {
        onValueChanged.Raise(NormalizedPosition());
    }
}

Rect ScrollRect::Range() const
{
    const Transform& space = *m_content->Parent();
    const Rect view = Viewport()->BoundsIn(space);
    const Rect content = m_content->BoundsIn(space);
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 lacking = glm::max(view.Size() - content.Size(), 0.0f);
    // The position at which the lower left corners of content and view meet; where the content is
    // now cancels out. Content 100 wide in a view of 300 with a middle pivot rests 200 * 0.5 = 100
    // from the left, its one allowed position on that axis.
    const Vec2 highest = m_content->AnchoredPosition() + view.Min() - content.Min() + lacking * m_content->Pivot();
    return Rect::FromMinMax(highest - glm::max(content.Size() - view.Size(), 0.0f), highest);
}

Vec2 ScrollRect::ClampToRange(Vec2 position) const
{
    const Rect range = Range();
    return m_movement == Movement::Unrestricted ? position : glm::clamp(position, range.Min(), range.Max());
}

void ScrollRect::MoveTo(Vec2 position)
{
    const Vec2 current = m_content->AnchoredPosition();
    m_content->SetAnchoredPosition({m_horizontal ? position.x : current.x, m_vertical ? position.y : current.y});
}

void ScrollRect::Coast(float seconds)
{
    constexpr float Tolerance = 0.1f;
    Vec2 position = m_content->AnchoredPosition();
    const Vec2 inRange = ClampToRange(position);
    for (const int i : {0, 1}) {
        if (std::abs(inRange[i] - position[i]) <= Tolerance) {
            // The power makes the loss independent of the frame rate: two short frames slow the
            // content as much as one of double length.
            const float speed = m_velocity[i] * std::pow(SpeedKeptPerSecond, seconds);
            m_velocity[i] = std::abs(speed) < RestingSpeed ? 0.0f : speed;
            position[i] += m_velocity[i] * seconds;
        } else if (m_movement == Movement::Elastic) {
            position[i] = SmoothDamp(position[i], inRange[i], m_velocity[i], SpringBackSeconds, Infinity, seconds);
        } else {
            position[i] = inRange[i];
            m_velocity[i] = 0.0f;
        }
    }
    MoveTo(position);
}

void ScrollRect::Glide(float seconds)
{
    constexpr float ArrivalDistance = 0.05f;
    const Vec2 start = m_content->AnchoredPosition();
    MoveTo(Lerp(start, ClampToRange(*m_glideTarget), seconds * FollowRate));
    StopMovement();
    // Tests the distance moved, not the distance left, so a target that lies along an axis that
    // does not scroll still ends the glide.
    if (Distance(start, m_content->AnchoredPosition()) < ArrivalDistance) {
        m_glideTarget.reset();
    }
}

void ScrollRect::FollowFocus()
{
    const Ref<EventSystem> events = EventSystem::Current();
    // The exchange remembers the selection, so each new one is handled once and the user can
    // scroll away from it afterwards.
    if (!m_followFocus || !events || std::exchange(m_followed, events->Selected()) == events->Selected()) {
        return;
    }
    const Ref<RectTransform> item = RectTransform::Of(m_followed);
    if (item && events->IsNavigating() && item->IsChildOf(m_content)) {
        Reveal(*item);
    }
}

void ScrollRect::ShowThumb()
{
    if (!m_thumb) {
        return;
    }
    const int i = m_vertical ? 1 : 0;
    const float viewLength = Viewport()->Size()[i];
    const float hiddenLength = m_content->Size()[i] - viewLength;
    m_thumb->Parent()->GetGameObject()->SetActive(hiddenLength > 1.0f);
    if (hiddenLength > 1.0f) {
        // A view of 200 on content of 1000 gives 0.2; halfway along, the thumb then spans 0.4 to
        // 0.6.
        const float length = std::max(viewLength / (viewLength + hiddenLength), LeastThumbLength);
        Vec2 min(0.0f);
        Vec2 max(1.0f);
        // Content pulled past its end has a position outside 0 to 1, which would push the thumb
        // out of its parent.
        min[i] = Clamp01(NormalizedPosition()[i]) * (1.0f - length);
        max[i] = min[i] + length;
        m_thumb->SetAnchors(min, max);
    }
}

} // namespace tarnwick
