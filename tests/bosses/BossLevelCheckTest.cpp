/*
 * Takes one needed thing at a time away from real boss levels and expects BossLevelFaults to
 * answer with exactly one fault that names it. Small factory functions build the step that does
 * the taking, and a table pairs each step with a level, a boss and the text its fault must hold.
 * Steps that edit the level or the catalog touch only the row's own copies; those that rename or
 * move template parts change shared objects, so they leave an undo step that must run before the
 * next row. A second test builds a tiny level by hand to show where armour may come from.
 */
#include "bosses/BossLevelCheck.h"
#include "model/level/LevelData.h"
#include "model/level/LevelSerialization.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

#include <functional>

namespace tarnwick {
namespace {

class BossLevelCheckTest : public EngineTest {};

// One row of the table: the untouched level must give no fault for this boss, and after the drop
// exactly one.
struct DroppedNeed {
    // Path below "Levels/", which the test puts in front when it loads the text.
    std::string level;
    // Key into the catalog's bosses. It is looked up in the untouched catalog first and in the
    // row's changed copy afterwards.
    std::string boss;
    /// Takes one needed thing away from the level, its boss or the boss's templates.
    std::function<void(LevelData&, BossCatalog&)> drop;
    // A piece of the expected fault, not the whole sentence. The quotes around a name matter:
    // "BOSS_THEHEIST_WAYPOINT_2" with its closing quote cannot match a name that goes on with more
    // digits.
    std::string fault;
};

// The name is the block's key in the level's world and must match exactly.
auto DropBlock(std::string name)
{
    // A failed ASSERT here leaves only the lambda, so the row goes on; with nothing dropped it
    // then also fails on the number of faults. The same holds for the other helpers' asserts.
    return [name](LevelData& level, BossCatalog&) { ASSERT_TRUE(level.world.erase(name)) << name; };
}

/// What a row changed in the shared templates, put back once the row is done.
std::vector<std::function<void()>>& Undo()
{
    // A single list serves all the helpers and outlives the rows, so the test has to empty it
    // after each one.
    static std::vector<std::function<void()>> undo;
    return undo;
}

// Goes from kind to template path, to the template, to its part. A kind, template or part that is
// not found ends in null, which the callers assert on so that a misspelt row shows up by name.
Ref<Transform> TemplatePart(const BossCatalog& catalog, const std::string& kind, const std::string& part)
{
    const std::string* path = catalog.templatePaths.Find(kind);
    const Ref<GameObject> root = path != nullptr ? FindTemplate(*path) : nullptr;
    return root ? root->GetTransform()->Find(part) : nullptr;
}

// For needs that are looked up by the part's name: the part keeps its place and components, but
// the old name no longer finds it.
auto RenamePart(std::string kind, std::string part)
{
    return [kind, part](LevelData&, BossCatalog& catalog) {
        const Ref<Transform> found = TemplatePart(catalog, kind, part);
        ASSERT_TRUE(found) << kind << "/" << part;
        found->GetGameObject()->SetName(part + "_renamed");
        // The undo step holds the part itself, since a search for the old name would miss it by
        // then.
        Undo().push_back([found, part] { found->GetGameObject()->SetName(part); });
    };
}

/// Renames a whole template, such as a particle effect that a boss picks by its name.
auto RenameTemplate(std::string path)
{
    return [path](LevelData&, BossCatalog&) {
        const Ref<GameObject> found = FindTemplate(path);
        ASSERT_TRUE(found) << path;
        // The name is copied before the change, because the template is found by its path and the
        // undo needs the object's own name.
        const std::string name = found->Name();
        found->SetName(name + "_renamed");
        Undo().push_back([found, name] { found->SetName(name); });
    };
}

/// Takes the part out of its template and lends it to another template, which no boss asks about.
auto DetachPart(std::string kind, std::string part)
{
    // For needs that are counted by component: the components leave the template together with the
    // part. Taking "Speaker4" from the machine, for example, leaves 4 of the 5 parts with
    // BossQuavrixNoteSource.
    return [kind, part](LevelData&, BossCatalog& catalog) {
        const Ref<Transform> found = TemplatePart(catalog, kind, part);
        ASSERT_TRUE(found) << kind << "/" << part;
        // Must be read before SetParent below, or the undo would put the part back under the
        // holder.
        const Ref<Transform> parent = found->Parent();
        const Ref<GameObject> holder = FindTemplate(*catalog.templatePaths.Find("block_waypoint_invisible"));
        ASSERT_TRUE(holder);
        found->SetParent(holder->GetTransform(), Keep::LocalPose);
        Undo().push_back([found, parent] { found->SetParent(parent, Keep::LocalPose); });
    };
}

/// Points the kind at another template, which carries none of the boss's components.
auto LendTemplate(std::string kind)
{
    return [kind](LevelData&, BossCatalog& catalog) {
        ASSERT_TRUE(catalog.templatePaths.Find(kind)) << kind;
        // Only the row's copy of the catalog is changed, so this needs no undo. The assert above
        // makes sure that the kind is already there and the index does not add a new entry.
        catalog.templatePaths[kind] = *catalog.templatePaths.Find("block_waypoint_invisible");
    };
}

// Makes the kind unknown to the row's catalog while the template itself stays as it is, so nothing
// has to be put back.
auto DropTemplate(std::string kind)
{
    return [kind](LevelData&, BossCatalog& catalog) { ASSERT_TRUE(catalog.templatePaths.erase(kind)) << kind; };
}

// Removes every block whose definition contains the text, however many the level has, so that no
// other block of the kind can still meet the need.
auto DropKind(std::string kind)
{
    return [kind](LevelData& level, BossCatalog&) {
        // Keys are gathered first, since erasing inside the loop over the same map would
        // invalidate the iterator it stands on.
        std::vector<std::string> keys;
        for (const auto& [key, entry] : level.world) {
            if (entry.definition.find(kind) != std::string::npos) {
                keys.push_back(key);
            }
        }
        // Without this, a kind that the level never had would drop nothing, and the row would fail
        // later with a less telling message.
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
        {"WindmillHills/FlyingRiroreva_boss", "boss_riroreva_logic", DropBlock("BLOCK_WAYPOINT_RIROREVA_2"),
            "\"BLOCK_WAYPOINT_RIROREVA_2\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DropKind("BOSS_FOOD_SPAWNER"),
            "kind \"BOSS_FOOD_SPAWNER\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DropKind("BOSS_CONVEYER_BELT"),
            "kind \"BOSS_CONVEYER_BELT\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic",
            RenamePart("zizarerud_pig_planet", "MouthPosition"), "child \"MouthPosition\""},
        // The components that the set-ups look for on the bosses' blocks.
        {"PantryRaid/TheHeist_level_30", "boss_theheist_logic", LendTemplate("boss_theheist_pogostick"),
            "\"BOSS_THEHEIST_POGOSTICK_1\" to have a part with BossTheHeistPogoStick"},
        {"LanternHollow/SilentFlight_Level_Boss", "boss_silentflight_logic",
            [](LevelData& level, BossCatalog& catalog) {
                // Its picture's ice and its armour are asked about too; those rows are below.
                LendTemplate("boss_silentflight_helicopter")(level, catalog);
                BossNeeds& boss = *catalog.bosses.Find("boss_silentflight_logic");
                // The lent template would fail these needs as well, and the row accepts just one
                // fault. The reference points into the row's copy, so other rows keep the full
                // lists.
                boss.effects.clear();
                boss.armoured.clear();
            },
            "\"BOSS_SILENTFLIGHT_HELICOPTER_1\" to have a part with BossSilentFlightHelicopter"},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DetachPart("zizarerud_pig_planet", "View"),
            "\"ZIZARERUD_PIG_PLANET_1\" to have a part with ZizarerudBossAnimation"},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", LendTemplate("boss_food_spawner"),
            "\"BOSS_FOOD_SPAWNER_1\" to have a part with FoodSpawner"},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DetachPart("boss_conveyer_belt", "Grip"),
            "\"BOSS_CONVEYER_BELT_1\" to have a part with ConveyerBelt"},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", LendTemplate("burnt_popcorn"),
            "picks the effect \"rockBuff\" from the kind \"BURNT_POPCORN\""},
        {"PuddingNebula/Zizarerud_Boss_level", "boss_zizarerud_logic", DropTemplate("boss_food_popcorn_3"),
            "\"BOSS_FOOD_POPCORN_3\", which does not exist"},
        {"WindmillHills/FlyingRiroreva_boss", "boss_riroreva_logic", LendTemplate("block_static_zeppelin_square"),
            "\"BLOCK_STATIC_ZEPPELIN_SQUARE_1\" to have a part with BossFlyingRirorevaShip"},
        {"WindmillHills/FlyingRiroreva_boss", "boss_riroreva_logic", LendTemplate("autocannon"),
            "\"AutoHarpoon_1\" to have a part with AutoHarpoon"},
        {"MoonlightMayhem/MoonlightMayham_Level_BossP2", "boss_moonlight_logic", LendTemplate("werepiglette"),
            "\"Werepig_BossPiglette_1\" to have a part with Werepig"},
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
        // The claw ship: the blocks it makes in the fight, and the View that carries the claw and the pigs.
        {"EyrieCrags/Icefive_level_boss", "boss_icefive_logic", DropTemplate("boss_brumwald_stungun_explosion"),
            "\"BOSS_BRUMWALD_STUNGUN_EXPLOSION\", which does not exist"},
        {"EyrieCrags/Icefive_level_boss", "boss_icefive_logic", DropTemplate("block_yellow_note"),
            "\"BLOCK_YELLOW_NOTE\", which does not exist"},
        {"EyrieCrags/Icefive_level_boss", "boss_icefive_logic", RenamePart("boss_the_claw", "View"),
            "\"BOSS_THE_CLAW_1\" to have a child \"View\" with BossClaw"},
        {"EyrieCrags/Icefive_level_boss", "boss_icefive_logic", DropBlock("BLOCK_DUMMY_ICEFIVE_NOTE_16"),
            "\"BLOCK_DUMMY_ICEFIVE_NOTE_16\""},
        {"EyrieCrags/Icefive_level_boss", "boss_icefive_logic",
            RenameTemplate("Content/core/Bosses/IceFive/IceFiveScrapBuff"),
            "picks the effect \"scrapBuff\" from its own block, whose definition lacks it"},
        // The effects the helicopter and the zeppelin pick by name, on their logic blocks and on the helicopter.
        {"LanternHollow/SilentFlight_Level_Boss", "boss_silentflight_logic",
            RenameTemplate("Content/core/Bosses/HitPoints/quarnHelicopterIceBuff"),
            "picks the effect \"quarnHelicopterIceBuff\" from \"BOSS_SILENTFLIGHT_HELICOPTER_1\""},
        {"WindmillHills/FlyingRiroreva_boss", "boss_riroreva_logic", RenameTemplate("Content/core/Mechanics/smokeBuff"),
            "picks the effect \"smokeBuff\" from its own block"},
        // The two pigs' machine: its notes and its riders.
        {"WindmillHills/Zivoredez_level_boss", "boss_zivoredez_logic", DropTemplate("block_red_note"),
            "\"BLOCK_RED_NOTE\", which does not exist"},
        {"WindmillHills/Zivoredez_level_boss", "boss_zivoredez_logic",
            RenamePart("boss_zivoredez_machine", "TORVENSKI"), "child \"TORVENSKI\" with SpriteRenderer"},
        {"WindmillHills/Zivoredez_level_boss", "boss_zivoredez_logic",
            RenamePart("boss_zivoredez_machine", "VELDOR-MASKIN"), "child \"VELDOR-MASKIN\" with SpriteRenderer"},
        // The flying machine: the notes of its template's list, and exactly five speakers.
        {"RustyDunes/Quavrix_boss", "boss_quavrix_logic", DropTemplate("block_blue_note"),
            "\"BLOCK_BLUE_NOTE\", which does not exist"},
        {"RustyDunes/Quavrix_boss", "boss_quavrix_logic", DetachPart("boss_quavrix_machine", "Speaker4"),
            "5 parts with BossQuavrixNoteSource, not 4"},
        {"RustyDunes/Quavrix_boss", "boss_quavrix_logic", DetachPart("block_boss_thruster", "Sputter"),
            "\"BLOCK_BOSS_THRUSTER_1\" to have 2 parts with ParticleDefinition, not 1"},
    };
    // Read once and never changed; each row copies it before dropping anything.
    const BossCatalog content = BossCatalog::Read();
    for (const DroppedNeed& row : cases) {
        SCOPED_TRACE(row.level + ": " + row.fault);
        // Loaded afresh for each row, as the drop may erase blocks from it.
        LevelData level = LevelSerialization::LoadLevel(Resources::LoadText("Levels/" + row.level).value());
        ASSERT_NE(content.bosses.Find(row.boss), nullptr);
        // Shows that the fault found below comes from the drop and was not there before.
        EXPECT_EQ(BossLevelFaults(level, *content.bosses.Find(row.boss), content), std::vector<std::string>{});

        BossCatalog catalog = content;
        row.drop(level, catalog);
        // The boss is taken from the changed copy, not from content, because some rows edit the
        // boss's own needs, such as its effects or calledMethods.
        const std::vector<std::string> faults = BossLevelFaults(level, *catalog.bosses.Find(row.boss), catalog);
        // Runs before the asserts below, which return from the test on failure and would leave the
        // shared templates changed for whatever runs next. The exchange empties the list, so no
        // step runs twice.
        for (const std::function<void()>& undo : std::exchange(Undo(), {})) {
            undo();
        }
        // More than one fault would mean that a single loss is reported several times or that the
        // drop took away more than the row intends.
        ASSERT_EQ(faults.size(), 1u) << fmt::format("{}", fmt::join(faults, "\n"));
        EXPECT_NE(faults[0].find(row.fault), std::string::npos) << faults[0];
    }
}

