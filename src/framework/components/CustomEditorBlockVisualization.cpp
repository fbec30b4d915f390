/*
 * Hands Fields the two settings behind the getters, which start out as None and a scale of 1.
 */
#include "framework/components/CustomEditorBlockVisualization.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(CustomEditorBlockVisualization);

void CustomEditorBlockVisualization::Describe(Fields& fields)
{
    fields.Add("m_modification", m_modification);
    fields.Add("m_scaleInBlockAddingMenu", m_scaleInBlockAddingMenu);
}

} // namespace tarnwick
