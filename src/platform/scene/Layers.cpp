#include "platform/scene/Layers.h"

#include "platform/content/Fields.h"

#include <fmt/format.h>

namespace tarnwick {
namespace {

Asset<std::vector<std::string>> Names()
{
    return LoadAsset<std::vector<std::string>>("Settings/Layers");
}

} // namespace

int Layers::NameToLayer(std::string_view name)
{
    const auto names = Names();
    const auto layer = std::ranges::find(*names, name);
    return layer != names->end() && !name.empty() ? static_cast<int>(layer - names->begin()) : -1;
}

std::string Layers::LayerToName(int layer)
{
    const auto names = Names();
    return layer >= 0 && layer < std::ssize(*names) ? (*names)[layer] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | OfLayer(Layers::NameToLayer(name));
    }
    return mask;
}

LayerMask LayerMask::FromJson(const Json& json)
{
    if (json == Json("all")) {
        return All();
    }
    LayerMask mask;
    for (const Json& name : json.Items()) {
        const int layer = Layers::NameToLayer(name.AsString());
        if (layer < 0) {
            throw JsonError(fmt::format("unknown layer \"{}\"", name.AsString()));
        }
        mask = mask | OfLayer(layer);
    }
    return mask;
}

} // namespace tarnwick
