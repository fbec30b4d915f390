/*
 * Checks how level text is read, written and refused, both as JSON and as Lua tables. The JSON
 * tests wrap a few members into a level, pass it to LoadLevel and look at the resulting data or at
 * the message of the LevelFormatError. The table tests put LuaToJsonUtil in front of that path.
 * The last test goes through LoadFilesUtil, where a failure comes back as an empty result and a
 * logged error instead of an exception.
 */
#include "model/level/LevelNameFormattingUtil.h"
#include "model/level/LevelSerialization.h"
#include "model/level/LoadFilesUtil.h"
#include "model/level/LuaToJsonUtil.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {

namespace {

using namespace LevelSerialization;

// Two members without the braces of an object around them, so that Level can add more behind them.
// LoadLevel refuses a level that has no birdCameraData, so a level that is meant to pass needs
// them.
constexpr std::string_view Cameras = R"("birdCameraData": {"ipad": {"px": 400, "py": 200, "sx": 1}},
    "castleCameraData": {"ipad": {"px": 900, "py": -150, "sx": 0.8, "anchor": "Right", "stretch": 1}})";

// Only the outer braces are doubled for the format: the members arrive as an argument, so their
// own braces are written singly. They must not be empty, or a comma would be left before the
// closing brace.
std::string Level(std::string_view members)
{
    return fmt::format("{{{}, {}}}", Cameras, members);
}

// Keeps the container's own order and does not sort, so that ElementsAre can check the order in
// which blocks were read.
template <class Map>
std::vector<std::string> Keys(const Map& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

TEST(LevelFile, LoadsInOrderWithBirdsApartAndWorldValues)
{
    const LevelData level = LoadLevel(Level(R"("version": "0.10", "notes": [1], "borderType": 2, "world": {
        "z": {"x": 0, "y": 0}, "RedBird_1": {"x": 0, "y": 0}, "ground": {"x": 0, "y": 3, "scaleY": 2},
        "ExtraBird": {"x": 0, "y": 0}, "ExtraSardine": {"x": 0, "y": 0}, "bird": {"x": 0, "y": 0}})"));

    // The world keeps the order of the text: z stays before ground, where a sorted map would swap
    // them. RedBird_1 and ExtraSardine move to Vudid, while ExtraBird and bird remain among the
    // blocks.
    EXPECT_THAT(Keys(level.world), testing::ElementsAre("z", "ground", "ExtraBird", "bird"));
    EXPECT_THAT(Keys(level.Vudid), testing::ElementsAre("RedBird_1", "ExtraSardine"));
    // Versions compare part by part. Read as a decimal, 0.10 would be 0.1 and fall below 0.9, but
    // its second part, 10, is greater than 9.
    EXPECT_GT(level.LevelVersion(), LevelData::Version_0_9);
    EXPECT_LT(level.LevelVersion(), LevelData::Version_1_0);
    EXPECT_EQ(level.borderType, BorderType::Bouncy);
    // The level's ground is not simply the y of the ground block, which is 3 here.
    EXPECT_FLOAT_EQ(level.GetGroundLevel(), 7.0f);
    EXPECT_NEAR(level.BirdCamera().Left(), -5.6f, 1e-4f);
    EXPECT_NEAR(level.BirdCamera().Top(), 9.2f, 1e-4f);
    // Without scores in the text, gold is put out of reach instead of at 0, which any score would
    // meet.
    EXPECT_EQ(level.ScoreGold(), std::numeric_limits<int>::max());
}

TEST(LevelFile, SurvivesWritingAndLeavesDefaultsOut)
{
    // The values are picked to be hard to write back: 20.1 and 0.1 have no exact binary form, the
    // distance is the lowest float, and the joint types are given once by name and once by number.
    const LevelData level = LoadLevel(Level(R"("worldGravity": 20.1, "scores": {"Gold": 3}, "water": {},
        "levelParticles": {"particles": ["Snow"], "settingsFrame": {"amount": 5}}, "slots": {"s": {"x": 1}},
        "world": {"Bird1": {"x": 0, "y": 0, "scaleX": -1}, "a": {"x": 0.1, "y": 0, "scaleX": 1, "color": {"R": 300},
            "points": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 1}], "overrides": {"spawnedObjects": []}}},
        "joints": {"j": {"type": "Rope", "decorate": false, "distance": -3.4028235e38, "end1": "a", "end2": "Bird1"},
            "k": {"type": 4, "end1": "Bird1", "end2": "a"}})"));
    const std::string text = SerializeLevel(level);

    // Compares the data and not the text, since the written form differs from the source: defaults
    // are dropped and numbered types become names.
    EXPECT_TRUE(LoadLevel(text) == level);
    const Json written = Json::Parse(text);
    // The source gives no version, so this one comes from the loading or the writing.
    EXPECT_EQ(written.At("version").AsString(), "1.0");
    EXPECT_FALSE(written.At("world").At("a").Contains("scaleX"));
    // Type 4 is written by its name, and the name and coordinateType appear although the source
    // has neither, so not every default is left out.
    EXPECT_EQ(written.At("joints").At("k").Dump(),
        R"({"end1":"Bird1","end2":"a","name":"","type":"Prismatic","coordinateType":0})");
}

