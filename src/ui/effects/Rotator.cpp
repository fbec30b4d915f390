/*
 * Turns its object each frame by the speed times the unscaled frame time.
 */
#include "ui/effects/Rotator.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(Rotator);

void Rotator::Describe(Fields& fields)
{
    fields.Add("m_speed", m_speed);
}

void Rotator::Update()
{
    GetTransform()->Rotate(m_speed * Time::UnscaledDeltaTime());
}

} // namespace tarnwick
