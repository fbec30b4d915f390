/*
 * Describes the fields of the level bonuses and finds the one for a given level.
 */
#include "hud/playerlevel/LevelingUpBonusConfigSO.h"

#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {

void LevelingUpBonusEntry::Describe(Fields& fields)
{
    fields.Add("Level", Level);
    fields.Add("Amount", Amount);
    fields.Add("Type", Type);
}

void LevelingUpBonusConfigSO::Describe(Fields& fields)
{
    fields.Add("_bonuses", Bonuses);
}

const LevelingUpBonusEntry* LevelingUpBonusConfigSO::TryGetBonus(int level) const
{
    // If entries share a level, the first wins. The result points into `Bonuses`, so changing that
    // vector invalidates it.
    const auto bonus = std::ranges::find(Bonuses, level, &LevelingUpBonusEntry::Level);
    return bonus == Bonuses.end() ? nullptr : &*bonus;
}

} // namespace tarnwick
