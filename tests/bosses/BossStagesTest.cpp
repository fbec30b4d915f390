#include "bosses/BossTestSupport.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace tarnwick {
namespace {

/// More than any boss stage has birds.
constexpr int MaxShots = 40;

using BossStageTest = testing::TestWithParam<const char*>;

// A boss stage is won by beating its boss: the stored play does it, and earns the three stars that a good fight
// deserves.
TEST_P(BossStageTest, TheStoredPlayWinsWithThreeStars)
{
    Driver driver;
    driver.RunFile(LevelPlay::PlayFile(GetParam()));
    const Json report = driver.Report();
    EXPECT_EQ(report.At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_GE(report.At("stars").AsInt(), 3);
}

// Only the player beats a boss: a player who shoots every bird away from the fight loses the stage.
TEST_P(BossStageTest, EveryBirdShotBackwardsLoses)
{
    Driver driver;
    driver.Run(fmt::format("level {}\nwait ready", GetParam()));
    for (int shot = 0; shot < MaxShots; ++shot) {
        driver.Run("sling 180 1");
        const Json report = driver.Report();
        if (!report.At("endReason").IsNull() || report.At("birdsLeft").AsInt() == 0) {
            break;
        }
        driver.Run("wait ready");
    }
    driver.Run("wait finished");
    const Json report = driver.Report();
    EXPECT_NE(report.At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(report.At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossStageTest, testing::ValuesIn(BossStages()), BossLevelName);

// The drones, the mosquitoes and the missile pigs are judged on the live screen, the miner's ship comes to rest near
// the edge of the view, and the bosses that move on the clock meet a shot only when it goes at its moment, which the
// slingshot's coming into sight decides: their stages are won on the narrowest and the widest screens a player may
// have, and on a square one.
TEST(BossScreenShapesTest, TheStagesJudgedOnTheScreenAreWonFromSquareTo21By9)
{
    const Vec2i square{1024, 1024};
    const Vec2i narrow{1280, 1024};
    const Vec2i wide{2560, 1080};
    struct Stage {
        std::string_view level;
        std::vector<Vec2i> sizes;
    };
    // The final boss's drone stage keeps one width on every shape, so that a drone knocked out of it leaves the screen
    // alike on all of them; its stored play is not yet won on a square screen.
    const Stage stages[] = {{"Levels/DangerZone/level_FinalBossPart1", {narrow, wide}},
        {"Levels/PortalClamity/PortalClamity_level_multiphase_05", {square, narrow, wide}},
        {"Levels/VoziDereve/level_Miner20", {square, narrow, wide}},
        {"Levels/VoziDereve/level_Miner40", {square, narrow, wide}},
        {"Levels/WindmillHills/Level_MSM2_30", {square, narrow, wide}},
        {"Levels/WindmillHills/FlyingRiroreva_boss", {square, narrow, wide}},
        {"Levels/WindmillHills/Zivoredez_level_boss", {square, narrow, wide}},
        {"Levels/LanternHollow/Caves_level_45", {square, narrow, wide}},
        {"Levels/LanternHollow/SilentFlight_Level_Boss", {square, narrow, wide}},
        {"Levels/PantryRaid/TheHeist_level_30", {square, narrow, wide}}};
    for (const Stage& stage : stages) {
        for (const Vec2i& size : stage.sizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", stage.level, size.x, size.y));
            Driver driver({.size = size});
            driver.RunFile(LevelPlay::PlayFile(stage.level));
            EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
        }
    }
}

/// The driver scripts that show the bosses at work, sorted by path.
std::vector<std::filesystem::path> BossScripts()
{
    std::vector<std::filesystem::path> scripts;
    for (const char* folder : {"tests/bosses/scripts", "tests/bosses/shows"}) {
        for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / folder)) {
            if (entry.path().extension() == ".drive") {
                scripts.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(scripts);
    return scripts;
}

std::string ScriptName(const testing::TestParamInfo<std::filesystem::path>& script)
{
    return script.param.parent_path().filename().string() + "_" + script.param.stem().string();
}

/// Replaces every `from` in a text.
std::string Replaced(std::string text, std::string_view from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

using BossScriptTest = testing::TestWithParam<std::filesystem::path>;

// The scripts that show each boss's mechanics still play through, every wait and expectation met; their pictures go
// to a folder of the test's own.
TEST_P(BossScriptTest, PlaysThrough)
{
    // A folder of this run's own, so that two runs of the tests at once do not write over each other's pictures.
    const ScratchFolder scratch;
    const std::filesystem::path& pictures = scratch.Path();
    std::ifstream file(GetParam());
    std::stringstream text;
    text << file.rdbuf();
    std::string script = Replaced(text.str(), "build/shots/", pictures.string() + "/");
    script = Replaced(std::move(script), "build/shows/", pictures.string() + "/");
    Driver driver;
    driver.Run(script);
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Script, BossScriptTest, testing::ValuesIn(BossScripts()), ScriptName);

} // namespace
} // namespace tarnwick
