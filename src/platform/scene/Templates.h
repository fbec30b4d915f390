#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

/// The template at a resource path; empty when there is none. A malformed one throws `ContentError`.
Ref<GameObject> FindTemplate(std::string_view path);
/// The same, but a missing one throws too.
Ref<GameObject> LoadTemplate(std::string_view path);

/// A world position and an angle in degrees.
struct Pose {
    Pose(Vec3 worldPosition, float degrees = 0.0f);
    Pose(Vec2 worldPosition, float degrees = 0.0f);

    Vec3 position;
    float angle;
};

/// Copies a template or a live object with its descendants. References inside the copy point into the copy, the name
/// gets "(Clone)", and `Awake` and `OnEnable` run inside the call. Without a pose the local pose is kept.
Ref<GameObject> InstantiateObject(Ref<GameObject> source, Ref<Transform> parent, const Pose* pose);

namespace detail {
/// The component of `copy` that stands where `source` does on its object.
Ref<Object> Counterpart(Ref<GameObject> copy, ObjectId source);
} // namespace detail

/// Given a scene object, returns the copy; given a component, that component of the copy.
template <class T>
Ref<T> Instantiate(Ref<T> source, Ref<Transform> parent = {}, const Pose* pose = nullptr)
{
    const Ref<GameObject> copy = InstantiateObject(source.template As<SceneObject>()->GetGameObject(), parent, pose);
    return detail::Counterpart(copy, source.Id()).template As<T>();
}

template <class T>
Ref<T> Instantiate(Ref<T> source, const Pose& pose, Ref<Transform> parent = {})
{
    return Instantiate(source, parent, &pose);
}

} // namespace tarnwick
