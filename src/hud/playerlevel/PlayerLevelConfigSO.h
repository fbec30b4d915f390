#pragma once

#include <vector>

namespace tarnwick {

class Fields;

/// Turns experience into a player level.
struct PlayerLevelConfigSO {
    struct LevelThreshold {
        int Level = 0;
        /// The experience from this level to the next; below 1 at the top level.
        int GapToNextLevel = 0;

        void Describe(Fields& fields);
    };

    /// The k-th entry describes level k.
    std::vector<LevelThreshold> Levels;

    int GetLevelFromXp(int xp) const;
    /// From 0, when the level was just reached, towards 1; 1 at the top level.
    float GetProgressToNextLevel(int xp) const;
    int GetXpToNextLevel(int xp) const;
    int GetMinimumXpForLevel(int level) const;
    /// The experience at which the last level starts, which caps all grants.
    int GetMaximumXp() const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
