/*
 * Declares a Selectable that also hears drags and maps a value in a range to the anchors of its
 * fill and handle. The public setters differ only in whether Set may raise the event.
 */
#pragma once

#include "platform/scene/BoundEvent.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

/// Chooses a number by a handle on a track. The fill and the handle each move within their parent.
class Slider : public Selectable, public IDragHandler {
public:
    // Raised with the new value after it is stored and shown, and not when the rounded and clamped
    // value equals the old one.
    BoundEvent<float> onValueChanged;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override
    {
        UIComponent::OnFieldsChanged();
        // The fields may have changed the value, range or axis without passing through Set.
        ShowValue();
    }

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const { return InverseLerp(m_minValue, m_maxValue, m_value); }
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetRange(float minValue, float maxValue);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnMove(MoveDirection direction) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    void ShowValue();

    // The fill and the handle may each be empty; ShowValue then skips it.
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
    Axis m_axis = Axis::Horizontal;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

} // namespace tarnwick
