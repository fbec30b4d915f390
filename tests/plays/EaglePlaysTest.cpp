#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/level/LevelData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

std::string NameOf(const testing::TestParamInfo<std::filesystem::path>& play)
{
    return play.param.parent_path().filename().string() + "_" + play.param.stem().string();
}

using EaglePlaysTest = testing::TestWithParam<std::filesystem::path>;

// The journeys earn the feathers that open the feather milestones and bonus levels with these plays: each destroys its
// level, won already, totally, with an eagle score of at least the level's own. `tools/find-eagle-plays` finds them.
TEST_P(EaglePlaysTest, DestroysItsLevelTotally)
{
    Driver driver;
    driver.RunFile(GetParam());
    const Json report = driver.Report();
    EXPECT_THAT(report.At("endReason").AsString(), testing::EndsWith("Highscore"));
    ASSERT_TRUE(LevelPlay::Model());
    EXPECT_GE(report.At("score").AsInt(), LevelPlay::Model()->LevelData().ScoreEagle());
}

INSTANTIATE_TEST_SUITE_P(
    , EaglePlaysTest, testing::ValuesIn(PlayFiles("tests/plays/Eagle", Subfolders::Included)), NameOf);

} // namespace
} // namespace tarnwick
