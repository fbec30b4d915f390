/*
 * Turns presses, drags and key moves into a number within a range and shows it by moving anchors.
 * Input ends in SetValue and so in Set, which rounds, clamps, stores, shows and then notifies.
 * ShowValue reads the stored value back as a fraction of the range.
 */
#include "platform/ui/Slider.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Slider);

namespace {

/// The part of the range that a key or the d-pad moves it by.
constexpr float StepFraction = 0.1f;

} // namespace

void Slider::Describe(Fields& fields)
{
    Selectable::Describe(fields);
    fields.Add("fill", m_fill);
    fields.Add("handle", m_handle);
    fields.Add("axis", m_axis);
    fields.Add("minValue", m_minValue);
    fields.Add("maxValue", m_maxValue);
    fields.Add("value", m_value);
    fields.Add("wholeNumbers", m_wholeNumbers);
    fields.Add("onValueChanged", onValueChanged);
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_minValue = minValue;
    m_maxValue = maxValue;
    // Clamps the old value to the new range, which notifies if that changes it.
    SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event)
{
    if (!Accepts(event)) {
        return;
    }
    const int i = Index(m_axis);
    const Ref<RectTransform> moving = m_handle ? m_handle : m_fill;
    // The handle or fill moves within its parent, so the pointer is measured against that; without
    // either, against the slider itself.
    const Ref<RectTransform> track = moving ? RectTransform::Of(moving->Parent()) : GetRectTransform();
    const Rect rect = track->GetRect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75, which in a range of 0 to 10 is 7.5.
    const float fraction = InverseLerp(rect.Min()[i], rect.Max()[i], track->ScreenToLocal(event.position)[i]);
    SetValue(Lerp(m_minValue, m_maxValue, fraction));
}

void Slider::OnMove(MoveDirection direction)
{
    const bool isSideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // Moves across the axis, or on a slider that is not interactable, shift the focus instead.
    if (!IsInteractable() || isSideways != (m_axis == Axis::Horizontal)) {
        Selectable::OnMove(direction);
        return;
    }
    const float step = m_wholeNumbers ? 1.0f : (m_maxValue - m_minValue) * StepFraction;
    const bool increases = direction == MoveDirection::Right || direction == MoveDirection::Up;
    SetValue(m_value + (increases ? step : -step));
}

void Slider::Awake()
{
    Selectable::Awake();
    ShowValue();
}

void Slider::Set(float value, bool notify)
{
    value = Clamp(m_wholeNumbers ? std::round(value) : value, m_minValue, m_maxValue);
    // Stored before ShowValue and the listeners run, as both may read it.
    const bool changed = std::exchange(m_value, value) != value;
    ShowValue();
    if (changed && notify) {
        onValueChanged.Raise(value);
    }
}

void Slider::ShowValue()
{
    const int i = Index(m_axis);
    const auto movedToValue = [&](Vec2 anchor) {
        anchor[i] = NormalizedValue();
        return anchor;
    };
    if (m_fill) {
        // Only the far anchor moves, so the fill grows from its near one.
        m_fill->SetAnchorMax(movedToValue(m_fill->AnchorMax()));
    }
    if (m_handle) {
        m_handle->SetAnchors(movedToValue(m_handle->AnchorMin()), movedToValue(m_handle->AnchorMax()));
    }
}

} // namespace tarnwick