TEST_F(BossLevelCheckTest, AnArmouredBlockTakesItsArmourFromItsKindOrFromTheLevel)
{
    const BossCatalog catalog = BossCatalog::Read();
    // Armour is the only need listed, so whatever fault comes back is about the shield.
    const BossNeeds boss{.boss = "Boss", .armoured = {"Shield"}};
    const auto faultsWith = [&](const std::string& kind, float levelArmour) {
        LevelData level;
        WorldBlock& shield = level.world["Shield"];
        shield.definition = kind;
        shield.name = "Shield";
        // Zero stands for a level that says nothing about armour: the block then gets no overrides
        // at all, rather than an armour of 0.
        if (levelArmour != 0.0f) {
            shield.overrides = BlockOverrides{.armor = levelArmour};
        }
        return BossLevelFaults(level, boss, catalog);
    };
    // The helicopter's kind brings its own armour, so the level need not give any.
    EXPECT_EQ(faultsWith("BOSS_SILENTFLIGHT_HELICOPTER", 0.0f), std::vector<std::string>{});
    EXPECT_EQ(faultsWith("BLOCK_WAYPOINT_INVISIBLE", 0.0f),
        std::vector<std::string>{"the Boss needs the block \"Shield\" to have armour"});
    // The same kind that failed without armour passes once the level gives the block 25.
    EXPECT_EQ(faultsWith("BLOCK_WAYPOINT_INVISIBLE", 25.0f), std::vector<std::string>{});
    // An unknown kind is the levels check's to report; here it simply has no armour.
    EXPECT_EQ(faultsWith("NO_SUCH_BLOCK", 0.0f).size(), 1u);
}

} // namespace
} // namespace tarnwick
