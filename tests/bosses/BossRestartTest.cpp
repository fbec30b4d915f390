#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

std::string NameOf(const testing::TestParamInfo<std::string>& level)
{
    return std::filesystem::path(level.param).filename();
}

/// A boss level restarted from the pause menu in mid-fight starts its fight afresh: its stored play then wins as it
/// does from the start, and nothing of the old fight logs an error.
using BossRestartTest = testing::TestWithParam<std::string>;

TEST_P(BossRestartTest, ARestartFromThePauseMenuInMidFightIsFollowedByAWin)
{
    Driver driver;
    const std::string play = Files::Read(LevelPlay::PlayFile(GetParam()));
    driver.Run(fmt::format("level {}\nwait ready\nwait 3", GetParam()));
    driver.Run("click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nwait closed PauseMenu\n"
               "wait ready");
    driver.Run(play.substr(play.find('\n') + 1));
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossRestartTest,
    testing::Values("Levels/AcornMoons/LevelBossTheme1", "Levels/FrostRings/LevelBossTheme2",
        "Levels/FrostRings/LevelBossEggspansionTheory", "Levels/PuddingNebula/Theme10_level_13",
        "Levels/OrchardOrbit/LevelBossTheme4", "Levels/RustyDunes/T5_Boss", "Levels/OrchardOrbit/T6_Boss",
        "Levels/PuddingNebula/T7_Boss", "Levels/RustyDunes/Vareradudez_level_30", "Levels/VoziDereve/level_Miner20",
        "Levels/VoziDereve/level_Miner40", "Levels/WindmillHills/Level_MSM2_30", "Levels/WindmillHills/MSM3_level_45"),
    NameOf);

} // namespace
} // namespace tarnwick
