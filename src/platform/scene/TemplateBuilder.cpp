#include "platform/scene/TemplateBuilder.h"

#include "platform/content/Fields.h"
#include "platform/core/Strings.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace tarnwick {
namespace {

constexpr std::string_view TransformKeys[] = {"position", "rotation", "tilt", "scale"};
constexpr std::string_view ObjectKeys[] = {"name", "active", "tag", "layer", "components", "children"};

/// "Box#2" is a second "Box".
std::string_view WithoutNumber(std::string_view key)
{
    return key.substr(0, key.find('#'));
}

Component::Factory FactoryOf(std::string_view key)
{
    const Component::Factory factory = ComponentRegistry::Find(WithoutNumber(key));
    if (factory == nullptr) {
        throw ContentError(fmt::format("unknown component \"{}\"", key));
    }
    return factory;
}

bool MakesTransform(Component::Factory factory)
{
    static std::map<Component::Factory, bool> known;
    const auto [entry, isNew] = known.try_emplace(factory);
    if (isNew) {
        entry->second = dynamic_cast<Transform*>(factory().get()) != nullptr;
    }
    return entry->second;
}

Component::Factory TransformFactory(const Json* components)
{
    if (components == nullptr || components->IsNull()) {
        return &MakeComponent<Transform>;
    }
    for (const auto& [key, fields] : components->Members()) {
        if (!fields.IsNull() && MakesTransform(FactoryOf(key))) {
            return FactoryOf(key);
        }
    }
    return &MakeComponent<Transform>;
}

/// The nearest descendant that has the path's first name and the rest of the path below it.
Ref<Transform> FindBelow(const Transform& top, std::string_view path)
{
    std::vector<const Transform*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (const Ref<Transform> found = queue[next]->Find(path)) {
            return found;
        }
        const auto children = queue[next]->ChildSpan();
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return {};
}

Ref<Transform> FindNear(Ref<Transform> origin, std::string_view path)
{
    if (!origin || path.empty() || path == ".") {
        return origin;
    }
    if (path == "/") {
        return origin->Root();
    }
    if (path == ".." || path.starts_with("../")) {
        return FindNear(origin->Parent(), path.substr(std::min<std::size_t>(3, path.size())));
    }
    for (Ref<Transform> top = origin; top; top = top->Parent()) {
        if (const Ref<Transform> found = FindBelow(*top, path)) {
            return found;
        }
        if (top->ObjectName() == path) {
            return top;
        }
    }
    return {};
}

/// The object itself, or the component of it that the field takes. `choice` is empty, "Type" or "Type#2".
Object& PickFrom(GameObject& object, std::string_view choice, ReadContext::Filter accepts)
{
    if (choice.empty() && accepts(object)) {
        return object;
    }
    const std::string_view type = WithoutNumber(choice);
    long long remaining = type == choice ? 1 : Strings::ParseInteger(choice.substr(type.size() + 1)).value_or(0);
    for (const auto& component : object.Components()) {
        if (accepts(*component) && (type.empty() || TypeName(typeid(*component)) == type) && --remaining == 0) {
            return *component;
        }
    }
    throw ContentError(fmt::format("\"{}\" has no component of the type that is needed", object.Name()));
}

class TreeReadContext final : public ReadContext {
public:
    explicit TreeReadContext(const Transform& origin)
        : m_origin(origin)
    {
    }

    Object& Resolve(const std::string& reference, Filter accepts) override
    {
        if (reference.starts_with('@')) {
            return ReadContext::Resolve(reference, accepts);
        }
        const std::size_t colon = std::min(reference.find(':'), reference.size());
        const std::string_view choice = std::string_view(reference).substr(std::min(colon + 1, reference.size()));
        return PickFrom(ResolveReference(m_origin, reference.substr(0, colon)), choice, accepts);
    }

private:
    const Transform& m_origin;
};

} // namespace

Object& ReadContext::Resolve(const std::string& reference, Filter accepts)
{
    if (!reference.starts_with('@')) {
        throw ContentError(fmt::format("\"{}\" is not a template's path, which starts with @", reference));
    }
    return PickFrom(*LoadTemplate(reference.substr(1)), "", accepts);
}

