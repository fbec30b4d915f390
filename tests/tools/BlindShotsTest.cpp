#include "sweep/BlindShots.h"
#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace tarnwick {
namespace {

using BlindShotsTest = EngineTest;

/// A near pig on the ground and a far one on a mesa: one aim repeated takes only one of them.
constexpr std::string_view NearAndMesa = R"({
    "version": "1.3",
    "scores": {"Gold": 12000, "Silver": 8000, "eagleScore": 30000, "HogScore": 40000},
    "worldGravity": 20,
    "birdCameraData": {"ipad": {"px": 300, "py": -250, "sx": 0.9}},
    "castleCameraData": {"ipad": {"px": 900, "py": -250, "sx": 0.9}},
    "world": {
        "Bird_1": {"definition": "RedBigBird", "name": "Bird_1", "startNumber": 1, "x": 0, "y": -1.5},
        "Bird_2": {"definition": "RedBigBird", "name": "Bird_2", "startNumber": 2, "x": -3.5, "y": -1.5},
        "Near": {"definition": "MediumPiglette", "name": "Near", "x": 33, "y": -1},
        "Mesa": {"definition": "TerrainBare", "name": "Mesa", "x": 79, "y": 0,
            "points": [{"x": -3, "y": -0.5}, {"x": -3, "y": 16}, {"x": 3, "y": 16}, {"x": 3, "y": -0.5}]},
        "Far": {"definition": "MediumPiglette", "name": "Far", "x": 79, "y": -17}
    }
})";

// A level whose birds are drafted from a perch, one by one, takes the aims as any other: after each shot the next
// bird is drafted, and the first is not drafted twice.
TEST_F(BlindShotsTest, ALevelWhoseBirdsAreDraftedIsShotAtWithEveryBird)
{
    // Two pigs in a hutlet in the open, and a perch of drafted birds: a flat shot at full pull takes them.
    Resources::Define("Levels/T/DraftedHutlet", R"({
        "version": "1.3",
        "scores": {"Gold": 23000, "Silver": 16000, "eagleScore": 30000, "HogScore": 40000},
        "worldGravity": 20,
        "birdCameraData": {"ipad": {"px": 80, "py": -172, "sx": 1.477, "anchor": "Center", "stretch": "Horizontal"}},
        "castleCameraData": {"ipad": {"px": 970, "py": -172, "sx": 1.477, "anchor": "Center", "stretch": "Horizontal"}},
        "world": {},
        "slots": {
            "VeduRirPerch_1": {"definition": "VeduRirPerch", "name": "VeduRirPerch_1", "x": -9, "y": 0},
            "VeduRirHutlet_1": {"definition": "VeduRirHutlet", "name": "VeduRirHutlet_1", "x": 42, "y": 0}
        },
        "joints": {}
    })");
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins({"Levels/T/DraftedHutlet"}, 1);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_THAT(wins[0],
        testing::Contains(testing::Field(&BlindWin::aim,
            testing::AllOf(testing::Field(&BlindAim::degrees, 0.0f), testing::Field(&BlindAim::power, 1.0f)))));
}

// A near pig on the ground and a far one on a mesa: one aim repeated takes only one of them, a flat shot followed by a
// lob takes both, and the sweep says which aim came first.
TEST_F(BlindShotsTest, APlayerFirstTryFollowedByAnotherAimIsFired)
{
    Resources::Define("Levels/T/NearAndMesa", NearAndMesa);
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins({"Levels/T/NearAndMesa"}, 1);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_THAT(wins[0],
        testing::Each(testing::Field(&BlindWin::aim, testing::Field(&BlindAim::later, testing::Ne(std::nullopt)))));
    EXPECT_THAT(wins[0],
        testing::Contains(testing::Field(&BlindWin::aim,
            testing::AllOf(testing::Field(&BlindAim::degrees, 0.0f),
                testing::Field(&BlindAim::later, testing::Optional(testing::Field(&SlingPull::degrees, 60.0f)))))));
}

