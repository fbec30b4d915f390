/*
 * Offers starting, delaying and stopping of engine routines behind an interface, so that plain
 * objects can use them without being components.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

class IEngineRoutineRunner {
public:
    virtual ~IEngineRoutineRunner() = default;
    virtual RoutineHandle Run(Routine body) = 0;
    virtual void DoAfterRealtimeDelay(TimeSpan delay, std::function<void()> action) = 0;
    virtual void Stop(RoutineHandle handle) = 0;
    virtual void StopAll() = 0;
};

/// The engine's routines as a service, for plain objects. `ProjectContext` has the instance.
class EngineRoutineRunner final : public Component, public IEngineRoutineRunner {
public:
    RoutineHandle Run(Routine body) override { return StartRoutine(std::move(body)); }
    void DoAfterRealtimeDelay(TimeSpan delay, std::function<void()> action) override;
    // The handle stops its own routine, so this component is not consulted.
    void Stop(RoutineHandle handle) override { handle.Stop(); }
    // Reaches only routines started on this component, delayed actions among them.
    void StopAll() override { StopAllRoutines(); }
};

} // namespace tarnwick
