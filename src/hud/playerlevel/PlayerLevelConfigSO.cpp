/*
 * Walks the table of gaps from the first entry on, adding them up to place an experience total in
 * a level, with no state kept between calls. Progress and remaining experience stop at the first
 * gap below 1, the mark of the top level.
 */
#include "hud/playerlevel/PlayerLevelConfigSO.h"

#include "platform/Engine.h"

namespace tarnwick {

void PlayerLevelConfigSO::LevelThreshold::Describe(Fields& fields)
{
    fields.Add("Level", Level);
    fields.Add("GapToNextLevel", GapToNextLevel);
}

void PlayerLevelConfigSO::Describe(Fields& fields)
{
    fields.Add("_levels", Levels);
}

int PlayerLevelConfigSO::GetLevelFromXp(int xp) const
{
    int end = 0;
    for (const LevelThreshold& threshold : Levels) {
        end += threshold.GapToNextLevel;
        // A total equal to the end belongs to the next level: with gaps 10, 20 and 0, 10 gives
        // level 2, and 30 passes each end and gives the last level.
        if (end > xp) {
            return threshold.Level;
        }
    }
    return Levels.empty() ? 1 : Levels.back().Level;
}

float PlayerLevelConfigSO::GetProgressToNextLevel(int xp) const
{
    int start = 0;
    for (const LevelThreshold& threshold : Levels) {
        if (threshold.GapToNextLevel < 1) {
            break;
        }
        if (xp < start + threshold.GapToNextLevel) {
            return static_cast<float>(xp - start) / static_cast<float>(threshold.GapToNextLevel);
        }
        start += threshold.GapToNextLevel;
    }
    return 1.0f;
}

int PlayerLevelConfigSO::GetXpToNextLevel(int xp) const
{
    int end = 0;
    for (const LevelThreshold& threshold : Levels) {
        if (threshold.GapToNextLevel < 1) {
            break;
        }
        end += threshold.GapToNextLevel;
        if (xp < end) {
            return end - xp;
        }
    }
    return 0;
}

int PlayerLevelConfigSO::GetMinimumXpForLevel(int level) const
{
    int start = 0;
    // Levels below 2 start at 0, and a level past the table gets the sum of every gap.
    for (int index = 0; index < level - 1 && index < std::ssize(Levels); ++index) {
        start += Levels[static_cast<std::size_t>(index)].GapToNextLevel;
    }
    return start;
}

int PlayerLevelConfigSO::GetMaximumXp() const
{
    return GetMinimumXpForLevel(static_cast<int>(Levels.size()));
}

} // namespace tarnwick
