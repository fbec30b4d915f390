/*
 * Registers the members of one map area, and of the asset that lists the areas, under their own
 * names, so the two Describe methods have to follow when a member is added or renamed.
 */
#include "menus/spawners/AreasMenuUIDataSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void AreasMenuUIData::Describe(Fields& fields)
{
    fields.Add("m_areaType", m_areaType);
    fields.Add("m_episodeTitleLocalKey", m_episodeTitleLocalKey);
    fields.Add("m_cardSprite", m_cardSprite);
    fields.Add("m_hostCharacterTemplate", m_hostCharacterTemplate);
    fields.Add("m_hasFeatherCount", m_hasFeatherCount);
    fields.Add("m_scene", m_scene);
    fields.Add("m_titleUnlockColor", m_titleUnlockColor);
    fields.Add("m_place", m_place);
}

void AreasMenuUIDataSO::Describe(Fields& fields)
{
    fields.Add("m_areas", m_areas);
}

} // namespace tarnwick
