#pragma once

#include "framework/runtime/HostedRoutine.h"

namespace tarnwick {

/// Advances the hosted routines, and runs actions later. A deferred action outlives scene changes and deactivation,
/// and is dropped when its owner is gone: `RoutineRunner::DoNextFrame(this, [this] { Refresh(); });`
class RoutineRunner final : public SingletonBehaviour<RoutineRunner> {
public:
    using Action = std::function<void()>;
    using Handle = std::shared_ptr<HostedRoutine>;

    Event<Handle> RoutineStarted;
    /// It ended by itself, lost its host or failed.
    Event<Handle> RoutineFinished;
    /// `Stop` or `StopAll` ended it.
    Event<Handle> RoutineStopped;

    static void DoNextFrame(Owner owner, Action action);
    /// At once for a count below 1.
    static void DoAfterFrames(Owner owner, Action action, int frameCount);
    static void DoAfterFixedFrames(Owner owner, Action action, int frameCount);
    /// Tests the condition at once, then every frame.
    static void DoWhenConditionApplies(Owner owner, std::function<bool()> condition, Action action);
    static void DoAfterRealtimeDelay(Owner owner, float delay, Action action);

    // The same for an action that points at nothing which could be destroyed.
    static void DoNextFrame(Action action) { DoNextFrame(Instance(), std::move(action)); }
    static void DoAfterFrames(Action action, int count) { DoAfterFrames(Instance(), std::move(action), count); }
    static void DoAfterFixedFrames(Action action, int count)
    {
        DoAfterFixedFrames(Instance(), std::move(action), count);
    }
    static void DoWhenConditionApplies(std::function<bool()> condition, Action action)
    {
        DoWhenConditionApplies(Instance(), std::move(condition), std::move(action));
    }
    static void DoAfterRealtimeDelay(float delay, Action action)
    {
        DoAfterRealtimeDelay(Instance(), delay, std::move(action));
    }

    void Run(Handle routine, Routine body);
    bool Stop(Handle routine);
    bool Stop(Ref<GameObject> host, std::string_view id);
    void StopAll(Ref<GameObject> host, std::string_view id);

    /// The routine that is being advanced, or null.
    const Handle& Current() const { return m_current; }
    void PrintState() const;
    static std::string GetStack(const HostedRoutine& routine);
    void PrintStack() const;

private:
    friend class Yield;

    struct Waiter {
        Yield step;
        std::shared_ptr<Coroutine> coroutine;
        Handle routine;
    };

    void OnAwake() override;
    void OnUpdate() override;
    /// False while it has to wait on.
    bool Advance(const Waiter& waiter);
    void RemoveIfFinished(Handle routine);

    std::vector<Handle> m_routines;
    std::vector<Waiter> m_waiters;
    Handle m_current;
};

namespace BehaviourExtensions {
/// Like `DoWhenConditionApplies`, but ends when the component's object is deactivated.
void DoWhen(Ref<Component> component, std::function<bool()> condition, std::function<void()> action);
} // namespace BehaviourExtensions

} // namespace tarnwick
