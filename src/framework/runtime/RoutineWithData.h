#pragma once

#include "platform/scene/Component.h"

namespace tarnwick::Routines {

/// A routine that leaves a value behind. The body writes to the result that it is given, at any step.
template <class T>
class RoutineWithData {
public:
    using Body = std::function<tarnwick::Routine(T& result)>;

    RoutineWithData(Ref<Component> owner, Body body)
        : m_handle(owner->StartRoutine(Run(std::move(body), m_result)))
    {
    }

    /// Await it, then read the result.
    RoutineHandle Routine() const { return m_handle; }
    const T& Result() const { return *m_result; }

private:
    static tarnwick::Routine Run(Body body, std::shared_ptr<T> result) { co_await body(*result); }

    std::shared_ptr<T> m_result = std::make_shared<T>();
    RoutineHandle m_handle;
};

} // namespace tarnwick::Routines
