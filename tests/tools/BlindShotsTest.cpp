#include "sweep/BlindShots.h"
#include "support/EngineTest.h"

#include "platform/content/Resources.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using BlindShotsTest = EngineTest;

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

} // namespace
} // namespace tarnwick
