/*
 * Calls the update hooks of registered behaviours, with one list per phase. Hooks may change the
 * lists while a pass runs, and m_currentPhase and m_position let the static methods allow for
 * that. A behaviour appended during its phase is still reached in the same pass, while removals
 * wait until the loop is over.
 */
#include "framework/runtime/UpdateManager.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(UpdateManager);

namespace {

constexpr std::size_t InitialUpdateListSize = 128;

void RemoveFirst(std::vector<Ref<Behaviour>>& list, Ref<Behaviour> behaviour)
{
    // One entry goes per call, so a behaviour that registered twice must unregister twice.
    if (const auto found = std::ranges::find(list, behaviour.Id(), &Ref<Behaviour>::Id); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

void UpdateManager::Register(UpdatePhase phase, Ref<Behaviour> behaviour)
{
    if (const Ref<UpdateManager> manager = Instance()) {
        manager->ListOf(phase).registered.push_back(behaviour);
    }
}

void UpdateManager::RegisterHighPriority(UpdatePhase phase, Ref<Behaviour> behaviour)
{
    if (const Ref<UpdateManager> manager = Instance()) {
        std::vector<Ref<Behaviour>>& list = manager->ListOf(phase).registered;
        list.insert(list.begin(), behaviour);
        // The insertion moves the running behaviour from, say, index 2 to 3; without this step it
        // would be called again. The newcomer waits for the next pass.
        if (phase == manager->m_currentPhase) {
            ++manager->m_position;
        }
    }
}

void UpdateManager::Unregister(UpdatePhase phase, Ref<Behaviour> behaviour)
{
    const Ref<UpdateManager> manager = Instance();
    if (!manager) {
        return;
    }
    // Erasing now would shift later entries and make the loop skip one.
    if (phase == manager->m_currentPhase) {
        manager->ListOf(phase).unregisteredDuringUpdate.push_back(behaviour);
    } else {
        RemoveFirst(manager->ListOf(phase).registered, behaviour);
    }
}

void UpdateManager::OnAwake()
{
    m_update.registered.reserve(InitialUpdateListSize);
    m_lateUpdate.registered.reserve(InitialUpdateListSize);
}

void UpdateManager::UpdateBehaviours(UpdatePhase phase)
{
    m_currentPhase = phase;
    PhaseList& list = ListOf(phase);
    const auto hook = phase == UpdatePhase::Update ? &Behaviour::OnUpdate : &Behaviour::OnLateUpdate;
    // The size is read each round and entries are reached by index, because a hook may grow and
    // reallocate the list.
    for (m_position = 0; m_position < list.registered.size(); ++m_position) {
        if (Behaviour* behaviour = list.registered[m_position].Get()) {
            (behaviour->*hook)();
        }
    }
    std::erase(list.registered, nullptr);
    for (const Ref<Behaviour>& behaviour : list.unregisteredDuringUpdate) {
        RemoveFirst(list.registered, behaviour);
    }
    list.unregisteredDuringUpdate.clear();
    m_currentPhase = UpdatePhase::None;
}

} // namespace tarnwick
