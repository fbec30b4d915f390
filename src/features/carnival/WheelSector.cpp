/*
 * Gives a prize wheel's sector its picture and turns that picture to suit the sector's angle.
 */
#include "features/carnival/WheelSector.h"

#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(WheelSector);

void WheelSector::Describe(Fields& fields)
{
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_Background", m_Background);
}

void WheelSector::Initialize(const Asset<Sprite>& icon, float sectorDegrees)
{
    m_Icon->SetSprite(icon);
    // A sector of 45 degrees turns its picture by -22.5.
    m_Icon->GetTransform()->SetLocalAngle(-sectorDegrees / 2.0f);
}

} // namespace tarnwick
