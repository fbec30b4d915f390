#pragma once

#include "platform/core/EngineLocal.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

namespace detail {
void WarnOfUnnamedSingleton(const std::type_info& type);
void LogSingletonDestroyed(const std::string& name);
} // namespace detail

/// The base of a manager that a scene or the start-up creates. It is found again by its object's name and never made
/// on demand. A subclass that overrides `Awake` calls `SetSingletonName` first.
template <class T>
class Singleton : public Component {
public:
    /// Empty when there is none, with a warning when there never was one.
    static Ref<T> Instance()
    {
        const Ref<T> instance = Find();
        if (!instance && s_state->objectName.empty()) {
            detail::WarnOfUnnamedSingleton(typeid(T));
        }
        return instance;
    }

    /// The same without the warning, for callers that can do without the manager.
    static Ref<T> Find()
    {
        State& state = *s_state;
        if (!state.instance && !state.objectName.empty()) {
            if (const Ref<GameObject> holder = GameObject::Find(state.objectName)) {
                state.instance = holder->GetComponent<T>();
            }
        }
        return state.instance;
    }

protected:
    void Awake() override { SetSingletonName(); }
    void OnDestroy() override { detail::LogSingletonDestroyed(ObjectName()); }
    void SetSingletonName() { s_state->objectName = ObjectName(); }

private:
    struct State {
        std::string objectName;
        Ref<T> instance;
    };

    static inline EngineLocal<State> s_state;
};

} // namespace tarnwick
