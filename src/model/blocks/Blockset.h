#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

/// A palette of templates for level-making tools.
struct Blockset {
    struct LabelOverride {
        /// A resource path.
        std::string Template;
        std::string Label;

        void Describe(Fields& fields);
    };

    /// Resource paths.
    std::vector<std::string> Templates;
    std::vector<LabelOverride> Overrides;

    void Describe(Fields& fields);
};

struct BlocksetGroup {
    std::string Name;
    std::vector<Asset<Blockset>> Sets;

    void Describe(Fields& fields);
};

struct BlocksetDefinition {
    std::vector<BlocksetGroup> Definitions;

    void Describe(Fields& fields);
};

} // namespace tarnwick
