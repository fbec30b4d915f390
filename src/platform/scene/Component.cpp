/*
 * Drives a component's life from its activity: `Refresh` compares what should hold with what the
 * flags say and calls the hooks for the difference. Routines are listed per component so that
 * deactivation can stop them. The registry maps the names used in content to factories.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/TreeRevision.h"
#include "platform/scene/World.h"

namespace tarnwick {
namespace {

std::map<std::string, Component::Factory, std::less<>>& Factories()
{
    // Made on first use, since `REGISTER_COMPONENT` registers during static initialisation, whose
    // order across source files is not fixed.
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

Routine CallAfter(float seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled) {
        NoteTreeChange();
        Refresh();
    }
}

void Component::Refresh()
{
    // Asked afresh at each step, because a hook may deactivate or destroy the object midway.
    const auto isActive = [this] { return m_gameObject->ActiveInHierarchy() && !m_destroying; };
    if (!m_awake && isActive()) {
        m_awake = true;
        World::Call(*this, "Awake", [this] { Awake(); });
    }
    const bool runs = m_enabled && isActive();
    // `m_running` changes before the hook is called, so a hook that leads back here, say by
    // disabling its own component, compares against the new state and does not repeat the call.
    if (std::exchange(m_running, runs) != runs) {
        if (runs) {
            World::Get().OnEnabled(*this);
            World::Call(*this, "OnEnable", [this] { OnEnable(); });
        } else {
            World::Call(*this, "OnDisable", [this] { OnDisable(); });
        }
    }
    if (!isActive()) {
        StopAllRoutines();
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_gameObject->ActiveInHierarchy() || m_destroying) {
        Log::Warning("{} cannot start a routine: \"{}\" is inactive", TypeName(typeid(*this)), ObjectName());
        return {};
    }
    // Finished routines are dropped only here, which keeps the list from growing with every start.
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Listed before it runs, since it may deactivate its own object at once.
    m_routines.push_back(routine.Handle());
    return std::move(routine).Start(this);
}

void Component::StopAllRoutines()
{
    // The list is emptied before the first stop, so whatever a stop sets off cannot change the
    // list being walked.
    for (RoutineHandle& routine : std::exchange(m_routines, {})) {
        routine.Stop();
    }
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> action)
{
    // Started directly, not through `StartRoutine`: it works on an inactive object too, and is not
    // in `m_routines`, so `StopAllRoutines` does not reach it.
    return CallAfter(seconds, std::move(action)).Start(this);
}

bool ComponentRegistry::Register(std::string_view name, Component::Factory factory)
{
    // On a duplicate name `emplace` keeps the first factory.
    const bool isNew = Factories().emplace(name, factory).second;
    if (!isNew) {
        Log::Error("The component type {} is registered twice", name);
    }
    return isNew;
}

Component::Factory ComponentRegistry::Find(std::string_view name)
{
    const auto entry = Factories().find(name);
    return entry != Factories().end() ? entry->second : nullptr;
}

} // namespace tarnwick
