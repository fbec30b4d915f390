/*
 * Checks the two choices made while a level is filled: which spawnable a slot gets, and which
 * birds can be drafted. Both are set up from small pieces of JSON and need no running engine.
 */
#include "model/spawn/SpawnContext.h"

#include "model/spawn/DraftPool.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

template <class T>
T Read(std::string_view json)
{
    return FromJson<T>(Json::Parse(json));
}

TEST(SpawnContextTest, RollsByWeightAmongWhatTheLimitsAndThePlayersLevelAllow)
{
    const auto slot
        = Read<LevelSpawnSlot>(R"({"Choices": [{"Name": "rare", "Weight": 1}, {"Name": "common", "Weight": 9},
        {"Name": "late", "Weight": 90, "RequiredPlayerLevel": 5}, {"Name": "last resort"}]})");
    // At player level 4 "late" is out, which leaves weights 1 and 9, or about 100 "rare" in 1000
    // rolls. The shared limit of 1 does not stop them, because rolling alone counts nothing.
    SpawnContext context(42, 4, {{"both", 1, {"rare", "common"}}});

    std::map<std::string, int> counts;
    for (int i = 0; i < 1000; ++i) {
        ++counts[context.RollSpawnable(fmt::format("Slot{}", i), slot)->Name];
    }
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts["rare"], 100, 30);

    // One "rare" uses up the limit for "common" as well, so the choice without a weight steps in.
    // Two such choices and nothing else give null.
    context.IncrementCount(slot.Choices[0]);
    EXPECT_EQ(context.RollSpawnable("A", slot)->Name, "last resort");
    EXPECT_EQ(
        context.RollSpawnable("A", Read<LevelSpawnSlot>(R"({"Choices": [{"Name": "a"}, {"Name": "b"}]})")), nullptr);
}

TEST(DraftPoolTest, DealsOnlyUnlockedBirdsAndMoreOfThemThanThereArePicks)
{
    DraftPool pool;
    pool.AddSpawner(Read<LevelSpawnSlot::Spawnable>(R"({"ExtraVudid": 3, "BirdPool": ["Varn", "Locked"]})"));
    pool.AddSpawner(Read<LevelSpawnSlot::Spawnable>(R"({"ExtraVudid": 2, "BirdPool": ["Zesk"]})"));
    pool.Finalize(7, {"Varn", "Zesk"});
    EXPECT_EQ(pool.RemainingPicks(), 7);
    ASSERT_EQ(pool.Counts().size(), 2u);
    // Ten birds for seven picks leave a choice even at the last pick. How they split between the
    // two kinds is left open.
    EXPECT_EQ(pool.Counts().at("Varn") + pool.Counts().at("Zesk"), 10);

    const Log::Capture log;
    EXPECT_TRUE(pool.Draft("Zesk"));
    EXPECT_FALSE(pool.Draft("Locked"));
    // The refused draft costs no pick.
    EXPECT_EQ(pool.RemainingPicks(), 6);
}

} // namespace
} // namespace tarnwick
