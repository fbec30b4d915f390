#pragma once

#include "platform/core/Json.h"

namespace tarnwick {

/// One of the layers that content/Settings/SortingLayers.json lists from back to front. In content it is its name.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// An unknown name gives "Default".
    SortingLayer(std::string_view name);
    SortingLayer(const char* name);
    SortingLayer(const std::string& name);

    static bool Exists(std::string_view name);
    /// Refuses an unknown name.
    static SortingLayer FromJson(const Json& json);
    Json ToJson() const { return Name(); }

    const std::string& Name() const;
    /// Negative behind "Default", positive in front of it.
    int Value() const { return m_value; }
    bool operator==(const SortingLayer&) const = default;

private:
    int m_value = 0;
};

} // namespace tarnwick
