#include "sweep/ListedLevels.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using ListedLevelsTest = EngineTest;

TEST_F(ListedLevelsTest, AnEventsFirstLevelsTeachAndEveryLaterLevelOfItsWeeksIsSwept)
{
    using testing::Contains;
    using testing::Not;
    const std::vector<std::string> levels = LevelsPastTheirTeaching();
    // The winter event's one week, and the egg hunt's first two weeks, which make one list.
    for (const char* level : {"Levels/WinterEvent/ColdStorage", "Levels/WinterEvent/PolarDen", "Levels/EggHunt/PuffUp",
             "Levels/EggHunt/RollingStone"}) {
        EXPECT_THAT(levels, Contains(level));
    }
    for (const char* level :
        {"Levels/WinterEvent/FrostBridge", "Levels/WinterEvent/SnowSlope", "Levels/EggHunt/HenHouse"}) {
        EXPECT_THAT(levels, Not(Contains(level)));
    }
}

} // namespace
} // namespace tarnwick
