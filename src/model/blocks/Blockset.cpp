/*
 * Ties the palette records to their names in content: a definition holds named groups, a group
 * refers to palettes, and a palette lists template paths with label overrides.
 */
#include "model/blocks/Blockset.h"

#include "platform/Engine.h"

namespace tarnwick {

void Blockset::LabelOverride::Describe(Fields& fields)
{
    fields.Add("Template", Template);
    fields.Add("Label", Label);
}

void Blockset::Describe(Fields& fields)
{
    fields.Add("Templates", Templates);
    fields.Add("Overrides", Overrides);
}

void BlocksetGroup::Describe(Fields& fields)
{
    fields.Add("Name", Name);
    fields.Add("Sets", Sets);
}

void BlocksetDefinition::Describe(Fields& fields)
{
    fields.Add("Definitions", Definitions);
}

} // namespace tarnwick
