#include "sweep/Layouts.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using LayoutsTest = EngineTest;

/// A level of those blocks, each "definition x y".
void DefineLevel(const std::string& path, const std::vector<std::tuple<std::string, float, float>>& blocks)
{
    std::string world
        = R"("Bird_1": {"definition": "VarnBird", "x": 0, "y": -1}, "ground": {"definition": "Terrain", "x": 40, "y": 0})";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& [definition, x, y] = blocks[i];
        world += fmt::format(R"(, "b{}": {{"definition": "{}", "x": {}, "y": {}}})", i, definition, x, y);
    }
    Resources::Define(path,
        fmt::format(R"({{"birdCameraData": {{"ipad": {{"sx": 1}}}},
        "castleCameraData": {{"ipad": {{"sx": 1}}}}, "world": {{{}}}}})",
            world));
}

TEST_F(LayoutsTest, NearCopiesAreFoundShiftedMirroredAndGrownButDistinctLevelsPass)
{
    const std::vector<std::tuple<std::string, float, float>> hut{{"StoneSquare2", 40, -1}, {"StoneSquare2", 40, -3},
        {"StoneSquare2", 48, -1}, {"StoneSquare2", 48, -3}, {"WoodPlank10", 44, -4.5}, {"SmallPiglette", 42, -1},
        {"IcePlank4", 46, -6}, {"WoodSquare2", 47, -7}};
    DefineLevel("Levels/T/Hut", hut);
    // The hut mirrored and moved along, a pig of another kind, a block nudged, and a crate more beside it.
    std::vector<std::tuple<std::string, float, float>> copy;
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
    std::vector<std::tuple<std::string, float, float>> grown = hut;
    for (int i = 0; i < 7; ++i) {
        grown.emplace_back("WoodPlank4", 70.0f + static_cast<float>(i) * 3.0f, -1.0f);
    }
    DefineLevel("Levels/T/HutAndFence", grown);

    const std::vector<NearCopy> copies
        = FindNearCopies({"Levels/T/Hut", "Levels/T/MirroredHut", "Levels/T/Tower", "Levels/T/HutAndFence"});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].first, "Levels/T/Hut");
    EXPECT_EQ(copies[0].second, "Levels/T/MirroredHut");
    EXPECT_TRUE(copies[0].mirrored);
    EXPECT_EQ(copies[0].alike, 8);
    EXPECT_EQ(copies[0].secondSize, 9);
}

} // namespace
} // namespace tarnwick
