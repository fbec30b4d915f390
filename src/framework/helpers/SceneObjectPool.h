#pragma once

#include "platform/scene/GameObject.h"

#include <deque>

namespace tarnwick {

/// Keeps idle copies of one template under a hidden host, and hands out the oldest first.
class SceneObjectPool {
public:
    /// Runs on every instance that comes back.
    using Finalizer = std::function<void(Ref<GameObject>)>;

    SceneObjectPool(Ref<GameObject> original, int capacity, Finalizer finalizer = {});

    /// The inactive, persistent object above all hosts.
    static Ref<GameObject> Root();
    static void SetRoot(Ref<GameObject> newRoot);

    Ref<GameObject> Original() const { return m_original; }
    /// The instance shows once the caller gives it another parent.
    Ref<GameObject> Allocate();
    void Recycle(Ref<GameObject> instance);
    Ref<GameObject> Instantiate() const;

private:
    Ref<GameObject> m_original;
    Ref<Transform> m_host;
    std::deque<Ref<GameObject>> m_pool;
    Finalizer m_finalizer;
};

} // namespace tarnwick