GameObject& ResolveReference(const Transform& origin, std::string_view reference)
{
    const Ref<Transform> found = FindNear(origin.GetTransform(), reference);
    if (!found) {
        throw ContentError(fmt::format("there is no object \"{}\"", reference));
    }
    return *found->GetGameObject();
}

GameObject& TemplateBuilder::CreateTree(std::string_view name, const Json& document)
{
    return CreateObject(document.Get("name", name).AsString(), document, nullptr);
}

GameObject& TemplateBuilder::CreateObject(std::string_view name, const Json& document, Transform* parent)
{
    GameObject& object = World::Get().NewObject(name, TransformFactory(document.Find("components")));
    object.m_transform->Link(parent);
    object.m_layer = parent != nullptr ? parent->m_gameObject->m_layer : 0;
    ReadProperties(object, document);
    CreateComponents(object, document);
    if (const Json* children = document.Find("children")) {
        for (const Json::Member& child : children->Members()) {
            ReadAt(child.first, [&] { CreateObject(WithoutNumber(child.first), child.second, object.m_transform); });
        }
    }
    return object;
}

void TemplateBuilder::ReadProperties(GameObject& object, const Json& document)
{
    for (const auto& [key, value] : document.Members()) {
        if (std::ranges::count(ObjectKeys, key) + std::ranges::count(TransformKeys, key) == 0) {
            throw ContentError(fmt::format("unknown key \"{}\"", key));
        }
    }
    if (const Json* active = document.Find("active"); active != nullptr && !active->IsNull()) {
        ReadAt("active", [&] { object.m_activeSelf = active->AsBool(); });
    } else {
        object.m_activeSelf = true;
    }
    if (const Json* tag = document.Find("tag"); tag != nullptr && !tag->IsNull()) {
        ReadAt("tag", [&] { object.m_tag = tag->AsString(); });
    } else {
        object.m_tag.clear();
    }
    if (const Json* layer = document.Find("layer"); layer != nullptr && !layer->IsNull()) {
        object.m_layer = layer->IsString() ? Layers::NameToLayer(layer->AsString()) : layer->AsInt();
        if (object.m_layer < 0 || object.m_layer >= Layers::Count) {
            throw ContentError(fmt::format("unknown layer {}", layer->Dump()));
        }
    }
}

void TemplateBuilder::CreateComponents(GameObject& object, const Json& document)
{
    const std::size_t transformEntry = m_unread.size();
    m_unread.push_back({object.m_transform, nullptr, Json::Object()});
    for (const std::string_view key : TransformKeys) {
        if (const Json* value = document.Find(key)) {
            m_unread[transformEntry].merged[key] = *value;
        }
    }
    const Json* components = document.Find("components");
    if (components == nullptr || components->IsNull()) {
        return;
    }
    for (const auto& [key, fields] : components->Members()) {
        if (fields.IsNull()) {
            continue;
        }
        const Component::Factory factory = FactoryOf(key);
        if (!MakesTransform(factory)) {
            m_unread.push_back({&object.Attach(factory), &fields, {}});
            continue;
        }
        for (const auto& [name, value] : fields.Members()) {
            m_unread[transformEntry].merged[name] = value;
        }
    }
}

void TemplateBuilder::ReadFields()
{
    const auto where = [](const Component& component) {
        return fmt::format("{} of \"{}\"", TypeName(typeid(component)), component.m_gameObject->Path());
    };
    for (Unread& unread : m_unread) {
        Component& component = *unread.component;
        ReadAt([&] { return where(component); },
            [&] {
                const Json* fields = unread.fields != nullptr ? unread.fields : &unread.merged;
                const Json* enabled = fields->Find("enabled");
                component.m_enabled = enabled == nullptr || enabled->IsNull() || enabled->AsBool();
                Json withoutEnabled;
                if (enabled != nullptr) {
                    withoutEnabled = *fields;
                    withoutEnabled.Erase("enabled");
                    fields = &withoutEnabled;
                }
                TreeReadContext context(*component.GetTransform());
                FieldsOf(component).Read(*fields, context);
            });
    }
    for (const Unread& unread : m_unread) {
        Component& component = *unread.component;
        if (Transform* transform = component.m_gameObject->m_transform; transform == &component) {
            transform->MarkChanged();
            transform->MarkScaleChanged();
            transform->OnParentChanged(Keep::LocalPose);
        }
        ReadAt([&] { return where(component); }, [&] { component.OnLoaded(); });
    }
}

