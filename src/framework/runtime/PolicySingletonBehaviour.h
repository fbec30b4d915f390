/*
 * Keeps the component that woke last reachable through a static reference, applies the policy to
 * it once it is stored, and empties the reference when that component is destroyed.
 */
#pragma once

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

struct SingletonPolicyBase {
    static void OnAwake(Component&) {}
};

struct SingletonPolicyDontDestroy {
    static void OnAwake(Component& target) { DontDestroyOnLoad(target.GetGameObject()); }
};

/// The least singleton: whichever was created last is the instance, and nothing is ever looked up or made.
template <class T, class TPolicy = SingletonPolicyBase>
class PolicySingletonBehaviour : public Component {
public:
    static Ref<T> Instance() { return *s_instance; }
    static void SetInstance(Ref<T> instance) { *s_instance = instance; }

protected:
    void Awake() override
    {
        // A second instance is only reported: it still replaces the first one below.
        if (Instance()) {
            Log::Error("Singleton {} spawned twice", ObjectName());
        }
        SetInstance(GetComponent<T>());
        TPolicy::OnAwake(*Instance());
    }

    void OnDestroy() override
    {
        // A replaced instance that is destroyed later must not clear the reference to its
        // successor.
        if (Instance() == this) {
            SetInstance(nullptr);
        }
    }

private:
    static inline EngineLocal<Ref<T>> s_instance;
};

} // namespace tarnwick
