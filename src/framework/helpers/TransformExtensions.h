#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class RectTransform;

namespace TransformExtensions {

/// A child of that name or path, else the first such below the children.
Ref<Transform> FindChildByName(Ref<Transform> parent, std::string_view name);
/// Nothing when `child` is not below `transform`.
std::optional<std::string> FindPathToChild(Ref<Transform> transform, Ref<Transform> child);
void SetUIParent(Ref<RectTransform> rect, Ref<Transform> parent, bool fillParent = false, bool fillAnchors = false);
void StretchToFillParent(Ref<RectTransform> rect);
void AnchorToCorners(Ref<RectTransform> rect);
void DestroyChildren(Ref<Transform> transform);

} // namespace TransformExtensions

namespace SceneObjectExtension {

void SetLayer(Ref<GameObject> object, int layer, bool includeChildren);
/// On the object and all below it, active or not, parents first.
void RunOnChildrenRecursive(Ref<GameObject> object, const std::function<void(Ref<GameObject>)>& action);

} // namespace SceneObjectExtension

namespace HelperExt {

template <class T>
Ref<T> GetOrAddComponent(Ref<GameObject> object)
{
    return object->GetOrAddComponent<T>();
}

/// False for a handle that was never set.
template <class T>
bool IsDestroyed(Ref<T> object)
{
    return object.Id() != ObjectId() && !object;
}

} // namespace HelperExt

} // namespace tarnwick
