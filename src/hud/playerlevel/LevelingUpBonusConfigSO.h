#pragma once

#include <vector>

namespace tarnwick {

class Fields;

enum class LevelingUpBonusType { Coins, Tickets };

struct LevelingUpBonusEntry {
    int Level = 0;
    int Amount = 0;
    LevelingUpBonusType Type = LevelingUpBonusType::Coins;

    void Describe(Fields& fields);
};

/// The one-time bonuses that reaching a player level brings.
struct LevelingUpBonusConfigSO {
    std::vector<LevelingUpBonusEntry> Bonuses;

    /// The level's bonus, or null.
    const LevelingUpBonusEntry* TryGetBonus(int level) const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
