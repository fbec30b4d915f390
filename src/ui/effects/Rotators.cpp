/*
 * Holds two components that turn their object each frame in unscaled time: RaysRotate only while
 * its flag is set and in either direction, Rotator without a condition.
 */
#include "ui/effects/Rotators.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(RaysRotate);
REGISTER_COMPONENT(Rotator);

void RaysRotate::Describe(Fields& fields)
{
    fields.Add("Rotating", Rotating);
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_clockwise", m_clockwise);
}

void RaysRotate::Update()
{
    if (Rotating) {
        GetTransform()->Rotate((m_clockwise ? m_rotationSpeed : -m_rotationSpeed) * Time::UnscaledDeltaTime());
    }
}

void Rotator::Describe(Fields& fields)
{
    fields.Add("m_speed", m_speed);
}

void Rotator::Update()
{
    // A negative speed turns it the other way.
    GetTransform()->Rotate(m_speed * Time::UnscaledDeltaTime());
}

} // namespace tarnwick
