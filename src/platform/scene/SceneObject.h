#pragma once

#include "platform/core/CachedCast.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace tarnwick {

class Component;
class GameObject;
class Transform;

enum class Inactive { Skip, Include };

/// What scene objects and components have in common: from either, the object's other components are at hand.
/// `T` may be a base class or an interface.
class SceneObject : public Object {
public:
    Ref<GameObject> GetGameObject() const;
    Ref<Transform> GetTransform() const;
    /// The scene object's name.
    const std::string& ObjectName() const;
    /// True from `Destroy` on, though the object stays usable until the end of the frame.
    bool IsDoomed() const;

    template <class T>
    Ref<T> GetComponent() const
    {
        return FindFirst<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return FindAll<T>(Reach::Self, Inactive::Include);
    }
    /// This object first, then its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindFirst<T>(Reach::Descendants, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindAll<T>(Reach::Descendants, inactive);
    }
    /// This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return FindFirst<T>(Reach::Ancestors, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const
    {
        return FindAll<T>(Reach::Ancestors, Inactive::Include);
    }

protected:
    enum class Reach { Self, Descendants, Ancestors, AllScenes };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* found);

    static void Visit(const GameObject* start, Reach reach, Inactive inactive, Visitor visitor, void* found);

    template <class T>
    static bool TakeFirst(Component& component, void* found)
    {
        T* match = CachedCast<T>(component);
        *static_cast<T**>(found) = match;
        return match != nullptr;
    }
    template <class T>
    static bool TakeAll(Component& component, void* found)
    {
        if (T* match = CachedCast<T>(component)) {
            static_cast<std::vector<Ref<T>>*>(found)->push_back(match);
        }
        return false;
    }

private:
    friend class Component;
    friend class GameObject;
    friend class TemplateBuilder;
    friend class Transform;
    friend class World;

    template <class T>
    Ref<T> FindFirst(Reach reach, Inactive inactive) const
    {
        T* found = nullptr;
        Visit(m_gameObject, reach, inactive, &TakeFirst<T>, &found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> FindAll(Reach reach, Inactive inactive) const
    {
        std::vector<Ref<T>> found;
        Visit(m_gameObject, reach, inactive, &TakeAll<T>, &found);
        return found;
    }

    GameObject* m_gameObject = nullptr;
    bool m_doomed = false;
};

/// Destroys a scene object with its descendants, or one component, at the end of the frame, or after `delay` seconds
/// of scaled time. An empty handle is ignored.
void Destroy(Ref<SceneObject> target, float delay = 0.0f);
/// Destroys it inside the call. Its memory lasts to the end of the frame, so a running member function can finish.
void DestroyImmediate(Ref<SceneObject> target);

} // namespace tarnwick
