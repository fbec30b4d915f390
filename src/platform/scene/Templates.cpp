/*
 * Builds templates on demand and keeps them in the world's table by path, so later requests share
 * one tree for as long as it lives. Objects are created first and their fields read second, and a
 * runtime error in either step reaches the caller as `ContentError`. Copying is left to
 * `TemplateBuilder`, after which `Counterpart` finds the component of the copy that matches the
 * one asked for.
 */
#include "platform/scene/Templates.h"

#include "platform/content/ContentCheck.h"
#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/scene/TemplateBuilder.h"
#include "platform/scene/World.h"

namespace tarnwick {
namespace {

bool IsTemplateDocument(const Json& document)
{
    return document.Contains("components") || document.Contains("children");
}

const ContentCheck checkTemplates("templates", [] { ForEachCheckedTemplate([](const std::string&, GameObject&) {}); });

} // namespace

// A document with parameters may be incomplete without them; it is checked through those that extend it.
void ForEachCheckedTemplate(const std::function<void(const std::string& path, GameObject& root)>& visit)
{
    for (const std::string& path : Resources::List("")) {
        // The try block stands inside the loop, so a `ContentError` from one template, or from
        // `visit`, is logged and the remaining paths are still visited.
        try {
            const bool isLevel = path.starts_with("Levels/");
            if (!isLevel && !Resources::LoadRawJson(path).Contains("parameters")
                && IsTemplateDocument(Resources::LoadJson(path))) {
                visit(path, *LoadTemplate(path));
            }
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

Ref<GameObject> FindTemplate(std::string_view path)
{
    return Resources::Exists(path) ? LoadTemplate(path) : nullptr;
}

Ref<GameObject> LoadTemplate(std::string_view path)
{
    auto& templates = World::Get().templates;
    // An entry whose reference has gone empty counts as missing, and the template is built again
    // into the same slot.
    if (const auto known = templates.find(path); known != templates.end() && known->second) {
        return known->second;
    }
    const Json& document = Resources::LoadJson(path);
    // Entered before its fields are read, so that templates can refer to each other.
    Ref<GameObject>& loaded = templates[std::string(path)];
    try {
        ReadAt(path, [&] {
            TemplateBuilder builder;
            // "Props/Crate" is named "Crate". Without a slash, `npos + 1` wraps to 0 and the whole
            // path is the name.
            loaded = &builder.CreateTree(path.substr(path.rfind('/') + 1), document);
            builder.ReadFields();
        });
    } catch (const std::runtime_error& error) {
        DestroyImmediate(loaded);
        throw ContentError(error.what());
    }
    return loaded;
}

Pose::Pose(Vec3 worldPosition, float degrees)
    : position(worldPosition)
    , angle(degrees)
{
}

Pose::Pose(Vec2 worldPosition, float degrees)
    : Pose(Vec3(worldPosition, 0.0f), degrees)
{
}

Ref<GameObject> InstantiateObject(Ref<GameObject> source, Ref<Transform> parent, const Pose* pose)
{
    return TemplateBuilder::Clone(*source, parent.Get(), pose);
}

Ref<Object> detail::Counterpart(Ref<GameObject> copy, ObjectId source)
{
    const auto* original = dynamic_cast<const Component*>(source.Resolve());
    if (original == nullptr || !copy) {
        return copy;
    }
    // Counted among the components of its type, since `Awake` may have added or removed others.
    const auto isOfType = [original](const auto& component) { return typeid(*component) == typeid(*original); };
    const auto& siblings = original->GetGameObject()->Components();
    // For the second of two components of one type this is 1: the first match in the copy lowers
    // it to 0, the second is returned. Other types leave it alone, since `&&` stops before the
    // decrement.
    auto earlier = std::count_if(
        siblings.begin(), std::ranges::find(siblings, original, &std::unique_ptr<Component>::get), isOfType);
    for (const auto& component : copy->Components()) {
        if (isOfType(component) && earlier-- == 0) {
            return component.get();
        }
    }
    return {};
}

} // namespace tarnwick
