/*
 * Turns its object each frame while Rotating is set.
 */
#include "ui/effects/RaysRotate.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(RaysRotate);

void RaysRotate::Describe(Fields& fields)
{
    fields.Add("Rotating", Rotating);
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_clockwise", m_clockwise);
}

void RaysRotate::Update()
{
    if (Rotating) {
        // At a speed of 90, a frame of 0.02 seconds turns it by 1.8, or by -1.8 when not
        // clockwise.
        GetTransform()->Rotate((m_clockwise ? m_rotationSpeed : -m_rotationSpeed) * Time::UnscaledDeltaTime());
    }
}

} // namespace tarnwick