// A pig behind the slingshot, out of every bird's reach, falls 3 s after any block of an ice pillar in the open is
// broken: after the level lies still with its one bird spent. A player watching the offer of another bird sees it fall
// and the level won, so the sweep counts that win too.
TEST_F(BlindShotsTest, APigThatFallsAfterTheLevelLiesStillCounts)
{
    std::string pillar;
    std::string fuses;
    for (int i = 1; i <= 5; ++i) {
        pillar += fmt::format(
            R"(, "Ice_{0}": {{"definition": "IceSquare2", "name": "Ice_{0}", "x": 30, "y": {1}}})", i, 1 - 2 * i);
        fuses += fmt::format(R"({0}"Fuse_{1}": {{"type": "Destroy", "name": "Fuse_{1}", "end1": "Ice_{1}",
            "end2": "Behind", "oneWayDestroy": true, "destroyTimer": 3}})",
            i == 1 ? "" : ", ", i);
    }
    Resources::Define("Levels/T/SlowFuse",
        fmt::format(R"({{
        "version": "1.3",
        "scores": {{"Gold": 12000, "Silver": 8000, "eagleScore": 30000, "HogScore": 40000}},
        "worldGravity": 20,
        "birdCameraData": {{"ipad": {{"px": 80, "py": -172, "sx": 1.477}}}},
        "castleCameraData": {{"ipad": {{"px": 500, "py": -172, "sx": 1.477}}}},
        "world": {{
            "Bird_1": {{"definition": "RedBigBird", "name": "Bird_1", "startNumber": 1, "x": 0, "y": -1.5}},
            "Behind": {{"definition": "MediumPiglette", "name": "Behind", "x": -15, "y": -1}}{}
        }},
        "joints": {{{}}}
    }})",
            pillar, fuses));
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins({"Levels/T/SlowFuse"}, 1);
    ASSERT_EQ(wins.size(), 1u);
    // The flat shot at full pull breaks the pillar at once and the level lies still about 2 s later, before the pig
    // falls.
    EXPECT_THAT(wins[0], testing::Contains(testing::Truly([](const BlindWin& win) {
        return win.aim.degrees == 0.0f && win.aim.power == 1.0f && !win.aim.later && !win.aim.tapSeconds;
    })));
}

// A bird that has landed by the moment of an aim's tap is not tapped, and a tap then would drag the view: the win's
// script says which birds were, and played from a fresh start in another driver it wins the level as the sweep did.
TEST_F(BlindShotsTest, AWinPlaysAgainFromItsScriptInAFreshDriver)
{
    Resources::Define("Levels/T/DownAndMesa", NearAndMesa);
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins({"Levels/T/DownAndMesa"}, 1);
    ASSERT_EQ(wins.size(), 1u);
    ASSERT_FALSE(wins[0].empty());
    const auto downThenTappedLob = std::ranges::find_if(wins[0], [](const BlindWin& win) {
        return win.aim.degrees == -30.0f && win.aim.later && win.aim.later->degrees == 60.0f && win.aim.tapSeconds;
    });
    ASSERT_NE(downThenTappedLob, wins[0].end());
    // The bird fired down lies beside the near pig by then; only the lob is tapped.
    EXPECT_EQ(Strings::Split(downThenTappedLob->script, '\n'),
        (std::vector<std::string>{"level Levels/T/DownAndMesa", "wait aimable", "sling -30.00 1.000", "wait 1.00",
            "wait settled", "sling 60.00 1.000", "wait 1.00", "tap", "wait settled", ""}));
    for (const BlindWin& win : wins[0]) {
        Driver fresh;
        // The new driver's game has only the files of the content.
        Resources::Define("Levels/T/DownAndMesa", NearAndMesa);
        fresh.Run(win.script);
        EXPECT_EQ(fresh.Report().At("goalsLeft").AsInt(), 0) << win.script;
        EXPECT_EQ(fresh.Report().At("stars").AsInt(), win.stars) << win.script;
    }
}

// The throw-away profile has seen every lesson; a player new to the golden island has been taught only the birds that
// it offers from the start, and its draft ring deals the others' places to those: on a day's pins whose ring lists a
// bird still to be taught, the new player's ring holds only the birds offered from the start, as many of them. The
// lines that make the new player come first in a win's script, so they play in a fresh driver too.
TEST_F(BlindShotsTest, APlayerNewToTheGoldenIslandDraftsOnlyTheBirdsOfferedFromTheStart)
{
    using Pool = std::map<std::string, int>;
    const auto deal = [](Driver& driver, const std::string& lines, const std::string& pin) {
        driver.Run(lines + fmt::format("level {}\n", pin));
        const LevelManager& level = LevelPlay::Model()->LevelManager();
        return std::pair(Pool(level.BirdPool().begin(), level.BirdPool().end()), level.RemainingBirdPicks());
    };
    const auto sum = [](const Pool& pool) {
        return std::accumulate(
            pool.begin(), pool.end(), 0, [](int total, const auto& entry) { return total + entry.second; });
    };
    const std::set<std::string> fromTheStart{"VarnBird", "YellowBird"};
    std::vector<std::pair<std::string, Pool>> untaught;
    std::string newPlayer;
    {
        Driver driver;
        driver.Run("level Levels/BrambleMeadow/Level1\n");
        const std::array days{"20261203"};
        for (const std::string& pin : LevelPlay::DailyPins(days, 1)) {
            const auto [pool, picks]
                = pin.starts_with("Levels/VeduRir/") ? deal(driver, "", pin) : std::pair(Pool(), 0);
            if (std::ranges::any_of(pool, [&](const auto& entry) { return !fromTheStart.contains(entry.first); })) {
                untaught.emplace_back(pin, pool);
            }
        }
        newPlayer = NewPlayerLines();
    }
    ASSERT_FALSE(untaught.empty()) << "no pin of the day lists a bird still to be taught";
    EXPECT_THAT(newPlayer, testing::StartsWith("unsee "));
    for (const auto& [pin, seasoned] : untaught) {
        Driver fresh;
        const auto [pool, picks] = deal(fresh, newPlayer, pin);
        EXPECT_THAT(pool, testing::Each(testing::Key(testing::AnyOfArray(fromTheStart.begin(), fromTheStart.end()))))
            << pin;
        EXPECT_EQ(sum(pool), sum(seasoned)) << pin;
        EXPECT_GT(picks, 0) << pin;
    }
}

