#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

/// The boss levels. A restart begins the fight with the level's own random numbers, clocks and effects, as a first
/// start does; that it seats the first bird at once, where a first start lets it hop in, changes only what is seen,
/// since the waiting birds' hops and blinks draw on the cosmetic source. Nor does it show the level's opening pan: a
/// level seen before in the sitting starts zoomed all the way out, so that the slingshot stays in sight and a shot
/// can go sooner than on the first start, where the camera must come back to it first.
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

bool IsShot(const std::string& line)
{
    return line.starts_with("sling");
}

/// What is played before the restart: the first shot and what follows it, or with a single shot only the wait for it.
std::vector<std::string> FirstPartOf(const std::vector<std::string>& shots)
{
    auto end = std::ranges::find_if(shots, IsShot);
    if (end != shots.end()) {
        const auto second = std::find_if(end + 1, shots.end(), IsShot);
        end = second != shots.end() ? second : end;
    }
    return {shots.begin(), end};
}

Ticks GameTime()
{
    return LevelPlay::Model()->GameTime();
}

/// The moments at which the first start's shots can go, its camera back at the slingshot: the stored play from a
/// first start, begun when its first shot can go, as the restart's is.
std::vector<Ticks> FirstStartShotTimes(const std::string& level, const std::vector<std::string>& shots)
{
    Driver driver;
    driver.Run(fmt::format("level {}\nwait aimable", level));
    std::vector<Ticks> times;
    for (const std::string& line : shots) {
        if (IsShot(line)) {
            driver.Run("wait aimable");
            times.push_back(GameTime());
        }
        driver.Run(line);
    }
    return times;
}

using BossRestartTest = testing::TestWithParam<const char*>;

// A player who waits after the restart for the moments when the first start's shots could go meets the fight of the
// first start, and the same shots win again.
TEST_P(BossRestartTest, ARestartInMidFightStartsTheSameFightAgain)
{
    const std::string level = GetParam();
    const std::vector<std::string> shots = ShotsOf(level);
    const std::vector<Ticks> shotTimes = FirstStartShotTimes(level, shots);
    Driver driver;
    // The moment when the first start's first shot can go, which the stored play's first shot takes.
    driver.Run(fmt::format("level {}\nwait aimable", level));
    const Ticks firstAimable = GameTime();
    for (const std::string& line : FirstPartOf(shots)) {
        driver.Run(line);
    }
    driver.Run("wait 1");
    driver.Run(Restart);
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
    EXPECT_TRUE(driver.Report().At("endReason").IsNull());
    EXPECT_LT(GameTime(), firstAimable);
    driver.WaitUntil("the first start's first shot", [firstAimable] { return GameTime() >= firstAimable; });
    EXPECT_EQ(GameTime().count(), firstAimable.count());
    std::size_t shot = 0;
    for (const std::string& line : shots) {
        if (IsShot(line) && shot < shotTimes.size()) {
            const Ticks due = shotTimes[shot++];
            driver.WaitUntil("the first start's moment for that shot", [due] { return GameTime() >= due; });
            EXPECT_EQ(GameTime().count(), due.count()) << "shot " << shot;
        }
        driver.Run(line);
    }
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossRestartTest, testing::ValuesIn(Levels), NameOf);

} // namespace
} // namespace tarnwick
