#pragma once

#include "platform/scene/Templates.h"

namespace tarnwick {

/// Makes trees of objects, from JSON or from another tree. For the scene module only.
class TemplateBuilder {
public:
    /// Makes the objects and components of an expanded document, all at their defaults.
    GameObject& CreateTree(std::string_view name, const Json& document);
    /// Reads the fields of the tree that `CreateTree` made. Only now can references be resolved.
    void ReadFields();
    /// Moves the children of a finished tree into the world as the roots of a scene, and wakes them.
    static void EnterAsScene(GameObject& tree, const std::string& sceneName);

    /// A deep copy that is in no scene yet.
    static GameObject& Copy(const GameObject& source);
    /// A deep copy that enters the world.
    static Ref<GameObject> Clone(const GameObject& source, Transform* parent, const Pose* pose);

private:
    class Copies;

    /// A component and the fields that its document gives it: those in the document itself, which outlives the
    /// builder, or for a transform, the object's own keys merged with its component's.
    struct Unread {
        Component* component;
        const Json* fields;
        Json merged;
    };

    GameObject& CreateObject(std::string_view name, const Json& document, Transform* parent);
    void CreateComponents(GameObject& object, const Json& document);
    static void ReadProperties(GameObject& object, const Json& document);
    static GameObject& CloneTree(const GameObject& source, Transform* parent, Copies& copies);

    std::vector<Unread> m_unread;
};

/// The object that a reference names, seen from `origin`. Throws `ContentError` when there is none.
GameObject& ResolveReference(const Transform& origin, std::string_view reference);

} // namespace tarnwick
