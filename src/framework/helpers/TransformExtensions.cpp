/*
 * Searches and changes the object tree: it finds descendants by name, names the path to one, fits
 * UI rectangles into a parent and runs an action over a whole subtree.
 */
#include "framework/helpers/TransformExtensions.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

namespace TransformExtensions {

Ref<Transform> FindChildByName(Ref<Transform> parent, std::string_view name)
{
    // A direct match wins over anything deeper. Below that the search finishes one child's whole
    // subtree before the next, so a deep match under the first child beats a shallower one under
    // the second.
    if (const Ref<Transform> child = parent->Find(name)) {
        return child;
    }
    for (Transform* child : parent->ChildSpan()) {
        if (const Ref<Transform> below = FindChildByName(child, name)) {
            return below;
        }
    }
    return nullptr;
}

std::optional<std::string> FindPathToChild(Ref<Transform> transform, Ref<Transform> child)
{
    std::vector<std::string> names;
    // Climbs from the child and puts each name in front, so the path reads from the top down and
    // leaves out the name of `transform` itself. Passing the top of the tree leaves `child` null,
    // which means it was not below `transform`.
    for (; child && child != transform; child = child->Parent()) {
        names.insert(names.begin(), child->ObjectName());
    }
    return child ? std::optional(Strings::Join(names, "/")) : std::nullopt;
}

void SetUIParent(Ref<RectTransform> rect, Ref<Transform> parent, bool fillParent, bool fillAnchors)
{
    rect->SetParent(parent);
    rect->SetLocalScale(1.0f);
    rect->SetLocalPosition(Vec3(Vec2(rect->LocalPosition()), 0.0f));
    if (fillParent) {
        StretchToFillParent(rect);
    }
    // With `fillAnchors` alone the anchors stay where they are, and the rectangle shrinks or grows
    // to the area between them.
    if (fillParent || fillAnchors) {
        AnchorToCorners(rect);
    }
}

void StretchToFillParent(Ref<RectTransform> rect)
{
    // This alone does not fit the rectangle to its parent, since the old offsets still apply until
    // AnchorToCorners clears them.
    rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect->SetPivot(Vec2(0.5f));
}

void AnchorToCorners(Ref<RectTransform> rect)
{
    rect->SetOffsets({}, {});
}

void DestroyChildren(Ref<Transform> transform)
{
    for (const Ref<Transform>& child : transform->Children()) {
        Destroy(child->GetGameObject());
    }
}

} // namespace TransformExtensions

namespace SceneObjectExtension {

void SetLayer(Ref<GameObject> object, int layer, bool includeChildren)
{
    if (includeChildren) {
        RunOnChildrenRecursive(object, [layer](Ref<GameObject> each) { each->SetLayer(layer); });
    } else {
        object->SetLayer(layer);
    }
}

void RunOnChildrenRecursive(Ref<GameObject> object, const std::function<void(Ref<GameObject>)>& action)
{
    if (!object) {
        return;
    }
    for (const Ref<Transform>& transform : object->GetComponentsInChildren<Transform>(Inactive::Include)) {
        // An earlier action may have destroyed this one.
        if (transform) {
            action(transform->GetGameObject());
        }
    }
}

} // namespace SceneObjectExtension

} // namespace tarnwick
