/*
 * Tilts the face on entering and turns it back to 0 on leaving or when disabled, with one tween at
 * a time.
 */
#include "ui/effects/HoverTilt.h"

#include "platform/Engine.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

REGISTER_COMPONENT(HoverTilt);

namespace {

constexpr float TiltSeconds = 0.25f;

} // namespace

void HoverTilt::Describe(Fields& fields)
{
    fields.Add("m_face", m_face);
    fields.Add("m_degrees", m_degrees);
}

void HoverTilt::OnPointerEnter(const PointerEventData&)
{
    // A control that can't be used doesn't tilt.
    if (GetComponent<Selectable>()->IsInteractable()) {
        TiltTo(m_degrees);
    }
}

void HoverTilt::TiltTo(float degrees)
{
    // Cancelled even when the angle already fits, so an older tween can't carry the face away
    // again.
    m_tween.Cancel();
    if (m_face && m_face->LocalAngle() != degrees) {
        m_tween = Tweens::RotateLocal(m_face, degrees, TiltSeconds).SetEase(Ease::OutBack).Unscaled();
    }
}

} // namespace tarnwick
