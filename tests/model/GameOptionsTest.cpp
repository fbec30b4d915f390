/*
 * Checks how the format version of a level file decides a set of behaviour switches. One
 * GameOptions keeps the same shared LevelData while its version is rewritten, so the answers have
 * to follow the current version.
 */
#include "model/GameOptions.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(GameOptionsTest, OlderLevelFilesKeepTheirBehaviour)
{
    // Unbreakable joints, old damage, extra camera bottom, better offsets, consistent eagle, default sorting.
    const std::pair<LevelFormatVersion, std::array<bool, 6>> cases[] = {
        {{0, 9}, {true, true, true, false, false, false}},
        {{0, 10}, {false, true, true, false, false, false}},
        {{1, 0}, {false, false, true, false, false, false}},
        {{1, 1}, {false, false, false, true, false, false}},
        {{1, 2}, {false, false, false, true, true, false}},
        {{1, 10}, {false, false, false, true, true, true}},
    };
    GameOptions options;
    options.LevelData = std::make_shared<LevelData>();
    for (const auto& [version, expected] : cases) {
        // Minor counts as a whole number: 0.10 comes after 0.9 and 1.10 after 1.2, where a decimal
        // reading would reverse both.
        options.LevelData->version = version;
        const std::array actual{options.UnbreakableJoints(), options.UseBuggyDamage(), options.UseCameraExtraBottom(),
            options.UseBetterSpawnOffsets(), options.ConsistentZephrok(), options.DefaultBirdSorting()};
        EXPECT_EQ(actual, expected) << version.major << "." << version.minor;
    }
}

} // namespace
} // namespace tarnwick
