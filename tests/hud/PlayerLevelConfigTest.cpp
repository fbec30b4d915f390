/*
 * Checks how a table of experience per level turns a total into a level, a progress and a missing
 * amount.
 */
#include "hud/playerlevel/PlayerLevelConfigSO.h"

#include <gtest/gtest.h>

namespace tarnwick {

TEST(PlayerLevelConfig, ExperienceGivesLevelProgressAndDistance)
{
    // Each pair is a level and the experience it takes. A total of 175 is 75 into level 2, so
    // progress is 75 / 150 = 0.5 and 75 are missing.
    const PlayerLevelConfigSO config{{{1, 100}, {2, 150}, {3, 0}}};
    const std::tuple<int, int, float, int> cases[]{{0, 1, 0.0f, 100}, {99, 1, 0.99f, 1}, {100, 2, 0.0f, 150},
        {175, 2, 0.5f, 75}, {250, 3, 1.0f, 0}, {100000, 3, 1.0f, 0}};
    for (const auto& [xp, level, progress, missing] : cases) {
        EXPECT_EQ(config.GetLevelFromXp(xp), level) << xp;
        EXPECT_FLOAT_EQ(config.GetProgressToNextLevel(xp), progress) << xp;
        EXPECT_EQ(config.GetXpToNextLevel(xp), missing) << xp;
    }
    EXPECT_EQ(config.GetMinimumXpForLevel(0), 0);
    EXPECT_EQ(config.GetMinimumXpForLevel(7), 250);
    EXPECT_EQ(config.GetMaximumXp(), 250);
    EXPECT_EQ(PlayerLevelConfigSO().GetLevelFromXp(50), 1);
}

} // namespace tarnwick
