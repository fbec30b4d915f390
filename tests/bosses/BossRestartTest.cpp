#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

/// A boss level, and whether its stored play also wins after a restart. Most bosses draw random numbers as they fight
/// (targets, spawn kinds and intervals, cannon timing, turbine angles), and a restart goes on with the game's one
/// random stream, so their stored shots meet another fight; the others fight alike every time.
struct BossLevel {
    const char* level;
    bool playWinsAgain;
};

const BossLevel Levels[] = {
    {"Levels/AcornMoons/LevelBossTheme1", false},
    {"Levels/FrostRings/LevelBossTheme2", true},
    {"Levels/FrostRings/LevelBossEggspansionTheory", false},
    {"Levels/PuddingNebula/Theme10_level_13", true},
    {"Levels/OrchardOrbit/LevelBossTheme4", false},
    {"Levels/RustyDunes/T5_Boss", false},
    {"Levels/OrchardOrbit/T6_Boss", false},
    {"Levels/PuddingNebula/T7_Boss", false},
    {"Levels/RustyDunes/Vareradudez_level_30", false},
    {"Levels/VoziDereve/level_Miner20", false},
    {"Levels/VoziDereve/level_Miner40", true},
    {"Levels/WindmillHills/Level_MSM2_30", false},
    {"Levels/WindmillHills/MSM3_level_45", false},
};

std::string NameOf(const testing::TestParamInfo<BossLevel>& level)
{
    return std::filesystem::path(level.param.level).filename();
}

using BossRestartTest = testing::TestWithParam<BossLevel>;

TEST_P(BossRestartTest, ARestartFromThePauseMenuInMidFightStartsAfreshAndLogsNothing)
{
    const BossLevel& boss = GetParam();
    Driver driver;
    driver.Run(fmt::format("level {}\nwait ready\nwait 3", boss.level));
    driver.Run("click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nwait closed PauseMenu\n"
               "wait ready\nwait 3");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
    EXPECT_TRUE(driver.Report().At("endReason").IsNull());
    if (boss.playWinsAgain) {
        const std::string play = Files::Read(LevelPlay::PlayFile(boss.level));
        driver.Run("click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nwait closed PauseMenu\n"
                   "wait ready");
        driver.Run(play.substr(play.find('\n') + 1));
        EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
        EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Level, BossRestartTest, testing::ValuesIn(Levels), NameOf);

} // namespace
} // namespace tarnwick
