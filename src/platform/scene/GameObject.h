#pragma once

#include "platform/core/Json.h"
#include "platform/scene/Transform.h"

namespace tarnwick {

/// A node of a scene: a name, a transform and an ordered list of components.
/// A template is such a tree too, kept outside every scene, where nothing runs.
class GameObject final : public SceneObject {
public:
    ~GameObject() override;

    /// A new empty object at its parent's origin, or in the active scene.
    template <class TransformType = Transform>
    static Ref<GameObject> Create(std::string_view name, Ref<Transform> parent = {})
    {
        return Create(name, parent, &MakeComponent<TransformType>);
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const;
    /// The scene that holds the object; empty for a persistent object or a template.
    const std::string& SceneName() const;

    template <class T>
    Ref<T> AddComponent()
    {
        Component& component = Attach(&MakeComponent<T>);
        const Ref<T> added = static_cast<T*>(&component);
        component.Refresh();
        return added;
    }
    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }
    /// The transform comes first. Walk by index where components may come or go meanwhile.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Calls the described method of that name on every component that has one. False when none has.
    bool SendMessage(std::string_view method, const Json& argument = {});

    /// An active object by its name, or by a path that ends in it such as "Canvas/Score".
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    /// A component in the loaded scenes, in the order of the tree.
    template <class T>
    static Ref<T> FindObjectOfType(Inactive inactive = Inactive::Skip)
    {
        T* found = nullptr;
        Visit(nullptr, Reach::AllScenes, inactive, &TakeFirst<T>, &found);
        return found;
    }
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(Inactive inactive = Inactive::Skip)
    {
        std::vector<Ref<T>> found;
        Visit(nullptr, Reach::AllScenes, inactive, &TakeAll<T>, &found);
        return found;
    }

private:
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class Transform;
    friend class World;

    GameObject(std::string_view name, Component::Factory transform);
    static Ref<GameObject> Create(std::string_view name, Ref<Transform> parent, Component::Factory transform);

    Component& Attach(Component::Factory factory);
    /// Brings `m_activeInHierarchy` of this tree up to date, then runs the hooks.
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);

    std::string m_name;
    std::string m_tag;
    /// Of a root only.
    std::string m_sceneName;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    /// False in a template, and in a tree that is still being built.
    bool m_inWorld = false;
    bool m_destroying = false;
    bool m_persistent = false;
};

inline Ref<GameObject> SceneObject::GetGameObject() const
{
    return m_gameObject;
}

inline Ref<Transform> SceneObject::GetTransform() const
{
    return m_gameObject->m_transform;
}

/// Makes the object's root survive scene changes.
void DontDestroyOnLoad(Ref<SceneObject> target);

} // namespace tarnwick
