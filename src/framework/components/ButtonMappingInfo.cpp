/*
 * Names the mapping's fields for Fields, from the list down to each entry's id and action map.
 */
#include "framework/components/ButtonMappingInfo.h"

#include "platform/Engine.h"

namespace tarnwick {

void ButtoMappingData::Describe(Fields& fields)
{
    fields.Add("m_mappedId", m_mappedId);
    fields.Add("m_actionMap", m_actionMap);
}

void ButtonMappingInfo::Describe(Fields& fields)
{
    fields.Add("m_mapping", m_mapping);
}

} // namespace tarnwick
