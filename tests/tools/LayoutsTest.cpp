#include "sweep/Layouts.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using LayoutsTest = EngineTest;

using Blocks = std::vector<std::tuple<std::string, float, float>>;

/// A level of those blocks, each "definition x y", with `birds` birds waiting by the slingshot.
void DefineLevel(const std::string& path, const Blocks& blocks, int birds = 1)
{
    std::string world = R"("ground": {"definition": "Terrain", "x": 40, "y": 0})";
    for (int bird = 1; bird <= birds; ++bird) {
        world += fmt::format(R"(, "Bird_{}": {{"definition": "VarnBird", "x": {}, "y": -1}})", bird, -2 * bird);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& [definition, x, y] = blocks[i];
        world += fmt::format(R"(, "b{}": {{"definition": "{}", "x": {}, "y": {}}})", i, definition, x, y);
    }
    Resources::Define(path,
        fmt::format(R"({{"birdCameraData": {{"ipad": {{"sx": 1}}}},
        "castleCameraData": {{"ipad": {{"sx": 1}}}}, "world": {{{}}}}})",
            world));
}

/// The copy check over those levels finds one pair only, `first` and `second`, with `alike` blocks standing alike.
NearCopy OnlyCopy(const std::vector<std::string>& levels, const std::string& first, const std::string& second,
    bool mirrored, int alike)
{
    const std::vector<NearCopy> copies = FindNearCopies(levels);
    EXPECT_EQ(copies.size(), 1u);
    if (copies.empty()) {
        return {};
    }
    EXPECT_EQ(copies[0].first, first);
    EXPECT_EQ(copies[0].second, second);
    EXPECT_EQ(copies[0].mirrored, mirrored);
    EXPECT_EQ(copies[0].alike, alike);
    return copies[0];
}

TEST_F(LayoutsTest, NearCopiesAreFoundShiftedMirroredAndGrownButDistinctLevelsPass)
{
    const Blocks hut{{"StoneSquare2", 40, -1}, {"StoneSquare2", 40, -3}, {"StoneSquare2", 48, -1},
        {"StoneSquare2", 48, -3}, {"WoodPlank10", 44, -4.5}, {"SmallPiglette", 42, -1}, {"IcePlank4", 46, -6},
        {"WoodSquare2", 47, -7}};
    DefineLevel("Levels/T/Hut", hut);
    // The hut mirrored and moved along, a pig of another kind, a block nudged, and a crate more beside it.
    Blocks copy;
    for (const auto& [definition, x, y] : hut) {
        copy.emplace_back(definition == "SmallPiglette" ? "LargePiglette" : definition, 30 - x, y);
    }
    std::get<1>(copy[4]) += 0.3f;
    copy.emplace_back("WoodSquare2", 0, -1);
    DefineLevel("Levels/T/MirroredHut", copy);
    // The same blocks, built otherwise.
    DefineLevel("Levels/T/Tower",
        {{"StoneSquare2", 40, -1}, {"StoneSquare2", 40, -3}, {"StoneSquare2", 40, -5}, {"StoneSquare2", 40, -7},
            {"WoodPlank10", 40, -8.5}, {"SmallPiglette", 40, -10}, {"IcePlank4", 52, -1}});
    // The hut with a whole other structure beside it: nearly as much new as copied.
    Blocks grown = hut;
    for (int i = 0; i < 7; ++i) {
        grown.emplace_back("WoodPlank4", 70.0f + static_cast<float>(i) * 3.0f, -1.0f);
    }
    DefineLevel("Levels/T/HutAndFence", grown);

    const NearCopy found = OnlyCopy({"Levels/T/Hut", "Levels/T/MirroredHut", "Levels/T/Tower", "Levels/T/HutAndFence"},
        "Levels/T/Hut", "Levels/T/MirroredHut", true, 8);
    EXPECT_EQ(found.secondSize, 9);
}

TEST_F(LayoutsTest, ARebuildInOtherMaterialsIsACopyButOtherBuildingsOfTheSameBlocksAndTheBirdsAreNot)
{
    // A gate of two stone towers under a wooden lintel, a pig inside and an ice roof.
    const Blocks gate{{"StoneSquare2", 40, -1}, {"StoneSquare2", 40, -3}, {"StonePlank4", 40, -5},
        {"StoneSquare2", 48, -1}, {"StoneSquare2", 48, -3}, {"StonePlank4", 48, -5}, {"WoodPlank10", 44, -6},
        {"MediumPiglette", 44, -1}, {"IceTriangle2", 44, -7.5}};
    DefineLevel("Levels/T/Gate", gate, 6);
    // Block for block in wood, glass, metal and a coat, moved along.
    const std::map<std::string, std::string> swaps{{"StoneSquare2", "WoodSquare2"}, {"StonePlank4", "GlassPlank4"},
        {"WoodPlank10", "MetalPlank10"}, {"IceTriangle2", "JelloTriangle2"}};
    Blocks rebuilt;
    for (const auto& [definition, x, y] : gate) {
        const auto swap = swaps.find(definition);
        rebuilt.emplace_back(swap == swaps.end() ? definition : swap->second, x + 12, y);
    }
    DefineLevel("Levels/T/WoodenGate", rebuilt, 6);
    // The gate's blocks stood as a stair and a shelter elsewhere, with the same six birds by the slingshot.
    DefineLevel("Levels/T/Stair",
        {{"StoneSquare2", 40, -1}, {"StoneSquare2", 42, -1}, {"StoneSquare2", 42, -3}, {"StoneSquare2", 44, -1},
            {"StonePlank4", 52, -0.5}, {"StonePlank4", 55, -0.5}, {"WoodPlank10", 54, -1.5}, {"MediumPiglette", 58, -3},
            {"IceTriangle2", 60, -1}},
        6);
    // The gate again at other sizes and of other things: planks of another length, crates for squares.
    DefineLevel("Levels/T/Crates",
        {{"StoneSquare4", 40, -1}, {"StoneSquare4", 40, -3}, {"StonePlank6", 40, -5}, {"AppleCrate", 48, -1},
            {"AppleCrate", 48, -3}, {"StonePlank6", 48, -5}, {"WoodPlank8", 44, -6}, {"MediumPiglette", 44, -1},
            {"IceTriangle4", 44, -7.5}},
        6);

    // Two small sheds that share a corner and the birds by the slingshot.
    DefineLevel("Levels/T/Shed",
        {{"WoodSquare2", 40, -1}, {"WoodPlank4", 40, -2.5}, {"SmallPiglette", 44, -1}, {"WoodSquare2", 46, -1}}, 6);
    DefineLevel("Levels/T/Lean",
        {{"WoodSquare2", 40, -1}, {"WoodPlank4", 40, -2.5}, {"WoodRamp4", 36, -2}, {"SmallPiglette", 36, -5}}, 6);

    // The birds are no part of a layout: nine blocks alike, of nine.
    const NearCopy found = OnlyCopy(
        {"Levels/T/Gate", "Levels/T/WoodenGate", "Levels/T/Stair", "Levels/T/Crates", "Levels/T/Shed", "Levels/T/Lean"},
        "Levels/T/Gate", "Levels/T/WoodenGate", false, 9);
    EXPECT_EQ(found.firstSize, 9);
}

} // namespace
} // namespace tarnwick