TEST(LevelFile, BadInputIsRefusedWithItsPlace)
{
    // Pairs a text with a part of the message it must cause. The path in a message runs from the
    // outside in, as in "world: a: x". Several blocks lack a place as well as having a bad value,
    // such as the one with y 1e39, and the bad value is what has to be reported. 1e39 is beyond a
    // float, whose limit is about 3.4e38, and the three points with x 0, 1 and 2 all have y 0 and
    // enclose no area.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "not JSON"},
        {Level(R"("world": {"a": {"x")"), "not JSON"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
        {std::string(MaxTextSize + 1, ' '), "too large"},
        {Level(R"("theme": "x")"), "\"world\" is missing"},
        {R"({"world": {}})", "\"birdCameraData\" is missing"},
        {R"({"world": {}, "birdCameraData": {}})", "sx"},
        {Level(R"("world": [1])"), "world: expected"},
        {Level(R"("world": {"a": {"x": "far"}})"), "world: a: x: expected a number"},
        {Level(R"("world": {"a": {"y": 1e39}})"), "world: a: y: the number"},
        {Level(R"("world": {"a": {"z_order": 1e12}})"), "world: a: z_order"},
        {Level(R"("world": {"a": {"points": [{}, {"x": 1}, {"x": 2}]}})"), "world: a: points"},
        {Level(R"("world": {}, "joints": {"j": {"type": 6}})"), "joints: j: type"},
        {Level(R"("world": {}, "version": "one")"), "version"},
        {Level(R"("world": {}, "version": "99.0")"), "version: the level was made for a newer game (99.0"},
        {Level(R"("world": {"a": {"x": 1}})"), "world: a: y: the block has no place"},
        {Level(R"("world": {"a": {"x": 1, "y": 1, "scaleX": 0}})"), "world: a: scaleX: a scale of 0"},
        {Level(R"("world": {"a": {"x": 1, "y": 1, "radius": -1}})"), "world: a: radius: the number must not be"},
        {Level(R"("world": {"a": {"x": 1, "y": 1, "mass": -2}})"), "world: a: mass: the number must not be"},
        {Level(fmt::format(R"("world": {{"a": {{"name": "{}"}}}})", std::string(1 << 20, 'n'))),
            "world: a: name: the text is longer than"},
        {Level(R"("world": {"a": {"x": 1, "y": 1}}, "joints": {"j": {"type": 1, "end1": "a", "end2": "b"}})"),
            "joints: j: end2: there is no block \"b\""},
        {Level(R"("world": {"a": {"x": 1, "y": 1}}, "joints": {"j": {"type": 1, "end1": "a", "end2": "a"}})"),
            "joints: j: end2: the joint joins a block to itself"},
    };
    for (const auto& entry : cases) {
        // Both the exception's type and its message are checked; another exception type fails the
        // case even if its text fits.
        EXPECT_THAT([&] { LoadLevel(entry.first); },
            testing::ThrowsMessage<LevelFormatError>(testing::HasSubstr(entry.second)));
    }
}

TEST(LevelFile, PlacesUpToTheWorldsEdgeLoad)
{
    // The limit itself is allowed, on the negative side as on the positive.
    const LevelData level = LoadLevel(Level(R"("world": {"a": {"x": -10000, "y": 10000}}, "slingshotY": 9999.5)"));
    EXPECT_EQ(level.world.at("a").x, -10000.0f);
}

TEST(LevelFile, HeapTooLargeToPlayIsRefused)
{
    // The same blocks in a row play; heaped on one spot they would not.
    const auto blocks = [](int count, float spacing) {
        // Builds blocks b0, b1 and so on along x, with a comma before each but the first. Block
        // 100 lies at x 500 with a spacing of 5, but at x 1 with a spacing of 0.01.
        std::string world;
        for (int block = 0; block < count; ++block) {
            world += fmt::format(R"({}"b{}": {{"definition": "WoodPlank4", "x": {}, "y": 1}})", block ? ", " : "",
                block, static_cast<float>(block) * spacing);
        }
        return Level(R"("world": {)" + world + "}");
    };
    EXPECT_EQ(LoadLevel(blocks(101, 5.0f)).world.size(), 101u);
    EXPECT_THAT([&] { LoadLevel(blocks(101, 0.01f)); },
        testing::ThrowsMessage<LevelFormatError>(testing::HasSubstr("world: 101 blocks are heaped near (0, 0)")));
    // The total is limited apart from the crowding: these blocks have the spacing that passed
    // above, and the last one, at x 5500, is still inside the world.
    EXPECT_THAT([&] { LoadLevel(blocks(1101, 5.0f)); },
        testing::ThrowsMessage<LevelFormatError>(testing::HasSubstr("world: there are 1101 blocks")));
}

