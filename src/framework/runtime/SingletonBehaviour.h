#pragma once

#include "framework/runtime/Behaviour.h"
#include "framework/runtime/Singleton.h"

namespace tarnwick {

/// The instance survives scene changes; its destruction means that the application is shutting down.
struct SingletonScopeGame {
    static constexpr bool IsGameScope = true;
    static void OnAwake(Behaviour& target);
};

/// The instance dies with its scene, and the next access makes another.
struct SingletonScopeScene {
    static constexpr bool IsGameScope = false;
    static void OnAwake(Behaviour&) {}
};

namespace detail {
bool MaySpawnSingletons();
/// A copy of the template of that name, named like it; empty when there is no such template.
Ref<GameObject> InstantiateSingletonTemplate(const std::string& name);
[[noreturn]] void ThrowMultipleSingletons(const std::string& name);
[[noreturn]] void ThrowMissingSingletonComponent(const std::string& name);
} // namespace detail

/// A manager that is made at its first use: from the template at the resource path of its type's name
/// (content/PopupHost.json), or else on a bare object.
template <class T, class TScope = SingletonScopeGame>
class SingletonBehaviour : public Behaviour {
public:
    /// Empty only once the application is shutting down.
    static Ref<T> Instance()
    {
        if (!s_state->instance && !s_state->applicationIsQuitting && detail::MaySpawnSingletons()) {
            s_state->instance = FindOrCreate();
        }
        return s_state->instance;
    }

    /// Destroys the instance so that the next access makes a fresh one.
    static void DestroySingleton()
    {
        if (const Ref<T> instance = std::exchange(s_state->instance, nullptr)) {
            instance->m_isBeingManuallyDestroyed = true;
            Destroy(instance->GetGameObject());
        }
    }

protected:
    void OnDestroy() override
    {
        if (TScope::IsGameScope && !m_isBeingManuallyDestroyed) {
            s_state->applicationIsQuitting = true;
            detail::LogSingletonDestroyed(TypeName<T>());
            OnShutdown();
        }
    }

    virtual void OnShutdown() {}

private:
    struct State {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };

    static Ref<T> FindOrCreate()
    {
        std::vector<Ref<T>> found = GameObject::FindObjectsOfType<T>();
        std::erase_if(found, [](const Ref<T>& candidate) { return candidate->m_isBeingManuallyDestroyed; });
        if (found.size() > 1) {
            detail::ThrowMultipleSingletons(TypeName<T>());
        }
        if (!found.empty()) {
            return found.front();
        }
        const Ref<T> created = Create(TypeName<T>());
        TScope::OnAwake(*created);
        return created;
    }

    static Ref<T> Create(const std::string& name)
    {
        const Ref<GameObject> copy = detail::InstantiateSingletonTemplate(name);
        if (!copy) {
            return GameObject::Create(name)->AddComponent<T>();
        }
        const Ref<T> created = copy->GetComponent<T>();
        if (!created) {
            detail::ThrowMissingSingletonComponent(name);
        }
        return created;
    }

    static inline EngineLocal<State> s_state;
    bool m_isBeingManuallyDestroyed = false;
};

} // namespace tarnwick
