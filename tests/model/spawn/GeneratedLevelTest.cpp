/*
 * Checks levels whose content is chosen while they are built. One part builds a real generated
 * level from several seeds and compares text summaries of the results. The other defines small
 * spawn tables and fragments of its own, then checks how slots are filled, how nested content is
 * placed, named and scored, and how drafted birds are played. The fixture registers the spawn
 * table and the level before the script loads them.
 */
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "model/play/LevelTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

class GeneratedLevelTest : public LevelTest {
protected:
    /// Starts a level whose only content is a slot of the first of those kinds.
    void StartWithSlots(std::string_view slots)
    {
        Resources::Define(
            "Config/LevelSpawns", fmt::format(R"({{"Configs": [{{"Path": "Test", "Slots": {}}}]}})", slots));
        // The nulls take the usual birds and pig out, and the zero limits leave the gold and
        // silver scores to what the slots bring.
        DefineLevel(R"({"scores": {"Gold": 0, "Silver": 0},
            "world": {"Bird1": null, "Bird2": null, "Bird3": null, "Pig": null},
            "slots": {"Site": {"definition": "Site", "name": "Site", "x": 30}}})");
        // LevelTest::Start is not used, since it waits for a first bird and these slots may bring
        // none.
        Play("level Test/Level");
    }

    std::string Layout(std::uint64_t seed)
    {
        // The new game is left running after the return, so the caller's next script plays on the
        // level just built.
        Reset({.seed = seed});
        Play("level Levels/Generated/Wilds");
        std::string layout = fmt::format("{} {}", Model().LevelData().ScoreSilver(), Model().LevelData().ScoreGold());
        for (const Ref<BlockObject>& block : Model().Blocks()) {
            layout += fmt::format(" {}={}", block->Name(), block->Definition());
        }
        return layout;
    }
};

TEST_F(GeneratedLevelTest, OneSeedGivesOneLevelThatStandsStill)
{
    std::set<std::string> layouts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        layouts.insert(Layout(seed));
        // Four seconds without a point show that no block falls or breaks by itself.
        Play("wait 4\nexpect score == 0\nexpect goalsLeft >= 3");
    }
    EXPECT_EQ(layouts.size(), 12u);
    // Building seed 5 again must give a text already in the set.
    EXPECT_TRUE(layouts.contains(Layout(5)));
}

TEST_F(GeneratedLevelTest, FragmentsNestAndBringBirdsToDraftAndStarLimits)
{
    // Fragment positions are relative to the slot at x 30: the birds start at 0, the box lands at
    // 35 and the pig at 40, where Hit is aimed.
    Resources::Define("Test/Camp", R"({"joints": {},
        "dynamicBirdSpawnPositions": [{"x": -30, "y": -0.85}],
        "slots": {"Store": {"definition": "Store", "name": "Store", "x": 5, "y": -1}},
        "world": {"Pig": {"definition": "MediumPiglette", "name": "Pig", "x": 10, "y": -1}}})");
    StartWithSlots(R"([
        {"Identifier": "Site", "Choices": [{"Name": "Camp", "Type": "Fragment", "ExtraVudid": 1, "BirdPool": ["VarnBird"]}]},
        {"Identifier": "Store", "Choices": [{"Name": "WoodSquare2", "ScoreMultiplier": 0.5}]}])");

    const Ref<BlockObject> box = Model().LevelManager().FindBlock("Site_Store");
    EXPECT_NEAR(box->GetTransform()->Position().x, 35.0f, 0.01f);
    // Halved by the multiplier, then rounded down to tens: a strength of 33 would give 372 / 2 =
    // 186, hence 180.
    const int boxScore = static_cast<int>((box->Strength() * 4 + 240) / 2) / 10 * 10;
    EXPECT_EQ(Model().LevelData().ScoreGold(), 40000 + 5000 + boxScore);
    EXPECT_EQ(Model().LevelData().ScoreEagle(), 9000);

    EXPECT_EQ(Model().LevelManager().BirdPool().at("VarnBird"), 6);
    Play("wait 5\nexpect birdsLeft == 3");
    EXPECT_FALSE(Model().LevelHasEnded());
    Model().DraftBird("VarnBird");
    EXPECT_EQ(Model().QueuedBird()->ObjectName(), "Draft_VarnBird_1_1");
    Play(fmt::format("{}wait finished\nexpect endReason == GoalsCompleted", Hit));
    EXPECT_EQ(Model().EndBonus(), 20000);
}

TEST_F(GeneratedLevelTest, AFragmentThatPicksItselfDoesNotHangTheBuild)
{
    // Each fork holds three slots that pick the fork again, so ten levels of nesting would already
    // mean 59049 forks at the deepest level.
    Resources::Define("Test/Fork", R"({"world": {}, "joints": {}, "slots": {"A": {"definition": "Site", "name": "A"},
        "B": {"definition": "Site", "name": "B"}, "C": {"definition": "Site", "name": "C"}}})");
    const Log::Capture log;
    StartWithSlots(R"([{"Identifier": "Site", "Choices": [{"Name": "Fork", "Type": "Fragment"}]}])");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "nested too deeply"));
}

} // namespace
} // namespace tarnwick