TEST(LuaTables, BecomeJson)
{
    // Gathers what the converter has to bear: block and line comments, no braces around the whole,
    // bracketed keys, and no comma between ground and Bird1. 12,5 has to become 12.5, while the
    // commas in list still part three numbers.
    const std::string_view tables = R"(--[[ a
        note ]]
        version = "1.1" -- the format
        world = {
            ["ground"] = {
                x = 12,5,
                y = -2
            }
            Bird1 = { x = 1, name = "b" }
        }
        slots = {}
        list = { 1, 2, 3 }
        mixed = { 1, k = 3, k = 3 }
        points = { { x = 1 }, { x = 2 } }
    )";
    // Convert returns text, and parsing it first makes the comparison independent of its spacing.
    // The mixed table becomes an array in which each keyed entry is an object of its own, so the
    // repeated k loses nothing.
    EXPECT_EQ(Json::Parse(LuaToJsonUtil::Convert(tables, false)).Dump(),
        R"({"version":"1.1","world":{"ground":{"x":12.5,"y":-2},"Bird1":{"x":1,"name":"b"}},"slots":{},)"
        R"("list":[1,2,3],"mixed":[1,{"k":3},{"k":3}],"points":[{"x":1},{"x":2}]})");
    // With true the empty table becomes an array; the conversion above, given false, left slots an
    // object.
    EXPECT_EQ(LuaToJsonUtil::FixArrays(R"({"a":{ }})", true), R"({"a":[ ]})");

    // An error names the line of the table, past comments and closed tables.
    const std::string_view broken = "--[[ a\nnote ]]\nworld = {\n    a = { x = 1 }\n\n}\nname = @\n";
    EXPECT_THAT([&] { LevelSerialization::LoadLevel(LuaToJsonUtil::Convert(broken, false)); },
        testing::ThrowsMessage<LevelFormatError>(testing::HasSubstr("line 7")));
    // A brace closed but never opened, one opened but never closed, and a nesting deep enough to
    // exhaust the stack of an unbounded recursion.
    for (const std::string& broken : {std::string("a = }"), std::string("a = {"), std::string(100000, '{')}) {
        EXPECT_THROW(LuaToJsonUtil::Convert(broken, false), LevelFormatError);
    }
}

using LevelLoading = EngineTest;

TEST_F(LevelLoading, ConvertsTablesAndReportsWhatItCannotRead)
{
    // Defined without the .lua ending that the path below carries, so the loader has to match the
    // two.
    Resources::Define("Levels/Test/Level1-5", "world = {}\nworldGravity = 20\n");
    const std::string_view path = "Levels/Test/Level1-5.lua";
    // The tables hold no cameras, which LoadLevel would refuse, so they are read as a fragment.
    EXPECT_EQ(LoadLevelFragment(LoadFilesUtil::LoadResourceLevel(path).value()).worldGravity, 20.0f);
    EXPECT_EQ(
        LevelNameFormattingUtil::GetMinimalLevelName(LevelNameFormattingUtil::GetLevelNameFromLevelPath(path)), "1-5");

    const Log::Capture log;
    // Tables that convert into no JSON are told as tables, at their line.
    Resources::Define("Levels/Test/Broken", "world = {\n    a = { x = 1 }\n}\nname = @\n");
    EXPECT_FALSE(LoadFilesUtil::LoadResourceLevel("Levels/Test/Broken.lua"));
    EXPECT_TRUE(log.Contains(
        Log::Level::Error, "Levels/Test/Broken.lua: the tables do not read as a level: parse error at line 4"));
    EXPECT_FALSE(log.Contains(Log::Level::Error, "not JSON"));
    EXPECT_FALSE(LoadFilesUtil::LoadResourceLevel("Levels/Nowhere"));
    // A device that never reaches an end: the loader has to turn it down instead of reading until
    // memory runs out.
    EXPECT_FALSE(LoadFilesUtil::LoadResourceLevel("/dev/zero"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Levels/Nowhere"));
}

} // namespace

} // namespace tarnwick
