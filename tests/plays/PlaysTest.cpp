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

// After a change of tuning, `tarnwick-solve` finds new plays for the levels that fail here. Each wins without an error,
// and every sound that the play asks for exists.
TEST_P(PlaysTest, TheStoredPlayWins)
{
    Driver driver;
    const Log::Capture log;
    driver.RunFile(LevelPlay::PlayFile(GetParam()));
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    for (const std::string& warning : log.Messages(Log::Level::Warning)) {
        EXPECT_FALSE(warning.starts_with("There is no sound event")) << warning;
    }
    EXPECT_EQ(log.Messages(Log::Level::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Level, PlaysTest, testing::ValuesIn(Levels()), NameOf);

// The drones, the mosquitoes and the missile pigs are judged on the live screen, so their stages must also be won on a
// 4:3 window.
TEST(NarrowWindowPlaysTest, TheStagesJudgedOnTheLiveScreenAreWonAt1024By768)
{
    for (const std::string_view level : {"Levels/DangerZone/level_FinalBossPart1",
             "Levels/PortalClamity/PortalClamity_level_multiphase_05", "Levels/VoziDereve/level_Miner20",
             "Levels/VoziDereve/level_Miner40", "Levels/WindmillHills/Level_MSM2_30"}) {
        SCOPED_TRACE(level);
        Driver driver({.size = {1024, 768}});
        driver.RunFile(LevelPlay::PlayFile(level));
        EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    }
}

} // namespace
} // namespace tarnwick
