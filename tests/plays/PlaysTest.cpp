#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

std::vector<std::string> Levels()
{
    const Engine engine;
    return LevelPlay::AllLevels();
}

std::string NameOf(const testing::TestParamInfo<std::string>& level)
{
    std::string name = std::filesystem::path(level.param).filename();
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) == 0; }, '_');
    return name;
}

using PlaysTest = testing::TestWithParam<std::string>;

// After a change of tuning, `tarnwick-solve` finds new plays for the levels that fail here.
TEST_P(PlaysTest, TheStoredPlayWins)
{
    Driver driver;
    driver.RunFile(LevelPlay::PlayFile(GetParam()));
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
}

INSTANTIATE_TEST_SUITE_P(Level, PlaysTest, testing::ValuesIn(Levels()), NameOf);

/// Levels whose bosses judge drones and mosquitoes on the live screen: their plays win in a 4:3 window too.
using NarrowScreenPlaysTest = testing::TestWithParam<std::string>;

TEST_P(NarrowScreenPlaysTest, TheStoredPlayWinsAt1024x768)
{
    Driver driver(DriverOptions{.size = {1024, 768}});
    driver.RunFile(LevelPlay::PlayFile(GetParam()));
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("bossHealth").AsFloat(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Level, NarrowScreenPlaysTest,
    testing::Values(
        "Levels/VoziDereve/level_Miner20", "Levels/VoziDereve/level_Miner40", "Levels/WindmillHills/Level_MSM2_30"),
    NameOf);

} // namespace
} // namespace tarnwick
