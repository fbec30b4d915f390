/*
 * Turns layer names into signed distances from "Default" and back, through one table of names per
 * engine. FromJson checks the name first, because the constructors turn an unknown one into
 * "Default".
 */
#include "platform/render/SortingLayers.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace {

struct LayerTable {
    std::vector<std::string> names = FromJson<std::vector<std::string>>(Resources::LoadJson("Settings/SortingLayers"));
    // Must stay declared after names, which IndexOf searches here; value() throws if "Default" is
    // not listed.
    int defaultIndex = IndexOf("Default").value();

    std::optional<int> IndexOf(std::string_view name) const
    {
        const auto found = std::ranges::find(names, name);
        return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : std::nullopt;
    }
};

EngineLocal<LayerTable> table;

} // namespace

// With the names Back, Default, Front, "Back" gives 0 - 1 = -1, and Name adds the 1 again.
SortingLayer::SortingLayer(std::string_view name)
    : m_value(table->IndexOf(name).value_or(table->defaultIndex) - table->defaultIndex)
{
}

SortingLayer::SortingLayer(const char* name)
    : SortingLayer(std::string_view(name))
{
}

SortingLayer::SortingLayer(const std::string& name)
    : SortingLayer(std::string_view(name))
{
}

bool SortingLayer::Exists(std::string_view name)
{
    return table->IndexOf(name).has_value();
}

SortingLayer SortingLayer::FromJson(const Json& json)
{
    if (!Exists(json.AsString())) {
        throw ContentError(fmt::format("there is no sorting layer '{}'", json.AsString()));
    }
    return json.AsString();
}

const std::string& SortingLayer::Name() const
{
    return table->names.at(static_cast<std::size_t>(m_value + table->defaultIndex));
}

} // namespace tarnwick
