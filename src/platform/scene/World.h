#pragma once

#include "platform/scene/GameObject.h"

#include <map>
#include <unordered_map>

namespace tarnwick {

/// Owns every scene object and calls the components' hooks. For the scene module only.
class World {
public:
    static World& Get();

    /// A new object that is in no scene yet.
    GameObject& NewObject(std::string_view name, Component::Factory transform);
    /// Puts a finished tree below `parent`, or among the roots of a scene. Its hooks run with `RefreshActivity`.
    void Enter(GameObject& root, Transform* parent, const std::string& sceneName);
    static void MakePersistent(GameObject& root) { root.m_persistent = true; }
    static bool IsPersistent(const GameObject& root) { return root.m_persistent; }
    void Rename(GameObject& object, std::string_view name);
    std::span<GameObject* const> Named(std::string_view name) const;
    std::vector<Transform*>& Roots() { return m_roots; }

    void OnEnabled(Component& component);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void BroadcastFocus(bool focused);
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    void DestroyLater(SceneObject& target, float delay);
    void DestroyNow(SceneObject& target);
    /// Destroys what is due, and frees what was destroyed.
    void CollectGarbage();
    void DestroyEverything();

    /// Runs a hook, logging what it throws.
    template <class Hook>
    static void Call(Component& component, const char* hookName, Hook hook)
    {
        try {
            hook();
        } catch (...) {
            LogFailure(component, hookName);
        }
    }

    std::string activeScene;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;

private:
    /// A component that is called every frame, until it is disabled or turns out to need no calls.
    struct Runner {
        Ref<Component> component;
        int order;
    };
    struct Doomed {
        Ref<SceneObject> target;
        double time;
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    static void LogFailure(Component& component, const char* hookName);
    void MarkInWorld(GameObject& object);
    void RunHook(Component::Hook hook, void (Component::*method)(), const char* hookName);
    void Broadcast(const char* hookName, const std::function<void(Component&)>& hook);
    void DestroyTree(GameObject& root);
    void DestroyComponent(Component& component);
    void Bury(GameObject& object);
    void Unindex(GameObject& object);
    static void CollectTree(GameObject& object, std::vector<Ref<GameObject>>& objects);
    static void Finalise(Component& component);

    /// By slot.
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Transform*> m_roots;
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> m_byName;
    std::vector<Runner> m_newlyEnabled;
    std::vector<Runner> m_runners;
    std::vector<Doomed> m_doomed;
    std::vector<std::unique_ptr<SceneObject>> m_graveyard;
};

} // namespace tarnwick
