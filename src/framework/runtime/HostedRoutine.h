#pragma once

#include "framework/runtime/Co.h"

namespace tarnwick {

/// A routine that runs on a clock and belongs to a scene object. Unlike one that a component starts, it goes on while
/// that object is inactive, and can be stopped by its id.
class HostedRoutine {
public:
    HostedRoutine(
        Ref<GameObject> host, std::string id, Ref<TimeManager::Clock> clock, std::shared_ptr<HostedRoutine> parent);

    Ref<GameObject> Host() const { return m_host; }
    const std::string& Id() const { return m_id; }
    /// Empty for the default clock.
    Ref<TimeManager::Clock> Clock() const { return m_clock; }
    /// The routine that started this one, for traces.
    const std::shared_ptr<HostedRoutine>& Parent() const { return m_parent; }
    int YieldCount() const { return m_yieldCount; }

    bool IsFinished() const { return m_isFinished || !m_host; }
    void Stop();
    std::string GetRoutineTrace() const;

private:
    friend class RoutineRunner;

    Routine Drive(Routine body);
    const TimeManager::Clock& ClockInUse() const;
    void Fail(const std::exception& error);

    Ref<GameObject> m_host;
    std::string m_id;
    Ref<TimeManager::Clock> m_clock;
    std::shared_ptr<HostedRoutine> m_parent;
    RoutineHandle m_body;
    int m_yieldCount = 0;
    bool m_isFinished = false;
};

/// A host is a scene object or any of its components. The starting operations return null after shutdown.
namespace RoutineExtensions {

using Handle = std::shared_ptr<HostedRoutine>;

/// The first step happens inside the call.
Handle RunRoutine(Ref<SceneObject> host, Routine body, Ref<TimeManager::Clock> clock, std::string id = {});
Handle RunRoutine(Ref<SceneObject> host, Routine body, std::string id = {});
bool StopRoutine(Ref<SceneObject> host, const Handle& routine);
bool StopRoutine(Ref<SceneObject> host, std::string_view id);
/// An empty id stops all of the host's routines.
void StopAllRoutines(Ref<SceneObject> host, std::string_view id = {});

Handle Invoke(
    Ref<SceneObject> host, std::function<void()> callback, float delaySeconds, Ref<TimeManager::Clock> clock = {});
Handle InvokeRepeating(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds,
    float repeatDelaySeconds, Ref<TimeManager::Clock> clock = {});
Handle InvokeRealtime(Ref<SceneObject> host, std::function<void()> callback, float delaySeconds);
Handle InvokeRepeatingRealtime(
    Ref<SceneObject> host, std::function<void()> callback, float delaySeconds, float repeatDelaySeconds);

} // namespace RoutineExtensions

} // namespace tarnwick
