/*
 * Turns its object clockwise, scaling the speed by the frame time so that the frame rate does not
 * matter.
 */
#include "world/fields/WaterFieldAnimation.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(WaterFieldAnimation);

void WaterFieldAnimation::Describe(Fields& fields)
{
    fields.Add("m_rotationSpeed", m_rotationSpeed);
}

void WaterFieldAnimation::Update()
{
    GetTransform()->Rotate(-m_rotationSpeed * Time::DeltaTime());
}

} // namespace tarnwick
