#include "platform/scene/GameObject.h"

#include "platform/content/Fields.h"
#include "platform/scene/StayHearing.h"
#include "platform/scene/TreeRevision.h"
#include "platform/scene/World.h"

namespace tarnwick {
namespace {

std::uint64_t treeRevision = 0;

/// Whether the object's ancestors have the names that `path` gives before its last "/".
bool HasAncestry(Ref<Transform> transform, std::string_view path)
{
    for (std::size_t slash = 0; (slash = path.rfind('/')) != std::string_view::npos;) {
        path = path.substr(0, slash);
        transform = transform->Parent();
        if (path.empty()) {
            return !transform;
        }
        if (!transform || transform->ObjectName() != path.substr(path.rfind('/') + 1)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::uint64_t TreeRevision()
{
    return treeRevision;
}

void NoteTreeChange()
{
    ++treeRevision;
}

GameObject::GameObject(std::string_view name, Component::Factory transform)
    : m_name(name)
{
    m_gameObject = this;
    m_transform = &static_cast<Transform&>(Attach(transform));
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string_view name, Ref<Transform> parent, Component::Factory transform)
{
    World& world = World::Get();
    GameObject& object = world.NewObject(name, transform);
    world.Enter(object, parent.Get(), world.activeScene);
    object.RefreshActivity();
    if (parent) {
        parent->NotifyChildrenChanged();
    }
    return &object;
}

Component& GameObject::Attach(Component::Factory factory)
{
    Component& component = *m_components.emplace_back(factory());
    NoteTreeChange();
    // An object outside the world, such as a copy being built, has no collider in the solver yet.
    if (m_inWorld && MayCarryStayHearers(*this)) {
        ++Component::s_stayHearingRevision;
    }
    component.m_gameObject = this;
    component.m_factory = factory;
    return component;
}

void GameObject::SetName(std::string_view name)
{
    World::Get().Rename(*this, name);
}

std::string GameObject::Path() const
{
    const Transform* parent = m_transform->m_parent;
    return parent != nullptr ? parent->m_gameObject->Path() + "/" + m_name : m_name;
}

void GameObject::SetLayer(int layer)
{
    if (std::exchange(m_layer, layer) == layer) {
        return;
    }
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        if (m_components[index]->m_awake) {
            m_components[index]->OnLayerChanged();
        }
    }
}

void GameObject::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) != active) {
        NoteTreeChange();
        RefreshActivity();
    }
}

void GameObject::RefreshActivity()
{
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    const auto order = [](const Ref<Component>& component) { return component->ExecutionOrder(); };
    if (m_activeInHierarchy && !std::ranges::is_sorted(changed, {}, order)) {
        std::ranges::stable_sort(changed, {}, order);
    }
    for (const Ref<Component>& component : changed) {
        if (component) {
            component->Refresh();
        }
    }
}

void GameObject::CollectActivityChanges(std::vector<Ref<Component>>& changed)
{
    const Transform* parent = m_transform->m_parent;
    const bool active = m_inWorld && m_activeSelf && !m_destroying
        && (parent == nullptr || parent->m_gameObject->m_activeInHierarchy);
    if (std::exchange(m_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : m_components) {
        changed.push_back(component.get());
    }
    for (Transform* child : m_transform->m_children) {
        child->m_gameObject->CollectActivityChanges(changed);
    }
}

bool GameObject::IsTemplate() const
{
    return !m_inWorld;
}

const std::string& GameObject::SceneName() const
{
    static const std::string none;
    const GameObject& root = *m_transform->Root()->m_gameObject;
    return root.m_persistent ? none : root.m_sceneName;
}

bool GameObject::SendMessage(std::string_view method, const Json& argument)
{
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const Fields fields = component ? FieldsOf(*component) : Fields();
        if (const Fields::Call* call = fields.FindMethod(method)) {
            (*call)(argument);
            received = true;
        }
    }
    return received;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath)
{
    for (GameObject* object : World::Get().Named(nameOrPath.substr(nameOrPath.rfind('/') + 1))) {
        if (object->m_activeInHierarchy && HasAncestry(object->m_transform, nameOrPath)) {
            return object;
        }
    }
    return {};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag)
{
    const std::vector<Ref<GameObject>> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<GameObject>> tagged;
    for (const Ref<Transform>& transform : FindObjectsOfType<Transform>()) {
        if (transform->m_gameObject->m_tag == tag) {
            tagged.push_back(transform->m_gameObject);
        }
    }
    return tagged;
}

void DontDestroyOnLoad(Ref<SceneObject> target)
{
    World::MakePersistent(*target->GetTransform()->Root()->GetGameObject());
}

} // namespace tarnwick
