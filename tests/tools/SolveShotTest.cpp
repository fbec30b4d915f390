#include "solve/Shot.h"

#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "solve/Forks.h"
#include "solve/ShotSearch.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The solver leaves out the shots that the slingshot would not fire: a steep pull that the lower limit of the aim
// raises too short, and a weak one. What it expects is what `sling` then does, on either side of the limit.
TEST(SolveShotTest, KnowsWhichPullsTheSlingshotFires)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait aimable");
    const SlingshotBase& slingshot = *LevelPlay::Model()->Slingshot();
    int tried = 0;
    int refused = 0;
    for (const float power : {1.0f, 0.6f, 0.46f, 0.4f}) {
        for (float degrees = 60.0f; degrees <= 120.0f; degrees += 2.5f) {
            const Shot shot{degrees, power};
            const Json fired = RunInFork([&] {
                try {
                    driver.Run(shot.Script());
                    return Json(true);
                } catch (const ScriptError&) {
                    return Json(false);
                }
            });
            ASSERT_FALSE(fired.IsNull());
            EXPECT_EQ(shot.Fires(slingshot), fired.AsBool()) << degrees << " degrees at " << power;
            ++tried;
            refused += fired.AsBool() ? 0 : 1;
        }
    }
    // Both sides are seen.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, tried);
}

// A shot that finds a space level's golden egg takes the play into the egg's own level at once: the attempt is no win
// and its line cannot go on, however few goals the level left behind shows, while a shot beside the egg plays on.
TEST(SolveShotTest, AShotThatFindsASpaceLevelsGoldenEggEndsItsLineWithoutAWin)
{
    Driver driver;
    driver.Run("level Levels/AcornMoons/LevelAcorn_05\nwait aimable");
    const int errors = Log::ErrorCount();
    const auto play = [&](float degrees) {
        const Json played = RunInFork([&] { return ToJson(PlayShot(driver, Shot{degrees, 1.0f})); });
        return played.IsNull() ? std::nullopt : std::optional(FromJson<Attempt>(played));
    };
    const std::optional<Attempt> egg = play(9.0f);
    ASSERT_TRUE(egg);
    EXPECT_TRUE(egg->leftLevel);
    EXPECT_FALSE(egg->IsWin());
    EXPECT_EQ(egg->goalsLeft, 4);
    const std::optional<Attempt> beside = play(10.0f);
    ASSERT_TRUE(beside);
    EXPECT_FALSE(beside->leftLevel);
    EXPECT_LT(beside->goalsLeft, 4);
    EXPECT_GT(beside->birdsLeft, 0);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

} // namespace
} // namespace tarnwick
