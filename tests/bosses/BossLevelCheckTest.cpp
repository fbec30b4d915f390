#include "bosses/BossLevelCheck.h"
#include "model/level/LevelData.h"
#include "model/level/LevelSerialization.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

#include <functional>

namespace tarnwick {
namespace {

class BossLevelCheckTest : public EngineTest {};

struct DroppedNeed {
    std::string level;
    std::string boss;
    /// Takes one needed thing away from the level, its boss or the boss's templates.
    std::function<void(LevelData&, BossCatalog&)> drop;
    std::string fault;
};

auto DropBlock(std::string name)
{
    return [name](LevelData& level, BossCatalog&) { ASSERT_TRUE(level.world.erase(name)) << name; };
}

auto DropKind(std::string kind)
{
    return [kind](LevelData& level, BossCatalog&) {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : level.world) {
            if (entry.definition.find(kind) != std::string::npos) {
                keys.push_back(key);
            }
        }
        ASSERT_FALSE(keys.empty()) << kind;
        for (const std::string& key : keys) {
            level.world.erase(key);
        }
    };
}

TEST_F(BossLevelCheckTest, EachBossLevelFailsOnWhatItLacksAndNamesIt)
{
    const std::vector<DroppedNeed> cases = {
        {"PantryRaid/Pipeout_level_45", "boss_pipeout_logic", DropBlock("GrandpaPiglette_1"), "\"GrandpaPiglette_1\""},
        {"MoonlightMayhem/MoonlightMayham_Level_BossP2", "boss_moonlight_logic", DropBlock("Werepig_MediumPiglette_13"),
            "\"Werepig_MediumPiglette_13\""},
        {"PantryRaid/TheHeist_level_30", "boss_theheist_logic", DropBlock("BOSS_THEHEIST_WAYPOINT_2"),
            "\"BOSS_THEHEIST_WAYPOINT_2\""},
        {"LanternHollow/SilentFlight_Level_Boss", "boss_silentflight_logic", DropBlock("BLOCK_WAYPOINT_SILENTFLIGHT_9"),
            "\"BLOCK_WAYPOINT_SILENTFLIGHT_9\""},
        {"PantryRaid/FlyingRiroreva_boss", "boss_riroreva_logic", DropBlock("BLOCK_WAYPOINT_RIROREVA_2"),
            "\"BLOCK_WAYPOINT_RIROREVA_2\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DropKind("BOSS_FOOD_SPAWNER"),
            "kind \"BOSS_FOOD_SPAWNER\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DropKind("BOSS_CONVEYER_BELT"),
            "kind \"BOSS_CONVEYER_BELT\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic",
            [](LevelData&, BossCatalog& catalog) {
                const Ref<GameObject> planet = FindTemplate(*catalog.templatePaths.Find("zizarerud_pig_planet"));
                ASSERT_TRUE(planet);
                const Ref<Transform> mouth = planet->GetTransform()->Find("MouthPosition");
                ASSERT_TRUE(mouth);
                mouth->GetGameObject()->SetName("Mouth");
            },
            "child \"MouthPosition\""},
        {"LanternHollow/Caves_level_45", "boss_golem", DropKind("BOSS_GOLEM_WAYPOINT_TRIGGER"),
            "kind \"BOSS_GOLEM_WAYPOINT_TRIGGER\""},
        {"LanternHollow/Caves_level_45", "boss_golem", DropKind("BOSS_GOLEM_WAYPOINT_LEFTHAND"),
            "kind \"BOSS_GOLEM_WAYPOINT_LEFTHAND\""},
        {"LanternHollow/Caves_level_45", "boss_golem",
            [](LevelData&, BossCatalog& catalog) { catalog.templatePaths.erase("boss_golem_crystal_blue"); },
            "\"BOSS_GOLEM_CRYSTAL_BLUE\", which does not exist"},
        {"LanternHollow/Caves_level_45", "boss_golem",
            [](LevelData&, BossCatalog& catalog) {
                std::erase(catalog.bosses.Find("boss_golem")->calledMethods, "DamageOver");
            },
            "calls \"DamageOver\""},
    };
    const BossCatalog content = BossCatalog::Read();
    for (const DroppedNeed& row : cases) {
        SCOPED_TRACE(row.level + ": " + row.fault);
        LevelData level = LevelSerialization::LoadLevel(Resources::LoadText("Levels/" + row.level).value());
        ASSERT_NE(content.bosses.Find(row.boss), nullptr);
        EXPECT_EQ(BossLevelFaults(level, *content.bosses.Find(row.boss), content), std::vector<std::string>{});

        BossCatalog catalog = content;
        row.drop(level, catalog);
        const std::vector<std::string> faults = BossLevelFaults(level, *catalog.bosses.Find(row.boss), catalog);
        ASSERT_EQ(faults.size(), 1u) << fmt::format("{}", fmt::join(faults, "\n"));
        EXPECT_NE(faults[0].find(row.fault), std::string::npos) << faults[0];
    }
}

} // namespace
} // namespace tarnwick