// The quick set is a part of the full set, about a third of it, and leaves no gap of the full grid's: every
// angle of the grid is fired at some power, each power fires every fourth of them, and every kind of aim is kept.
TEST(BlindAimsTest, TheQuickSetIsAThirdOfTheFullSetWithEveryAngleOfItsGridFired)
{
    const std::vector<BlindAim> full = BlindAims();
    const std::vector<BlindAim> quick = BlindAims(BlindAimSet::Quick);
    const auto key = [](const BlindAim& aim) {
        return fmt::format("{:g} {:g} {:g} {:g} {:g}", aim.degrees, aim.power, aim.later ? aim.later->degrees : 999.0f,
            aim.later ? aim.later->power : 0.0f, aim.tapSeconds.value_or(-1.0f));
    };
    std::set<std::string> fullKeys;
    for (const BlindAim& aim : full) {
        fullKeys.insert(key(aim));
    }
    EXPECT_EQ(fullKeys.size(), full.size()) << "an aim of the full set is fired twice";
    for (const BlindAim& aim : quick) {
        EXPECT_TRUE(fullKeys.contains(key(aim))) << key(aim);
    }
    EXPECT_GT(quick.size() * 3, full.size());
    EXPECT_LT(quick.size() * 2, full.size());

    const auto plain = [](const BlindAim& aim) { return !aim.later && !aim.tapSeconds; };
    std::set<float> fullAngles;
    std::set<float> quickAngles;
    std::map<float, std::vector<float>> quickRows;
    for (const BlindAim& aim : full) {
        if (plain(aim)) {
            fullAngles.insert(aim.degrees);
        }
    }
    for (const BlindAim& aim : quick) {
        if (plain(aim)) {
            quickAngles.insert(aim.degrees);
            quickRows[aim.power].push_back(aim.degrees);
        }
    }
    EXPECT_EQ(quickAngles, fullAngles);
    for (const auto& [power, angles] : quickRows) {
        for (std::size_t i = 1; i < angles.size(); ++i) {
            EXPECT_NEAR(angles[i] - angles[i - 1], 5.0f, 1e-3f) << "at power " << power;
        }
    }
    EXPECT_EQ(std::ranges::count_if(quick, [](const BlindAim& aim) { return aim.later && !aim.tapSeconds; }),
        std::ranges::count_if(full, [](const BlindAim& aim) { return aim.later && !aim.tapSeconds; }));
    EXPECT_GT(std::ranges::count_if(quick, [](const BlindAim& aim) { return aim.later && aim.tapSeconds; }), 0);
    EXPECT_GT(std::ranges::count_if(quick, [](const BlindAim& aim) { return !aim.later && aim.tapSeconds; }), 0);
}

// A space level's golden egg takes the play into the egg's own level at once: an aim that finds it ends the play there,
// neither won nor lost, and what the later birds do in the egg's level is no win of this one.
TEST_F(BlindShotsTest, AnAimThatFindsASpaceLevelsGoldenEggEndsThePlayWithoutAWin)
{
    const int errors = Log::ErrorCount();
    const std::vector<BlindAim> aims{{9.0f, 1.0f}, {9.0f, 1.0f, std::nullopt, 0.3f},
        {9.0f, 1.0f, SlingPull{10.0f, 1.0f}}, {9.0f, 1.0f, SlingPull{-10.0f, 1.0f}, 1.0f}};
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins({"Levels/AcornMoons/LevelAcorn_05"}, 1, aims);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_THAT(wins[0], testing::IsEmpty());
    EXPECT_EQ(Log::ErrorCount(), errors);
}

} // namespace
} // namespace tarnwick
