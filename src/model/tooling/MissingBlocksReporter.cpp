/*
 * Reduces creation data to a WorldBlock with just its name and definition, and reports that
 * instead.
 */
#include "model/tooling/MissingBlocksReporter.h"

#include "model/factory/BlockCreationData.h"

namespace tarnwick {

void MissingBlocksReporter::ReportMissingBlock(const BlockCreationData& block)
{
    WorldBlock entry;
    entry.name = block.BlockName;
    entry.definition = block.Definition;
    ReportMissingBlock(entry);
}

} // namespace tarnwick
