#pragma once

#include "ui/focus/NCGameControllerEngine.h"

namespace tarnwick {

class Fields;

struct ButtoMappingData {
    void Describe(Fields& fields);

    NCGameControllerEngine::NCControlElementID m_mappedId = {};
    std::string m_actionMap;
};

/// The controller's elements whose glyphs the mapping screen shows.
struct ButtonMappingInfo {
    void Describe(Fields& fields);

    std::vector<ButtoMappingData> m_mapping;
};

} // namespace tarnwick
