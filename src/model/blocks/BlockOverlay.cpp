/*
 * Registers the component and ties its two private fields to their names in content.
 */
#include "model/blocks/BlockOverlay.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(BlockOverlay);

void BlockOverlay::Describe(Fields& fields)
{
    fields.Add("m_Type", m_Type);
    fields.Add("m_VisibleByDefault", m_VisibleByDefault);
}

} // namespace tarnwick
