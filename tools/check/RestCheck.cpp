// Levels stand still until they are hit: before the first shot, a level scores nothing, breaks no block and loses no
// pig. One loss allowed is of a block whose kind says that the level's own attackers go for it from the start
// (`attackedFromStart`, such as the clams that missile pigs carry off): losing it is the fight the player must stop.
// A boss may also break what lies within its reach while nobody plays, but that earns the player nothing and takes
// no goal.

#include "bosses/BossLevelCheck.h"
#include "check/CheckOptions.h"
#include "check/KnownFailures.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "solve/Forks.h"

namespace tarnwick {
namespace {

/// A level's own hazards show within a minute. A boss's attacks wait on its reloads and its route, so a boss stage is
/// watched for as long as its tests leave a boss alone.
constexpr int RestSeconds = 60;
constexpr int BossRestSeconds = 180;
constexpr unsigned LevelTimeoutSeconds = 120;
/// A level that is not loaded yet has no blocks to lose, so the first level is started before the copies are made.
constexpr std::string_view FirstLevel = "Levels/BrambleMeadow/Level1";
/// A golden-island level fills its slots anew for each day's pin, so besides the draw that it makes when started on
/// its own, it rests on the first pins of these days too.
constexpr std::array PinDays{"20261201", "20261205", "20261208", "20261212", "20261215", "20261217", "20261220",
    "20261223", "20261227", "20261230", "20270102", "20270105"};
constexpr int PinsEachDay = 2;

bool IsGone(const Ref<BlockObject>& block)
{
    return !block || !block->IsAlive() || block->Strength() <= 0.0f;
}

bool IsAttackedFromStart(const BlockObject& block)
{
    const Ref<BlockDefinition> definition = block.JsonDef();
    return definition && definition->Data().attackedFromStart;
}

/// What moved in the level at that path while nobody touched it; empty when nothing did.
std::string WhatMovesAtRest(Driver& driver, const std::string& level, bool isBossStage)
{
    driver.Run("level " + level + "\n");
    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    struct Placed {
        std::string name;
        bool isGoal;
        Ref<BlockObject> block;
    };
    std::vector<Placed> blocks;
    for (const Ref<BlockObject>& block : model->Blocks()) {
        if (!IsGone(block) && !IsAttackedFromStart(*block)) {
            blocks.push_back({block->Name(), block->IsLevelGoal(), block});
        }
    }
    driver.Run(fmt::format("wait {}\n", isBossStage ? BossRestSeconds : RestSeconds));
    std::vector<std::string> moved;
    if (model->CurrentScore() != 0) {
        moved.push_back(fmt::format("scores {}", model->CurrentScore()));
    }
    std::vector<std::string> pigs;
    std::vector<std::string> broken;
    for (const Placed& placed : blocks) {
        if (IsGone(placed.block)) {
            if (placed.isGoal || !isBossStage) {
                (placed.isGoal ? pigs : broken).push_back(placed.name);
            }
        }
    }
    if (!broken.empty()) {
        moved.push_back("breaks " + Strings::Join(broken, ", "));
    }
    if (!pigs.empty()) {
        moved.push_back("loses " + Strings::Join(pigs, ", "));
    }
    return Strings::Join(moved, "; ");
}

/// The levels that place a boss's logic block, which the boss checker knows by its kind.
std::set<std::string> BossStages(const std::vector<std::string>& levels)
{
    const BossCatalog catalog = BossCatalog::Read();
    std::set<std::string> stages;
    for (const std::string& path : levels) {
        try {
            const LevelData level = LevelSerialization::LoadLevel(Resources::LoadText(path).value());
            for (const auto& [key, block] : level.world) {
                if (catalog.bosses.Find(Strings::ToLower(block.definition)) != nullptr) {
                    stages.insert(path);
                }
            }
        } catch (const LevelFormatError&) {
            // The levels check reports it.
        }
    }
    return stages;
}

void CheckLevelsAtRest()
{
    const KnownFailures known("check/moving-at-rest.txt");
    const std::vector<std::string> levels = LevelPlay::AllLevels();
    const std::set<std::string> bossStages = BossStages(levels);
    Driver driver;
    driver.Run(fmt::format("level {}\n", FirstLevel));
    // Each run is a level's path, and for a golden-island pin its seed text after it.
    std::vector<std::string> runs = levels;
    std::ranges::copy(LevelPlay::DailyPins(PinDays, PinsEachDay), std::back_inserter(runs));
    const std::vector<Json> results = RunInForks(runs.size(), TheCheckOptions().jobs, LevelTimeoutSeconds,
        [&](std::size_t i) { return Json(WhatMovesAtRest(driver, runs[i], bossStages.contains(runs[i]))); });

    std::set<std::string> failed;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::string moved = results[i].IsString() ? results[i].AsString() : "does not load or come to rest";
        if (moved.empty()) {
            continue;
        }
        const std::string level = runs[i].substr(0, runs[i].find(' '));
        failed.insert(level);
        if (TheCheckOptions().writeLists) {
            fmt::print("  {}: {}\n", runs[i], moved);
        } else if (!known.Contains(level)) {
            Log::Error("{} moves before the first shot: it {}", runs[i], moved);
        }
    }
    if (TheCheckOptions().writeLists) {
        known.Write(failed, levels);
    } else {
        known.ReportPassing(failed, levels);
    }
}

const ContentCheck checkRest("rest", CheckLevelsAtRest);

} // namespace
} // namespace tarnwick
