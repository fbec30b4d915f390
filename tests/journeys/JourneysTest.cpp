#include "drive/Driver.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/ui/HitTest.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

/// The journeys, without the first plays in their subfolder that write-journeys puts into them.
std::vector<std::filesystem::path> Journeys()
{
    return PlayFiles("tests/journeys", Subfolders::Left);
}

std::string NameOf(const testing::TestParamInfo<std::filesystem::path>& journey)
{
    return journey.param.stem().string();
}

using JourneysTest = testing::TestWithParam<std::filesystem::path>;

// A script fails on an `expect` that does not hold, and on a `wait` that never ends. Each is a test of its own, so
// that the long ones that play the whole game run side by side. `tools/write-journeys` writes those again.
TEST_P(JourneysTest, ReachesItsEnd)
{
    // Each answer that the hit test keeps from frame to frame is found afresh too, and an error logged where they
    // differ.
    struct Checking {
        Checking() { HitTest::SetChecking(true); }
        ~Checking() { HitTest::SetChecking(false); }
    } checking;
    Driver driver;
    driver.RunFile(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, JourneysTest, testing::ValuesIn(Journeys()), NameOf);

// The journeys that play the whole game win every level that they reach: none is left from the pause menu for the
// menus, as `tools/write-journeys` leaves a level that its stored play does not win from there.
TEST(WholeGameJourneysTest, LeaveNoLevelUnwon)
{
    int journeys = 0;
    for (const std::filesystem::path& journey : Journeys()) {
        if (!journey.stem().string().starts_with("WholeGame")) {
            continue;
        }
        ++journeys;
        std::string level;
        for (const std::string& line : Strings::Split(Files::Read(journey), '\n')) {
            if (line.starts_with("expect level == ")) {
                level = line.substr(line.rfind(' ') + 1);
            }
            EXPECT_NE(line, "click PauseMenu/Menu") << journey.stem() << " leaves " << level << " unwon";
        }
    }
    EXPECT_GT(journeys, 0);
}

} // namespace
} // namespace tarnwick
