/*
 * Rotates the object in every Update in proportion to the frame's unscaled time.
 */
#include "framework/components/SimpleRotation.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(SimpleRotation);

void SimpleRotation::Describe(Fields& fields)
{
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_antiClockwise", m_antiClockwise);
}

void SimpleRotation::Update()
{
    // Clockwise is negative: 360 degrees a second over 0.02 seconds gives -7.2.
    GetTransform()->Rotate((m_antiClockwise ? m_rotationSpeed : -m_rotationSpeed) * Time::UnscaledDeltaTime());
}

} // namespace tarnwick
