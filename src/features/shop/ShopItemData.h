#pragma once

#include "platform/content/Resources.h"

#include <string>

namespace tarnwick {

class Sprite;

/// One offer, as the shop screens pass it around.
struct ShopItemData {
    std::string DescriptionLocalizationKey;
    Asset<tarnwick::Sprite> Sprite;
    Asset<tarnwick::Sprite> TileBg;
    /// The picture of a costume that is still locked.
    Asset<tarnwick::Sprite> Silhouette;
    /// "Currency", "PowerUp", "Skin" or "Avatar".
    std::string Type;
    float Price = 0.0f;
    /// "IVC" for coins, "ICC" for carnival tickets.
    std::string CurrencyId;
    std::string ItemId;
    bool UseConfirmPopup = false;
    bool IsEventReward = false;
    std::string BundleId;
    int AmountToBuy = 0;
    std::string Tag;

    /// Counted in the inventory, rather than owned once.
    bool IsConsumable() const { return Type != "Skin" && Type != "Avatar"; }
};

} // namespace tarnwick
