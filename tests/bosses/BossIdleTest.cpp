#include "drive/Driver.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace tarnwick {
namespace {

/// The boss levels.
const char* const Levels[] = {
    "Levels/AcornMoons/LevelBossTheme1",
    "Levels/FrostRings/LevelBossTheme2",
    "Levels/FrostRings/LevelBossEggspansionTheory",
    "Levels/PuddingNebula/Theme10_level_13",
    "Levels/OrchardOrbit/LevelBossTheme4",
    "Levels/RustyDunes/T5_Boss",
    "Levels/OrchardOrbit/T6_Boss",
    "Levels/PuddingNebula/T7_Boss",
    "Levels/RustyDunes/Vareradudez_level_30",
    "Levels/VoziDereve/level_Miner20",
    "Levels/VoziDereve/level_Miner40",
    "Levels/WindmillHills/Level_MSM2_30",
    "Levels/WindmillHills/MSM3_level_45",
    "Levels/PantryRaid/Pipeout_level_45",
    "Levels/PantryRaid/TheHeist_level_30",
    "Levels/PuddingNebula/Zizarerud_Boss_level",
    "Levels/LanternHollow/Caves_level_45",
    "Levels/EyrieCrags/Icefive_level_boss",
    "Levels/WindmillHills/Zivoredez_level_boss",
    "Levels/RustyDunes/Quavrix_boss",
    "Levels/WindmillHills/FlyingRiroreva_boss",
    "Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2",
    "Levels/LanternHollow/SilentFlight_Level_Boss",
};

std::string NameOf(const testing::TestParamInfo<const char*>& level)
{
    return std::filesystem::path(level.param).filename();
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

INSTANTIATE_TEST_SUITE_P(Level, BossIdleTest, testing::ValuesIn(Levels), NameOf);

} // namespace
} // namespace tarnwick
