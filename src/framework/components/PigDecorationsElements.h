#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockDefinition;

/// The blocks that decorate pigs, by the resource paths of their templates.
struct PigDecorationsElements {
    std::vector<Ref<BlockDefinition>> PigDecorationBlocks() const;
    void Describe(Fields& fields);

    std::vector<std::string> m_pigDecorationBlocks;
};

} // namespace tarnwick
