#pragma once

#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;

class Sprite;

/// The pictures of the shops and the reward screens, by item key. A picture that is not there is null.
struct ShopUIData {
    /// Parallel to `IconImages`.
    std::vector<std::string> IconNames;
    std::vector<Asset<Sprite>> IconImages;

    /// Empty, with an error, when the two lists differ in length.
    OrderedMap<std::string, Asset<Sprite>> SmallOfferIconsMap() const;
    Asset<Sprite> GetIconResource(const std::string& key) const;
    Asset<Sprite> GetSubTabBg(const std::string& key) const { return GetIconResource(key + "_sbg"); }
    Asset<Sprite> GetPowerUpTileBg(const std::string& key) const { return GetIconResource(key + "_bg"); }
    Asset<Sprite> GetTileBg(const std::string& key, const std::string& type) const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
