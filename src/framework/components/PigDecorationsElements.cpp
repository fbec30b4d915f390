/*
 * Resolves the stored template paths to the BlockDefinition components on those templates, anew on
 * every call.
 */
#include "framework/components/PigDecorationsElements.h"

#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"

namespace tarnwick {

void PigDecorationsElements::Describe(Fields& fields)
{
    fields.Add("m_pigDecorationBlocks", m_pigDecorationBlocks);
}

std::vector<Ref<BlockDefinition>> PigDecorationsElements::PigDecorationBlocks() const
{
    std::vector<Ref<BlockDefinition>> blocks;
    for (const std::string& path : m_pigDecorationBlocks) {
        // The order of the list is kept, and repeated paths give repeated entries.
        blocks.push_back(LoadTemplate(path)->GetComponent<BlockDefinition>());
    }
    return blocks;
}

} // namespace tarnwick
