/*
 * Tells the game through GameEvents that an orb is gone, with m_isDark, a described field,
 * choosing which event is raised.
 */
#include "view/scenery/MoonOrb.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(MoonOrb);

void MoonOrb::Describe(Fields& fields)
{
    fields.Add("m_isDark", m_isDark);
}

void MoonOrb::OnDelete(GameModelTarnwick&)
{
    (m_isDark ? GameEvents::GamePlay::DarkMoonOrbDestroyed : GameEvents::GamePlay::MoonOrbDestroyed).Raise();
}

} // namespace tarnwick
