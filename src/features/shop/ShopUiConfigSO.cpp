/*
 * Holds the shop's offers in a plain list and finds them by power-up id. Describe exposes the list
 * and the fields of its entries under fixed names.
 */
#include "features/shop/ShopUiConfigSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace tarnwick {

void ShopUiData::Describe(Fields& fields)
{
    fields.Add("itemId", itemId);
    fields.Add("background", background);
    fields.Add("backgroundBig", backgroundBig);
    fields.Add("powerUpIcon", powerUpIcon);
    fields.Add("titleLocalizationKey", titleLocalizationKey);
    fields.Add("price", price);
    fields.Add("alternativePowerUpIcon", alternativePowerUpIcon);
}

const ShopUiData* ShopUiConfigSO::Find(Constants::PowerUpId id) const
{
    // A linear search comparing itemId, so if an id is listed twice the earlier entry hides the
    // later one.
    const auto entry = std::ranges::find(ShopUiConfig, id, &ShopUiData::itemId);
    // Callers must check for null, which means the power-up is not on offer. The pointer leads
    // into the vector and goes stale when entries are added or removed.
    return entry == ShopUiConfig.end() ? nullptr : &*entry;
}

void ShopUiConfigSO::Describe(Fields& fields)
{
    fields.Add("ShopUiConfig", ShopUiConfig);
}

} // namespace tarnwick
