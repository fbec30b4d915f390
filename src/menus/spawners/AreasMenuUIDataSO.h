#pragma once

#include "menus/episodes/AreasMenuButtonData.h"

namespace tarnwick {

class Fields;

/// One area on the map.
struct AreasMenuUIData {
    AreaType m_areaType = AreaType::BirdIsland;
    std::string m_episodeTitleLocalKey;
    Asset<Sprite> m_cardSprite;
    /// The resource path of the character who guards the area's lock; may be empty.
    std::string m_hostCharacterTemplate;
    bool m_hasFeatherCount = false;
    SceneTag m_scene = SceneTag::Lobby;
    Color m_titleUnlockColor;
    /// Its tile's middle, from the middle of the map.
    Vec2 m_place{0.0f};

    void Describe(Fields& fields);
};

struct AreasMenuUIDataSO {
    std::vector<AreasMenuUIData> m_areas;

    void Describe(Fields& fields);
    const std::vector<AreasMenuUIData>& Areas() const { return m_areas; }
};

} // namespace tarnwick
