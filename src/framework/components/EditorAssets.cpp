/*
 * Describes the editor's assets to Fields: the brand, the pig decorations and the look of a block.
 * Only the decorations need work beyond that, as their stored paths have to be turned into block
 * definitions.
 */
#include "framework/components/EditorAssets.h"

#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"

namespace tarnwick {

void EditorBrandAsset::Describe(Fields& fields)
{
    fields.Add("brandName", brandName);
}

void PigDecorationsElements::Describe(Fields& fields)
{
    fields.Add("m_pigDecorationBlocks", m_pigDecorationBlocks);
}

std::vector<Ref<BlockDefinition>> PigDecorationsElements::PigDecorationBlocks() const
{
    std::vector<Ref<BlockDefinition>> blocks;
    for (const std::string& path : m_pigDecorationBlocks) {
        // Keeps the order of the paths, and gives two entries for a path listed twice.
        blocks.push_back(LoadTemplate(path)->GetComponent<BlockDefinition>());
    }
    return blocks;
}

REGISTER_COMPONENT(CustomEditorBlockVisualization);

void CustomEditorBlockVisualization::Describe(Fields& fields)
{
    fields.Add("m_modification", m_modification);
    fields.Add("m_scaleInBlockAddingMenu", m_scaleInBlockAddingMenu);
}

} // namespace tarnwick
