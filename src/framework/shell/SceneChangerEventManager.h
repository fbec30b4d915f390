#pragma once

#include "framework/runtime/Singleton.h"
#include "framework/shell/SceneTag.h"

namespace tarnwick {

/// Tells its handlers the tag of every scene that is loaded.
class SceneChangerEventManager final : public Singleton<SceneChangerEventManager> {
public:
    /// The handler takes a `SceneTag` and ends with its owner. A member function is registered at most once.
    template <class Target, class Handler>
    void RegisterSceneChangeHandler(const Target& owner, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            m_sceneChanged.Remove(owner, handler);
        }
        m_sceneChanged.Add(owner, std::move(handler));
    }

private:
    void Awake() override;

    Event<SceneTag> m_sceneChanged;
};

} // namespace tarnwick
