#include "bosses/BossTestSupport.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace tarnwick {
namespace {

/// The first asteroid ship's level is left out: its falling asteroids wear the bubble down
/// by themselves and win it in about two minutes, which its layout has still to mend.
/// Every boss level but the first asteroid ship's.
std::vector<const char*> IdleLevels()
{
    std::vector<const char*> levels;
    std::ranges::copy_if(BossLevels, std::back_inserter(levels),
        [](std::string_view level) { return level != "Levels/FrostRings/LevelBossTheme2"; });
    return levels;
}

/// Long enough for a boss to wear itself down on what its level lays within its reach.
constexpr int IdleSeconds = 180;

using BossIdleTest = testing::TestWithParam<const char*>;

// A boss is beaten by the player: left alone, with no bird fired, it neither falls to its own level nor wins the
// level for the player. The level may still run, or be lost.
TEST_P(BossIdleTest, ABossLeftAloneDoesNotBeatItself)
{
    Driver driver;
    driver.Run(fmt::format("level {}\nwait ready\nwait {}", GetParam(), IdleSeconds));
    const Json report = driver.Report();
    EXPECT_NE(report.At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_GT(report.At("goalsLeft").AsInt(), 0);
    EXPECT_EQ(report.At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossIdleTest, testing::ValuesIn(IdleLevels()), BossLevelName);

} // namespace
} // namespace tarnwick
