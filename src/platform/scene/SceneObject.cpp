#include "platform/scene/SceneObject.h"

#include "platform/scene/World.h"

namespace tarnwick {
namespace {

using VisitFunction = bool (*)(Component&, void*);

bool VisitComponents(const GameObject& object, VisitFunction visitor, void* found)
{
    return std::ranges::any_of(object.Components(), [&](const auto& component) { return visitor(*component, found); });
}

bool VisitTrees(std::span<Transform* const> roots, Inactive inactive, VisitFunction visitor, void* found)
{
    return std::ranges::any_of(roots, [&](const Transform* root) {
        const GameObject& object = *root->GetGameObject();
        return (object.ActiveSelf() || inactive == Inactive::Include)
            && (VisitComponents(object, visitor, found) || VisitTrees(root->ChildSpan(), inactive, visitor, found));
    });
}

} // namespace

const std::string& SceneObject::ObjectName() const
{
    return m_gameObject->Name();
}

bool SceneObject::IsDoomed() const
{
    return m_doomed || m_gameObject->m_doomed;
}

void SceneObject::Visit(const GameObject* start, Reach reach, Inactive inactive, Visitor visitor, void* found)
{
    if (reach == Reach::AllScenes) {
        VisitTrees(World::Get().Roots(), inactive, visitor, found);
    } else if (VisitComponents(*start, visitor, found)) {
        return;
    } else if (reach == Reach::Descendants) {
        VisitTrees(start->m_transform->ChildSpan(), inactive, visitor, found);
    } else if (const Ref<Transform> parent = start->m_transform->Parent(); parent && reach == Reach::Ancestors) {
        Visit(parent->m_gameObject, reach, inactive, visitor, found);
    }
}

void Destroy(Ref<SceneObject> target, float delay)
{
    if (target) {
        World::Get().DestroyLater(*target, delay);
    }
}

void DestroyImmediate(Ref<SceneObject> target)
{
    if (target) {
        World::Get().DestroyNow(*target);
    }
}

} // namespace tarnwick
