/*
 * Looks up and flips debug switches, treating one that was never set as off, and logs the new
 * state when the flip goes through ToggleState.
 */
#include "debug/toggles/DebugTogglesPerSession.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugTogglesPerSession);

bool DebugTogglesPerSession::GetDebugToggleState(DebugToggleType type) const
{
    const bool* isOn = m_toggles.Find(type);
    return isOn != nullptr && *isOn;
}

void DebugTogglesPerSession::ToggleState(DebugToggleType type)
{
    const bool isOn = !GetDebugToggleState(type);
    SetDebugToggle(type, isOn);
    Log::Info("{} set to: {}", EnumName(type), isOn ? "True" : "False");
}

} // namespace tarnwick
