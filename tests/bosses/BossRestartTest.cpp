#include "bosses/BossBlocks.h"
#include "bosses/BossTestSupport.h"
#include "bosses/classic/Boss1LevelLogic.h"
#include "bosses/classic/Boss2LevelLogic.h"
#include "bosses/classic/Boss3LevelLogic.h"
#include "bosses/classic/Boss5LevelLogic.h"
#include "bosses/classic/Boss6LevelLogic.h"
#include "bosses/classic/BossEggspansionTheoryLevelLogic.h"
#include "bosses/classic/BossVareradudezLevelLogic.h"
#include "bosses/waves/BossBeakImpact1LevelLogic.h"
#include "bosses/waves/BossBeakImpact2LevelLogic.h"
#include "bosses/waves/BossMidsummer2LevelLogic.h"
#include "bosses/waves/BossMidsummer3LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <optional>

namespace tarnwick {
namespace {

/// A restart begins the fight with the level's own random numbers, clocks and effects, as a first
/// start does; that it seats the first bird at once, where a first start lets it hop in, changes only what is seen,
/// since the waiting birds' hops and blinks draw on the cosmetic source. Nor does it show the level's opening pan: a
/// level seen before in the sitting starts zoomed all the way out, so that the slingshot stays in sight and a shot
/// can go sooner than on the first start, where the camera must come back to it first.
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

/// Plays the stored play's lines, each shot at the moment when the first start's could go.
void PlayAtTheFirstStartsMoments(Driver& driver, const std::vector<std::string>& shots, const std::vector<Ticks>& times)
{
    std::size_t shot = 0;
    for (const std::string& line : shots) {
        if (IsShot(line) && shot < times.size()) {
            const Ticks due = times[shot++];
            driver.WaitUntil("the first start's moment for that shot", [due] { return GameTime() >= due; });
            EXPECT_EQ(GameTime().count(), due.count()) << "shot " << shot;
        }
        driver.Run(line);
    }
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
    PlayAtTheFirstStartsMoments(driver, shots, shotTimes);
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossRestartTest, testing::ValuesIn(BossLevels), BossLevelName);

/// A boss that spawns things in mid-fight: the kinds of block it spawns, or with none, when what it sets off begins,
/// and what starts the spawning where the fight does not start it on its own.
struct Spawner {
    const char* level;
    const char* spawns;
    std::vector<std::string_view> kinds;
    std::function<bool()> begins = nullptr;
    std::function<void()> setOff = nullptr;
};

template <typename... Lists>
std::vector<std::string_view> KindsOf(const Lists&... lists)
{
    std::vector<std::string_view> kinds;
    (kinds.insert(kinds.end(), std::begin(lists), std::end(lists)), ...);
    return kinds;
}

std::vector<Spawner> Spawners()
{
    using Boat = BossMidsummer3LevelLogic;
    using Submarine = Boss5LevelLogic;
    return {
        {"Levels/AcornMoons/LevelBossTheme1", "Bubbles",
            KindsOf(Boss1LevelLogic::AsteroidBubbleTypes, Boss1LevelLogic::VegetablesBubbleTypes)},
        {"Levels/FrostRings/LevelBossTheme2", "Asteroids", KindsOf(Boss2LevelLogic::AsteroidObjects)},
        {"Levels/FrostRings/LevelBossEggspansionTheory", "Asteroids",
            KindsOf(BossEggspansionTheoryLevelLogic::AsteroidObjects)},
        {"Levels/OrchardOrbit/LevelBossTheme4", "Popcorn", KindsOf(Boss3LevelLogic::PopcornIds)},
        {"Levels/OrchardOrbit/T6_Boss", "Eggs", {Submarine::FloatingEggBlockId}, nullptr,
            [] {
                // The egg floats out when the submarine breaks.
                for (int strike = 0; strike < 5; ++strike) {
                    GameEvents::GamePlay::HammerDetonated.Raise(Bosses::FindBlock(Submarine::Submarine)->Position());
                }
            }},
        {"Levels/PuddingNebula/T7_Boss", "Diamonds", KindsOf(Boss6LevelLogic::SpawnObjectsNames)},
        {"Levels/PuddingNebula/T7_Boss", "Planets", {Boss6LevelLogic::PlanetKind}},
        {"Levels/RustyDunes/Vareradudez_level_30", "EggPlanetEggs",
            KindsOf(BossVareradudezLevelLogic::SpawnObjectsNames)},
        {"Levels/VoziDereve/level_Miner20", "Drones", {BossBeakImpact1LevelLogic::DroneBlock}},
        {"Levels/VoziDereve/level_Miner40", "Drones", {BossBeakImpact2LevelLogic::DroneBlock}, nullptr,
            [] { Bosses::FindBlock(BossBeakImpact2LevelLogic::ComputerTrigger)->OnHit(1e6f); }},
        {"Levels/WindmillHills/Level_MSM2_30", "Mosquitoes",
            {BossMidsummer2LevelLogic::MosquitoBlock, BossMidsummer2LevelLogic::SuitBlock}},
        {"Levels/WindmillHills/MSM3_level_45", "Gusts", {},
            [] {
                const Ref<Boat> boat = GameObject::FindObjectOfType<Boat>();
                return boat && boat->CurrentState() == Boat::Midsummer3BossState::Stationary;
            }},
    };
}

std::string SpawnerName(const testing::TestParamInfo<Spawner>& spawner)
{
    return std::filesystem::path(spawner.param.level).filename().string() + "_" + spawner.param.spawns;
}

std::vector<Ref<BlockObject>> LevelBlocks()
{
    return LevelPlay::Model()->LevelManager().Blocks();
}

using BossLeaveTest = testing::TestWithParam<Spawner>;

// What a spawn sets off for later, such as a watch a second on or a shot half a second on, ends with the fight it
// belongs to: the level left for the menu in that second and played again from its start is won without an error.
TEST_P(BossLeaveTest, LeavingForTheMenuWithinASecondOfASpawnAndPlayingAgainLogsNoError)
{
    const Spawner& spawner = GetParam();
    const std::vector<std::string> shots = ShotsOf(spawner.level);
    const std::vector<Ticks> shotTimes = FirstStartShotTimes(spawner.level, shots);
    Driver driver;
    driver.Run(fmt::format("level {}", spawner.level));
    // The level's own blocks, as they are before anything is spawned.
    std::optional<std::vector<Ref<BlockObject>>> before;
    if (spawner.setOff) {
        driver.Run("wait ready");
        before = LevelBlocks();
        spawner.setOff();
    }
    driver.WaitUntil(spawner.spawns, [&] {
        if (spawner.kinds.empty()) {
            return spawner.begins();
        }
        if (!LevelPlay::Model()) {
            return false;
        }
        if (!before) {
            before = LevelBlocks();
        }
        return std::ranges::any_of(LevelBlocks(), [&](const Ref<BlockObject>& block) {
            return block && std::ranges::count(spawner.kinds, block->BlockId()) > 0
                && std::ranges::count(*before, block) == 0;
        });
    });
    driver.Run("wait 0.5\nclick PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Menu\nwait 3\n"
               "expect scene != GameScene\nexpect errors == 0");
    driver.Run(fmt::format("level {}", spawner.level));
    PlayAtTheFirstStartsMoments(driver, shots, shotTimes);
    EXPECT_EQ(driver.Report().At("endReason").Dump(), R"("GoalsCompleted")");
    EXPECT_EQ(driver.Report().At("errors").Dump(), "0");
}

INSTANTIATE_TEST_SUITE_P(Level, BossLeaveTest, testing::ValuesIn(Spawners()), SpawnerName);

} // namespace
} // namespace tarnwick
