/*
 * Registers the element id, the picture and the caption by name, so a holder of the Fields can
 * reach them.
 */
#include "menus/common/ButtonMappingSpriteInfo.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

void ButtonMappingSpriteInfo::Describe(Fields& fields)
{
    fields.Add("m_mappedId", m_mappedId);
    fields.Add("m_sprite", m_sprite);
    fields.Add("m_text", m_text);
}

} // namespace tarnwick
