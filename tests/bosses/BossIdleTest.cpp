#include "bosses/BossTestSupport.h"
#include "drive/Driver.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace tarnwick {
namespace {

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
    if (report.At("endReason").IsNull()) {
        // Still running, so the boss is still there to beat; a stage lost meanwhile, such as the middle phase's
        // when the missile pigs have carried off every clam, has no goal left to count.
        EXPECT_GT(report.At("goalsLeft").AsInt(), 0);
    }
    EXPECT_EQ(report.At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossIdleTest, testing::ValuesIn(BossStages()), BossLevelName);

} // namespace
} // namespace tarnwick
