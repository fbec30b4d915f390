#pragma once

#include <string>

namespace tarnwick {

class Fields;

/// Marks a text field that holds the name of a sorting layer.
using SortingLayerAttribute = std::string;

/// Where something is drawn among the rest.
struct SortingSettings {
    void Describe(Fields& fields);

    SortingLayerAttribute layer = "Default";
    int order = 0;
};

} // namespace tarnwick