void TemplateBuilder::EnterAsScene(GameObject& tree, const std::string& sceneName)
{
    World& world = World::Get();
    std::vector<Ref<Component>> woken;
    for (Transform* root : std::exchange(tree.m_transform->m_children, {})) {
        world.Enter(*root->m_gameObject, nullptr, sceneName);
        root->m_gameObject->CollectActivityChanges(woken);
    }
    world.DestroyNow(tree);
    std::ranges::stable_sort(woken, {}, [](const Ref<Component>& component) { return component->ExecutionOrder(); });
    for (const Ref<Component>& component : woken) {
        if (component) {
            component->Refresh();
        }
    }
}

class TemplateBuilder::Copies final : public CopyContext {
public:
    void Add(const Object& source, Object& copy) { m_bySlot.emplace_back(source.Id().slot, &copy); }
    /// Once the whole tree is made, before the first copy is looked for. A copy is made of every block, piece and
    /// effect that the rules make in a physics step, so the pairs are a sorted list rather than a hashed map.
    void Sort() { std::ranges::sort(m_bySlot, {}, &Entry::first); }

    Object* CopyOf(ObjectId source) const override
    {
        if (!source.IsAlive()) {
            return nullptr;
        }
        const auto copy = std::ranges::lower_bound(m_bySlot, source.slot, {}, &Entry::first);
        return copy != m_bySlot.end() && copy->first == source.slot ? copy->second : nullptr;
    }

    /// Each source with its copy, in the order of the tree.
    std::vector<std::pair<Component*, Component*>> components;

private:
    using Entry = std::pair<std::uint32_t, Object*>;
    /// A live object's slot is its own, so every slot is here once.
    std::vector<Entry> m_bySlot;
};

GameObject& TemplateBuilder::CloneTree(const GameObject& source, Transform* parent, Copies& copies)
{
    GameObject& copy = World::Get().NewObject(source.m_name, source.m_transform->m_factory);
    copy.m_transform->Link(parent);
    copy.m_tag = source.m_tag;
    copy.m_layer = source.m_layer;
    copy.m_activeSelf = source.m_activeSelf;
    copies.Add(source, copy);
    for (const auto& component : source.m_components) {
        Component& twin = component.get() == source.m_transform ? *copy.m_transform : copy.Attach(component->m_factory);
        twin.m_enabled = component->m_enabled;
        copies.Add(*component, twin);
        copies.components.emplace_back(component.get(), &twin);
    }
    for (const Transform* child : source.m_transform->m_children) {
        CloneTree(*child->m_gameObject, copy.m_transform, copies);
    }
    return copy;
}

GameObject& TemplateBuilder::Copy(const GameObject& source)
{
    Copies copies;
    GameObject& copy = CloneTree(source, nullptr, copies);
    copies.Sort();
    for (const auto& [from, to] : copies.components) {
        FieldsOf(*to, Fields::Methods::Left).CopyFrom(FieldsOf(*from, Fields::Methods::Left), copies);
        if (Transform* transform = to->m_gameObject->m_transform; transform == to && transform->m_parent != nullptr) {
            transform->OnParentChanged(Keep::LocalPose);
        }
    }
    return copy;
}

Ref<GameObject> TemplateBuilder::Clone(const GameObject& source, Transform* parent, const Pose* pose)
{
    GameObject& copy = Copy(source);
    copy.m_name += "(Clone)";

    World& world = World::Get();
    world.Enter(copy, parent, world.activeScene);
    if (pose != nullptr) {
        copy.m_transform->SetPosition(pose->position);
        copy.m_transform->SetAngle(pose->angle);
    }
    const Ref<GameObject> result = &copy;
    copy.RefreshActivity();
    if (parent != nullptr) {
        parent->NotifyChildrenChanged();
    }
    return result;
}

} // namespace tarnwick
