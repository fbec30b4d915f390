#pragma once

#include "framework/shell/Constants.h"
#include "platform/content/Resources.h"

#include <optional>
#include <vector>

namespace tarnwick {

class Fields;
class Sprite;

/// One power-up of the power-up shop: its tile, its pictures, its title and its price in coins.
struct ShopUiData {
    Constants::PowerUpId itemId = Constants::PowerUpId::Boombox;
    Asset<Sprite> background;
    Asset<Sprite> backgroundBig;
    Asset<Sprite> powerUpIcon;
    std::string titleLocalizationKey;
    /// Coins for one.
    int price = 0;
    /// Shown after a space level; may be empty.
    Asset<Sprite> alternativePowerUpIcon;

    void Describe(Fields& fields);
};

/// What the power-up shop sells.
struct ShopUiConfigSO {
    std::vector<ShopUiData> ShopUiConfig;

    /// The first entry of that power-up.
    const ShopUiData* Find(Constants::PowerUpId id) const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
