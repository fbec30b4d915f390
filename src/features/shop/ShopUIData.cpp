/*
 * Finds shop pictures by name in two parallel lists. The lookups for tiles and subtabs add a
 * suffix to the key and end in GetIconResource, which builds the map and reads one entry from it.
 */
#include "features/shop/ShopUIData.h"

#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void ShopUIData::Describe(Fields& fields)
{
    fields.Add("m_iconNames", IconNames);
    fields.Add("m_iconImages", IconImages);
}

OrderedMap<std::string, Asset<Sprite>> ShopUIData::SmallOfferIconsMap() const
{
    OrderedMap<std::string, Asset<Sprite>> icons;
    // Lists of unequal length are rejected whole: 3 names with 2 images give no icons at all,
    // rather than pairs that might be shifted.
    if (IconNames.size() != IconImages.size()) {
        Log::Error("Keys: {} are not equal to Values: {}", IconNames.size(), IconImages.size());
        return icons;
    }
    for (std::size_t index = 0; index < IconNames.size(); ++index) {
        // If a name occurs twice, the later image wins.
        icons[IconNames[index]] = IconImages[index];
    }
    return icons;
}

Asset<Sprite> ShopUIData::GetIconResource(const std::string& key) const
{
    // The map is built anew for each call, so edits to the lists show at once, but repeated
    // lookups cost a full pass. An unknown key yields null, and the entry that indexing adds goes
    // away with the temporary map.
    return key.empty() ? nullptr : SmallOfferIconsMap()[key];
}

Asset<Sprite> ShopUIData::GetTileBg(const std::string& key, const std::string& type) const
{
    using namespace Constants::Shop;
    if (type == ItemTypeBirdCoin || type == ItemTypePowerup) {
        // The picture is specific to the item: key "abc" looks up "abc_bg".
        return GetPowerUpTileBg(key);
    }
    if (type == ItemTypeSkin || type == ItemTypeAvatar) {
        // Skins and avatars share one background, whatever their key.
        return GetIconResource("Costume_bg");
    }
    Log::Error("Unknown item type: {}", key);
    return nullptr;
}

} // namespace tarnwick
