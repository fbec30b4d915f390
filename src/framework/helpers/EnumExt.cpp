/*
 * Translates a level's type into its place in a multi-stage level, and a power-up into the text
 * key of its shop name.
 */
#include "framework/helpers/EnumExt.h"

#include "framework/shell/Constants.h"
#include "model/GameOptions.h"
#include "model/level/LevelData.h"

namespace tarnwick::EnumExt {

MultiStageLevelType ToMultiStage(LevelType type)
{
    switch (type) {
    case LevelType::MultiStageFirst:
        return MultiStageLevelType::First;
    case LevelType::MultiStageInterim:
        return MultiStageLevelType::Intermediate;
    case LevelType::MultiStageLast:
        return MultiStageLevelType::Last;
    // Any type not named above counts as no stage at all.
    default:
        return MultiStageLevelType::None;
    }
}

std::string ToLocalizationKey(PowerupId powerup)
{
    // The result is null for a power-up that the table lacks.
    const std::string* name = Constants::PowerUpTypeToAdminPanelString.Find(powerup);
    return name != nullptr ? Constants::ShopNames::PowerIdLocaKey(*name) : "";
}

} // namespace tarnwick::EnumExt
