/*
 * Finds a font material by bird name in a short list. The constructor enters the names without
 * materials, and Describe lists both fields of each entry by name.
 */
#include "view/effects/BirdFontMaterials.h"

#include "platform/Engine.h"
#include "platform/render/Material.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdFontMaterials);

BirdFontMaterials::BirdFontMaterials()
{
    for (const char* bird : {"SmallBlueBird", "BlackBird", "GlobeBird", "YellowBird", "BoomerangBird", "BasicBird2",
             "POWERUP_TNT", "VarnBird", "RedBigBird", "VedorozBird"}) {
        m_birdFontMaterials.push_back({bird});
    }
}

void BirdFontMaterials::BirdFontMaterial::Describe(Fields& fields)
{
    fields.Add("materialName", materialName);
    fields.Add("fontMaterial", fontMaterial);
}

void BirdFontMaterials::Describe(Fields& fields)
{
    fields.Add("m_birdFontMaterials", m_birdFontMaterials);
}

Asset<Material> BirdFontMaterials::GetMaterial(std::string_view bird) const
{
    // The match is exact and the first entry wins, so a second one of the same name is never
    // reached.
    const auto entry = std::ranges::find(m_birdFontMaterials, bird, &BirdFontMaterial::materialName);
    return entry != m_birdFontMaterials.end() ? entry->fontMaterial : nullptr;
}

} // namespace tarnwick
