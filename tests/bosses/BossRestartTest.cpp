#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

/// A boss level, and whether its stored play also wins after a restart in mid-fight. A restart begins the fight with
/// the random numbers, clocks and effects of the first start, but it seats the first bird at once where a first start
/// lets it hop in: that bird's hops and blinks draw other numbers from the same source, and in the levels marked false
/// that is enough to turn the fight elsewhere.
struct BossLevel {
    const char* level;
    bool playWinsAgain;
};

const BossLevel Levels[] = {
    {"Levels/AcornMoons/LevelBossTheme1", false},
    {"Levels/FrostRings/LevelBossTheme2", false},
    {"Levels/FrostRings/LevelBossEggspansionTheory", false},
    {"Levels/PuddingNebula/Theme10_level_13", true},
    {"Levels/OrchardOrbit/LevelBossTheme4", false},
    {"Levels/RustyDunes/T5_Boss", true},
    {"Levels/OrchardOrbit/T6_Boss", true},
    {"Levels/PuddingNebula/T7_Boss", true},
    {"Levels/RustyDunes/Vareradudez_level_30", true},
    {"Levels/VoziDereve/level_Miner20", true},
    {"Levels/VoziDereve/level_Miner40", true},
    {"Levels/WindmillHills/Level_MSM2_30", true},
    {"Levels/WindmillHills/MSM3_level_45", true},
    {"Levels/PantryRaid/Pipeout_level_45", true},
    {"Levels/PantryRaid/TheHeist_level_30", true},
    {"Levels/LanternHollow/SilentFlight_Level_Boss", false},
    {"Levels/PuddingNebula/Zizarerud_Boss_level", true},
    {"Levels/LanternHollow/Caves_level_45", false},
    {"Levels/EyrieCrags/Icefive_level_boss", true},
    {"Levels/WindmillHills/Zivoredez_level_boss", true},
    {"Levels/RustyDunes/Quavrix_boss", false},
    {"Levels/WindmillHills/FlyingRiroreva_boss", false},
    {"Levels/MoonlightMayhem/MoonlightMayham_Level_BossP2", true},
};

std::string NameOf(const testing::TestParamInfo<BossLevel>& level)
{
    return std::filesystem::path(level.param.level).filename();
}

constexpr std::string_view Restart = "click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\n"
                                     "wait closed PauseMenu\nwait ready";

/// The stored play's lines after it opens its level and waits for the first bird.
std::vector<std::string> ShotsOf(const std::string& level)
{
    std::vector<std::string> lines = Strings::Split(Files::Read(LevelPlay::PlayFile(level)), '\n');
    auto first = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("level "); });
    first += first != lines.end() ? 1 : 0;
    first += first != lines.end() && *first == "wait ready" ? 1 : 0;
    return {first, lines.end()};
}

/// What is played before the restart: the first shot and what follows it, or with a single shot only the wait for it.
std::vector<std::string> FirstPartOf(const std::vector<std::string>& shots)
{
    const auto isShot = [](const std::string& line) { return line.starts_with("sling"); };
    auto end = std::ranges::find_if(shots, isShot);
    if (end != shots.end()) {
        const auto second = std::find_if(end + 1, shots.end(), isShot);
        end = second != shots.end() ? second : end;
    }
    return {shots.begin(), end};
}

Ticks GameTime()
{
    return LevelPlay::Model()->GameTime();
}

using BossRestartTest = testing::TestWithParam<BossLevel>;

// A player who waits after the restart for the moment when the first bird of the first start was ready meets the fight
// of the first start, and the same shots win again.
TEST_P(BossRestartTest, ARestartInMidFightStartsTheSameFightAgain)
{
    const BossLevel& boss = GetParam();
    const std::vector<std::string> shots = ShotsOf(boss.level);
    Driver driver;
    driver.Run(fmt::format("level {}\nwait ready", boss.level));
    const Ticks firstReady = GameTime();
    for (const std::string& line : FirstPartOf(shots)) {
        driver.Run(line);
    }
    driver.Run("wait 1");
    driver.Run(Restart);
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
    EXPECT_TRUE(driver.Report().At("endReason").IsNull());
    EXPECT_LT(GameTime(), firstReady);
    if (!boss.playWinsAgain) {
        return;
    }
    driver.WaitUntil("the first start's first bird", [firstReady] { return GameTime() >= firstReady; });
    for (const std::string& line : shots) {
        driver.Run(line);
    }
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossRestartTest, testing::ValuesIn(Levels), NameOf);

} // namespace
} // namespace tarnwick
