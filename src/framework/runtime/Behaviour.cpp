/*
 * Enters a behaviour in UpdateManager's lists for the update and late update phases and takes it
 * out again. One flag for each phase makes repeated calls harmless, and destruction clears both.
 */
#include "framework/runtime/Behaviour.h"

#include "framework/runtime/UpdateManager.h"

#include <utility>

namespace tarnwick {

using UpdatePhase = UpdateManager::UpdatePhase;

void Behaviour::RegisterUpdate()
{
    if (!std::exchange(m_updateRegistered, true)) {
        UpdateManager::Register(UpdatePhase::Update, this);
    }
}

void Behaviour::RegisterHighPriorityUpdate()
{
    // Shares its flag with RegisterUpdate, so the first of the two calls decides the priority. To
    // change it, unregister first.
    if (!std::exchange(m_updateRegistered, true)) {
        UpdateManager::RegisterHighPriority(UpdatePhase::Update, this);
    }
}

void Behaviour::UnregisterUpdate()
{
    if (std::exchange(m_updateRegistered, false)) {
        UpdateManager::Unregister(UpdatePhase::Update, this);
    }
}

void Behaviour::RegisterLateUpdate()
{
    if (!std::exchange(m_lateUpdateRegistered, true)) {
        UpdateManager::Register(UpdatePhase::LateUpdate, this);
    }
}

void Behaviour::RegisterHighPriorityLateUpdate()
{
    if (!std::exchange(m_lateUpdateRegistered, true)) {
        UpdateManager::RegisterHighPriority(UpdatePhase::LateUpdate, this);
    }
}

void Behaviour::UnregisterLateUpdate()
{
    if (std::exchange(m_lateUpdateRegistered, false)) {
        UpdateManager::Unregister(UpdatePhase::LateUpdate, this);
    }
}

// An override has to call this one, or its registrations are left behind in UpdateManager.
void Behaviour::OnDestroy()
{
    UnregisterUpdate();
    UnregisterLateUpdate();
}

} // namespace tarnwick
